// The orders received from friends.
#pragma once

#include "game/core/Engine.h"

class GameScene;

class CPannelOrderCheck : public Layer {
public:
    void initWithScene(GameScene* scene);
};
