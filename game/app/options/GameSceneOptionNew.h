// The options screen.
#pragma once

#include "game/core/Engine.h"

class GameSceneOptionNew : public Layer {
public:
    GameSceneOptionNew();
};
