// The finished orders that wait to be sent.
#pragma once

#include "game/core/Engine.h"
#include "game/net/RequestValue.h"

class GameScene;

class CPannelOrderCompleteR : public Layer {
public:
    void initWithScene(GameScene* scene);
    RequestList getOrderIDs() const;
};
