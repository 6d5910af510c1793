// The message that goes with a friend order.
#pragma once

#include "game/core/Engine.h"

class GameScene;

class CPannelOrderMessage : public Layer {
public:
    void initWithScene(GameScene* scene);
    void showCantFriendOrderMessage();
    void showCantOrderMessage(int);
    void showAlready_usedMessage();
    void showCantMYOrderMessage();
};
