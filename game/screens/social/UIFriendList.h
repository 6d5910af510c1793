// The friend list along the bottom of the screen.
#pragma once

#include "game/core/Engine.h"

class UIFriendList : public Layer {
public:
    UIFriendList();
    void BackToGamePlay();
};
