// The level-up panel of the system window stack.
#pragma once

#include "game/ui/ZamBaseLayer.h"

class CPannelLevelUp : public ZamBaseLayer {
public:
    bool init(GameScene* scene);
    void showLevelUp(int layout);
};
