/*
 * Answers questions about a furniture type from two sources. Picture, size, kind and popularity
 * come from the parsed records of FurnituresManager, while awards, times and animation values are
 * looked up in the raw rows of the shop-item table on each call. The raw lookups all pass through
 * firstValue() and then firstNumber(), which supplies the default when no row has the value.
 */
#include "game/furniture/CFurnitureData.h"

#include "game/core/Engine.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnituresManager.h"

namespace {

// May be null, so each caller here tests the result and has its own fallback.
const FurnitureData* itemOf(int type) { return FurnituresManager::getInstance()->getItemByID(type); }

constexpr int kDefaultFrameRate = 200;

// The text under the key in the first row of the type that has one.
const std::string* firstValue(unsigned type, std::string_view key) {
    // Several rows can carry the same ObjectNum, and one that lacks the key does not end the
    // search. If the first row of type 12 has no "Award" and the second has 50, the answer is 50.
    for (const PlistRow& row : cZamPlistManager::GetInstance()->rows(Table::ShopItemsKept)) {
        const std::string* number = ZamUtility::valueForKeyString("ObjectNum", row);
        if (!number || std::strtoul(number->c_str(), nullptr, 10) != type) continue;
        if (const std::string* value = ZamUtility::valueForKeyString(key, row)) return value;
    }
    return nullptr;
}

// The fallback is used only when no row has the key. Text that is present but does not start with
// a number gives 0, not the fallback.
std::int64_t firstNumber(unsigned type, std::string_view key, std::int64_t missing) {
    const std::string* value = firstValue(type, key);
    return value ? std::strtoll(value->c_str(), nullptr, 10) : missing;
}

// Narrows to int, so a value that may exceed that range should be read with firstNumber().
int firstInt(unsigned type, std::string_view key, int missing) {
    return static_cast<int>(firstNumber(type, key, missing));
}

}  // namespace

bool CFurnitureData::getData() {
    const int count = FurnituresManager::getInstance()->count();
    logLine("%s -> m_ShopItems->count() = %d", __PRETTY_FUNCTION__, count);
    return count > 0;
}

// An ImgNum of 0 means the type number is also the picture number: type 120 gives 120 with ImgNum
// 0, but 95 with ImgNum 95.
int CFurnitureData::getImgNum(int type) {
    const FurnitureData* item = itemOf(type);
    return item && item->ImgNum != 0 ? item->ImgNum : type;
}

Footprint CFurnitureData::getItemSize(int type) {
    const FurnitureData* item = itemOf(type);
    return item ? Footprint{item->Tile} : Footprint{};
}

// An unknown type is reported as a window, so the result alone does not tell whether the type
// exists.
FurnitureKind CFurnitureData::getListKind(int type) {
    const FurnitureData* item = itemOf(type);
    return item ? item->Kind : FurnitureKind::Window;
}

int CFurnitureData::getDecoPopPoint(int type) { return FurnituresManager::getInstance()->getPopByObjNum(type); }

bool CFurnitureData::isOutdoorFuncFuniture(FurnitureKind kind) { return isOutTaskFur(kind); }

int CFurnitureData::getAward(unsigned type) { return firstInt(type, "Award", 0); }

std::int64_t CFurnitureData::getRewardTimeForStand(unsigned type) { return firstNumber(type, "Time", 0); }

std::int64_t CFurnitureData::getRewardValueForStand(unsigned type) { return firstNumber(type, "Award", 0); }

int CFurnitureData::getAniFrames(unsigned type) { return firstInt(type, "frame", 0); }

int CFurnitureData::getAniDelayTime(unsigned type) { return firstInt(type, "DelayTime", 0); }

int CFurnitureData::getAniFrameRate(unsigned type) { return firstInt(type, "FrameTime", kDefaultFrameRate); }
