// The panel on which angel wings are bought.
#pragma once

#include "game/core/Engine.h"

class GameScene;

class CPannelAddAngel : public Layer {
public:
    CPannelAddAngel();
    void initWithScene(GameScene* scene);
    void setBusy(bool busy);
    void buyWing(bool confirmed);
};
