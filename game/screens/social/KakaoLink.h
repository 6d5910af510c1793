// Invitations through the messenger, and their rewards.
#pragma once

#include "game/core/Property.h"

class KakaoLink {
public:
    static KakaoLink* getInstance();

    /// Offers the reward for accepted invitations, when one is recorded.
    void check();
    /// The player came through this member's invitation.
    void accept(long long inviter);
    void dialogReward(int count, bool forInviter);

    /// The game scene has finished loading.
    PROPERTY(bool, Ready, false);

    PROPERTY(bool, AcceptReward, false);

private:
    int m_rewardCount = 0;
    int m_acceptedFriends = 0;
};
