// The strip of friends shown during a visit.
#pragma once

#include "game/core/Engine.h"

class UIFriendQuick : public Layer {
public:
    UIFriendQuick();
    void ShowFriendQuick();
    void Move_DPList();
    void setDirection(int direction);
};
