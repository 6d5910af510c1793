// What the shop-item table says about a furniture type.
#pragma once

#include "game/data/furniture/FurnitureKind.h"
#include "game/map/MapTypes.h"

#include <cstdint>

class CFurnitureData {
public:
    // Makes sure the table is read; false while it is not loaded.
    static bool getData();
    static bool init() { return true; }

    static int getImgNum(int type);  // the type itself when the table lacks it
    static Footprint getItemSize(int type);
    static FurnitureKind getListKind(int type);
    static int getDecoPopPoint(int type);
    static std::int64_t getRewardValueForDeliverTime(int /*type*/) { return 0; }

    // These read the first item of the type that has the value, passing over those that lack it.
    static int getAward(unsigned type);
    static std::int64_t getRewardTimeForStand(unsigned type);  // seconds
    static std::int64_t getRewardValueForStand(unsigned type);
    static int getAniFrames(unsigned type);
    static int getAniDelayTime(unsigned type);  // milliseconds
    static int getAniFrameRate(unsigned type);  // milliseconds a frame
    static bool isOutdoorFuncFuniture(FurnitureKind kind);
};
