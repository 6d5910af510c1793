// The older material shop.
#pragma once

#include "game/ui/ZamBaseLayer.h"

class GameSceneMTRL : public ZamBaseLayer {
public:
    void clearPurchaseStep();
    void sendBuyBucketList();
    void removeBuyBucketList();
};
