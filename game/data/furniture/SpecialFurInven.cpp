/*
 * Appends claimed sets to the held list and empties that list, both under the same class lock.
 */
#include "game/data/furniture/SpecialFurInven.h"

#include "game/data/ClassLock.h"

InvenSpecialFurInfo* SpecialFurInven::add(int setNumber) {
    const ClassLock<SpecialFurInven> lock;
    return append({setNumber});
}

void SpecialFurInven::clearListSpecialFur() {
    const ClassLock<SpecialFurInven> lock;
    clear();
}
