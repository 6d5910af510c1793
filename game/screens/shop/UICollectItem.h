// The page of one collection.
#pragma once

#include "game/core/Engine.h"

class UICollectItem : public Layer {
public:
    explicit UICollectItem(int collectionId);

    void loadBox();
    void resetloadWaterTower(int count);
};
