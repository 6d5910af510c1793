/*
 * Decides which balloon a worn piece shows, which shop lists it belongs to and where it ranks
 * there. Callers filter with the membership tests and passesSortFilter, then order by shopRank.
 */
#include "game/data/furniture/FurnitureData.h"

#include <algorithm>

#include "game/data/Query.h"
#include "game/data/player/ZamGameData.h"

using Sort = DECOSHOP_DP_SORT_KIND;

RepairBalloon FurnitureData::getRepairBalloonKind() const {
    constexpr std::array kCleaned{5, 6, 11, 12, 13, 17, 21, 22, 24, 27, 29, 30, 31, 48, 49, 50, 54, 55};
    constexpr std::array kFixed{7, 8, 9, 10, 14, 15, 16, 18, 19, 20, 23, 25, 28, 44, 45, 46, 47, 51, 52, 53};
    constexpr eFURNITURE_CATEGORY kWatered = 32;
    if (std::ranges::count(kCleaned, category)) return RepairBalloon::Clean;
    if (std::ranges::count(kFixed, category)) return RepairBalloon::Fix;
    return category == kWatered ? RepairBalloon::Water : RepairBalloon::None;
}

bool FurnitureData::passesSortFilter(Sort sort) const {
    if (sort == Sort::Default) return true;
    // The default sort has returned already, so it also lets through pieces above the player's
    // level. A negative Level fails under the other sorts.
    if (Level < 0 || Level > ZamGameData::sharedData()->getM_level()) return false;
    if (sort == Sort::Gold) return Price_type == eBUY_TYPE::Gold;
    return sort != Sort::Cash || Price_type == eBUY_TYPE::Cash;
}

bool FurnitureData::isOnShopPage(eDECOSHOP_TAB_KIND tab, eFURNITURE_CATEGORY wantedCategory, eNPC_CATEGORY npc,
                                 Place place, bool heart) const {
    // The heart test must match both ways, so heart pieces and ordinary ones never share a page.
    return ObjectNum != kBabyBoxObjectNum && decoShopTabKind == tab && (heartsort > 0) == heart &&
           matchesOrAny(category, wantedCategory) && matchesOrAny(NPC, npc) && matchesOrAny(where, place);
}

bool FurnitureData::isInGardenCategory(eFURNITURE_CATEGORY wanted) const {
    // Asking for all leaves structures out, but asking for a structure's own category still finds
    // them.
    return isInGarden() && (wanted == furnitureCategory::kAll ? !isStructure() : category == wanted);
}

bool FurnitureData::isInCategory(eFURNITURE_NEW_KIND wanted, bool listedApart) const {
    return category == wanted && (Price_type == eBUY_TYPE::Heart) == listedApart;
}

int FurnitureData::shopRank(Sort sort, bool heart) const {
    if (heart) return heartsort;
    switch (sort) {
        // Negated because the lowest rank comes first: prices 500 and 100 rank -500 and -100, so
        // the dearer one leads.
        case Sort::DecoPoints: return -POP;
        case Sort::Gold: return -Price;
        case Sort::Cash: return -Price_cash;
        default: return sortnum;
    }
}
