/*
 * Holds the inviter and the reward numbers in one shared object, sends the requests for them and
 * words the popup. An inviter who arrives before the game is ready is kept until acceptCheck is
 * called again.
 */
#include "game/screens/social/KakaoLink.h"

#include "game/data/player/QmSocialUserData.h"
#include "game/net/ZamSendData.h"
#include "game/screens/legacy/panels/CPannelCacao.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupOneButton.h"

KakaoLink* KakaoLink::getInstance() {
    static KakaoLink link;
    return &link;
}

void KakaoLink::accept(long long inviter) {
    // The player's own id is ignored, and an earlier inviter is then kept.
    if (inviter != leadingLongLong(QmSocialUserData::sharedQmSocialUserData()->getSocialID())) m_inviter = inviter;
    acceptCheck();
}

bool KakaoLink::acceptCheck() {
    if (!getReady() || m_inviter == 0) return false;
    ZamSendData::callKakaoAcceptReward(m_inviter);
    return true;
}

void KakaoLink::setAcceptReward(bool given) {
    m_acceptRewarded = given;
    if (given && CPannelCacao::sInstance) CPannelCacao::sInstance->completeReward();
}

void KakaoLink::inviteReward(int count, int friends) {
    // Counts of 0 or less leave the recorded reward as it was.
    if (count <= 0 || friends <= 0) return;
    m_rewardCount = count;
    m_acceptedFriends = friends;
    ZamSendData::callKakaoInviteReward();
}

void KakaoLink::check() {
    if (m_rewardCount > 0 && m_acceptedFriends > 0) dialogReward(m_rewardCount, true);
}

void KakaoLink::dialogReward(int count, bool forInviter) {
    showSystemPopup(SystemPopup::InvitationReward);
    PopupOneButton* popup = PopupManager::sharedManager()->getOneButtonType(SystemPopup::InvitationReward);
    if (!popup) return;
    // The inviter's text takes both numbers from the members; `count` serves the other text.
    popup->setMainText(
        forInviter ? format("%d人の友達が招待を承諾し、\n%dボタンゲットしました！", m_acceptedFriends, m_rewardCount)
                   : format("招待を承諾し、\n%dボタンをゲットしました！", count));
}
