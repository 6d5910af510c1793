// The older panel of messenger invitations.
#pragma once

#include "game/core/Engine.h"

class CPannelCacao : public Layer {
public:
    static inline CPannelCacao* sInstance = nullptr;

    void completeReward();
};
