// The orders that have arrived.
#pragma once

#include "game/core/Engine.h"
#include "game/net/RequestValue.h"

class GameScene;

class CPannelOrderCompleteO : public Layer {
public:
    void initWithScene(GameScene* scene);
    RequestList getOrderIDs() const;
};
