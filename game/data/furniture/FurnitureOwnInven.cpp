/*
 * Finds and changes the player's special pieces. The changing methods look an entry up through
 * get, which passes over a count of 0 and a missing catalogue record, so they can use its data
 * without a null test.
 */
#include "game/data/furniture/FurnitureOwnInven.h"

#include "game/data/ClassLock.h"
#include "game/data/furniture/FurnituresManager.h"

using Info = InvenFurnitureOwnInfo;

Info* FurnitureOwnInven::getFurnitureOwn(int id) const {
    return findIf([id](const Info& info) { return info.count > 0 && info.data && info.id == id; });
}

FurnitureOwnInven::List FurnitureOwnInven::getList() const {
    return listIf([](const Info& info) { return info.count > 0; });
}

FurnitureOwnInven::List FurnitureOwnInven::getUpgradableList() const {
    return listIf([](const Info& info) { return info.count > 0 && info.data && info.data->IcMaxFurnitureNum > 0; });
}

Info* FurnitureOwnInven::set(int id, int level, int amount) {
    const ClassLock<FurnitureOwnInven> lock;
    Info* info = get(id);
    if (!info) return append({id, level, amount, FurnituresManager::getInstance()->getItemByID(id)});
    info->level = level;
    info->count = amount;
    return info;
}

Info* FurnitureOwnInven::add(int id) {
    const Info* info = get(id);
    // A further copy keeps the level reached: level 3 with count 1 becomes level 3 with count 2.
    return info ? set(id, info->level, info->count + 1) : set(id, 1, 1);
}

Info* FurnitureOwnInven::setUpgrade(int id, int level) {
    Info* info = get(id);
    if (!info) return nullptr;
    info->level = level;
    // The finished piece keeps its entry and level, because FurnituresManager reads them to list
    // the upgraded piece.
    return level >= info->data->IcMaxFurnitureNum ? add(info->data->NewFurniture) : info;
}
