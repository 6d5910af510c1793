// The HUD of a visit to a friend's place.
#pragma once

#include "game/core/Engine.h"

class UIFriendShop : public Layer {
public:
    UIFriendShop();
};
