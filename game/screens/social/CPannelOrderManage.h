// The overview of all friend orders.
#pragma once

#include "game/core/Engine.h"

class GameScene;

class CPannelOrderManage : public Layer {
public:
    void initWithScene(GameScene* scene);
};
