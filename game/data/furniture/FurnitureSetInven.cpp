/*
 * Matches the catalogue's sets against the pieces in FurnitureInven, either for the whole
 * catalogue or for one set newly acquired.
 */
#include "game/data/furniture/FurnitureSetInven.h"

#include "game/data/ClassLock.h"
#include "game/data/furniture/FurnitureInven.h"

void FurnitureSetInven::init() {
    // Without this, a repeated call would list the sets a second time.
    clear();
    for (const FurnitureSetData* set : FurnitureSetManager::getInstance()->getSortList())
        appendIfBegun(*set, set->Furniture, *FurnitureInven::getInstance(), false);
}

void FurnitureSetInven::add(int setNum) {
    const ClassLock<FurnitureSetInven> lock;
    if (const FurnitureSetData* set = FurnitureSetManager::getInstance()->getItemByID(setNum))
        appendIfBegun(*set, set->Furniture, *FurnitureInven::getInstance(), true);
}
