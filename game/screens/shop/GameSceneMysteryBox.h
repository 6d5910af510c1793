// The entrance of the mystery shop.
#pragma once

#include "game/core/Engine.h"

class GameSceneMysteryBox : public Layer {
public:
    GameSceneMysteryBox();
};
