#include "game/screens/social/CCareMng.h"

CCareMng* CCareMng::sharedCareMng() {
    static auto* manager = new CCareMng;
    return manager;
}

void CCareMng::init() {
    setCareAllowed(true);
    setIsMeCare(false);
}

void CCareMng::clear(Balloons& balloons) {
    for (const Ref<CCareBalloon>& balloon : std::exchange(balloons, {})) balloon->removeFromParent();
}

void CCareMng::ProcessReward_Profile() { NOT_BUILT(); }

CCareBalloon* CCareMng::touchedBalloon() {
    NOT_BUILT();
    return {};
}

void CCareMng::addBalloonWithKind(Furniture*) { NOT_BUILT(); }

bool CCareMng::addFriendHomeProfileWithKind(Furniture*) {
    NOT_BUILT();
    return {};
}

void CCareMng::addMyHomeProfileWithKind(Furniture*) { NOT_BUILT(); }
