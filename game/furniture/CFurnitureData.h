// What the shop-item table says about a furniture type.
#pragma once

#include "game/data/furniture/FurnitureKind.h"
#include "game/map/MapTypes.h"

#include <cstdint>

class CFurnitureData {
public:
    // Makes sure the table is read; false while it is not loaded.
    static bool getData();

    static int getImgNum(int type);  // the type itself when the table lacks it
    static Footprint getItemSize(int type);
    static FurnitureKind getListKind(int type);
    static int getDecoPopPoint(int type);
    static std::int64_t getRewardValueForDeliverTime(int /*type*/) { return 0; }
    static bool isOutdoorFuncFuniture(FurnitureKind kind);
};
