// The catalogue from which clothes are ordered at a friend's shop.
#pragma once

#include "game/core/Engine.h"

class GameScene;

class CPannelOrder : public Layer {
public:
    void initWithScene(GameScene* scene);
};
