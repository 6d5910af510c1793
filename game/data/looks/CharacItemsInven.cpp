/*
 * Holds the player's dress items, which are addressed in two ways. set and add find an entry by
 * sprite part and type and create it when missing, while consume, remove and the public lookups
 * match the kind and type of the linked table record.
 */
#include "game/data/looks/CharacItemsInven.h"

#include "game/core/Saturating.h"
#include "game/data/ClassLock.h"

static auto isItem(eCDS_KIND kind, int type) {
    return [=](const InvenCharacItemsInfo& info) {
        // An entry without a table record matches no kind, so consume and remove pass it by.
        return info.data && info.data->Kind == kind && info.data->Type == type;
    };
}

InvenCharacItemsInfo* CharacItemsInven::getCharacItems(eCDS_KIND kind, int type) const {
    return findIf(isItem(kind, type));
}

CharacItemsInven::List CharacItemsInven::getListByKind(eCDS_KIND kind, eGENDER_TYPE gender) const {
    // Asking for any kind also ignores the gender.
    if (kind == kAnyValue) return getList();
    return listIf([&](const InvenCharacItemsInfo& info) {
        return info.data && info.data->Kind == kind && info.data->SEX == gender;
    });
}

InvenCharacItemsInfo* CharacItemsInven::set(int part, int type, int state) {
    const ClassLock<CharacItemsInven> lock;
    InvenCharacItemsInfo& info = infoOfPart(part, type);
    info.state = state;
    return &info;
}

InvenCharacItemsInfo* CharacItemsInven::add(int part, int type, int amount) {
    const ClassLock<CharacItemsInven> lock;
    InvenCharacItemsInfo& info = infoOfPart(part, type);
    info.state = saturatingAdd(info.state, amount);
    return &info;
}

void CharacItemsInven::consume(eCDS_KIND kind, int type, int amount) {
    const ClassLock<CharacItemsInven> lock;
    InvenCharacItemsInfo* info = get(kind, type);
    if (!info) return;
    // Spending more than is held takes nothing: with a state of 3, an amount of 5 leaves 3, while
    // an amount of 3 leaves 0 and the entry is erased.
    if (info->state >= amount) info->state -= amount;
    // remove takes the same class lock again, so that lock has to be re-entrant.
    if (info->state < 1) remove(kind, type);
}

void CharacItemsInven::remove(eCDS_KIND kind, int type) {
    const ClassLock<CharacItemsInven> lock;
    eraseIf(isItem(kind, type));
}

InvenCharacItemsInfo& CharacItemsInven::infoOfPart(int part, int type) {
    InvenCharacItemsInfo* info =
        findIf([&](const InvenCharacItemsInfo& held) { return held.part == part && held.type == type; });
    // A new entry starts at state 0, so that add can count up from it.
    return *(info ? info : append({part, type, 0, CharacItemsManager::getInstance()->getItemByID(part, type)}));
}
