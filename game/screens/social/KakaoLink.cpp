#include "game/screens/social/KakaoLink.h"

#include "game/core/NotBuilt.h"

KakaoLink* KakaoLink::getInstance() {
    static KakaoLink link;
    return &link;
}

void KakaoLink::check() {
    if (m_rewardCount > 0 && m_acceptedFriends > 0) dialogReward(m_rewardCount, true);
}

void KakaoLink::dialogReward(int, bool) { NOT_BUILT(); }

void KakaoLink::accept(long long) { NOT_BUILT(); }
