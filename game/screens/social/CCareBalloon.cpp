#include "game/screens/social/CCareBalloon.h"

Rect CCareBalloon::screenRect() const {
    NOT_BUILT();
    return {};
}

bool CCareBalloon::isBalloonVisible() const {
    NOT_BUILT();
    return {};
}

void CCareBalloon::showCareFurniture() { NOT_BUILT(); }

void CCareBalloon::getFriendProfile() { NOT_BUILT(); }

void CCareBalloon::onTouchProfile() { NOT_BUILT(); }

void CCareBalloon::setResult(int, int) { NOT_BUILT(); }
