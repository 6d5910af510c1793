// The panel that shows a friend's popularity rising.
#pragma once

#include "game/core/Engine.h"

struct tFriendInfo;

class UIFriendPopular : public Layer {
public:
    static constexpr int kZOrder = 7;
    static constexpr int kTag = 64;

    UIFriendPopular(tFriendInfo* host, int amount);
    void setLableCount();
};
