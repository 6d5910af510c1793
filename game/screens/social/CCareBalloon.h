// A balloon over furniture that asks a visitor for care, or shows who gave it.
#pragma once

#include "game/core/Engine.h"

class CCareBalloon : public Node {
public:
    Rect screenRect() const;
    bool isBalloonVisible() const;
    void showCareFurniture();
    void getFriendProfile();
    void onTouchProfile();

    void setResult(int result, int value);
};
