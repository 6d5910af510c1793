#include "game/furniture/CFurnitureData.h"

#include "game/core/Engine.h"
#include "game/data/furniture/FurnituresManager.h"

namespace {

const FurnitureData* itemOf(int type) { return FurnituresManager::getInstance()->getItemByID(type); }

}  // namespace

bool CFurnitureData::getData() {
    const int count = FurnituresManager::getInstance()->count();
    logLine("%s -> m_ShopItems->count() = %d", __PRETTY_FUNCTION__, count);
    return count > 0;
}

int CFurnitureData::getImgNum(int type) {
    const FurnitureData* item = itemOf(type);
    return item && item->ImgNum != 0 ? item->ImgNum : type;
}

Footprint CFurnitureData::getItemSize(int type) {
    const FurnitureData* item = itemOf(type);
    return item ? Footprint{item->Tile} : Footprint{};
}

FurnitureKind CFurnitureData::getListKind(int type) {
    const FurnitureData* item = itemOf(type);
    return item ? item->Kind : FurnitureKind::Window;
}

int CFurnitureData::getDecoPopPoint(int type) { return FurnituresManager::getInstance()->getPopByObjNum(type); }

bool CFurnitureData::isOutdoorFuncFuniture(FurnitureKind kind) { return isOutTaskFur(kind); }
