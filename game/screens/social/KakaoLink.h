// Invitations through the messenger, and their rewards.
#pragma once

#include "game/core/Property.h"

class KakaoLink {
public:
    static KakaoLink* getInstance();

    /// The player came through this member's invitation.
    void accept(long long inviter);
    /// Asks for the reward of that, once the game is ready; true when it did.
    bool acceptCheck();
    bool getAcceptReward() const { return m_acceptRewarded; }
    void setAcceptReward(bool given);

    /// Records that friends have accepted the player's invitations.
    void inviteReward(int count, int friends);
    /// Announces the reward for accepted invitations, when one is recorded.
    void check();
    void dialogReward(int count, bool forInviter);

    /// The game scene has finished loading.
    PROPERTY(bool, Ready, false);

private:
    bool m_acceptRewarded = false;
    int m_rewardCount = 0;
    int m_acceptedFriends = 0;
    long long m_inviter = 0;
};
