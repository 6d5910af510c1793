/*
 * Picks a material by the player's level, shows it dropping on the map, and builds the line that
 * claims it from the server. Showing and claiming are separate steps, so a caller can gather
 * several lines into one request, while dropRandomMaterial does both for a single drop. Event
 * stars take a path of their own and send no claim here.
 */
#include "game/character/effect/MaterialDrop.h"

#include "game/character/effect/EffectManager.h"
#include "game/core/ZamUtility.h"
#include "game/data/items/MtrlDropManage.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/ZamGameData.h"

std::optional<MtrlUnit> showMaterialDrop(bool forCats, Point mapPoint) {
    const int level = ZamGameData::sharedData()->getM_level();
    const MtrlDropManage& drops = *MtrlDropManage::getInstance();
    const CatMtrlData* material = forCats ? drops.getDropCatItemByLevel(level, tItemDrop::Always)
                                          : drops.getDropItemByLevel(level, tItemDrop::Always);
    if (!material) return std::nullopt;

    // One call serves both sorts, which works only while the two methods share a signature.
    const auto drop = forCats ? &EffectManager::addEffectActionCatMtrl : &EffectManager::addEffectActionFurMtrl;
    (EffectManager::sharedMng()->*drop)(ZamUtility::getGameLayer(), material->id, mapPoint, {});
    return ZamSendDataMtrl::makeMtrlUnit(material->id, 1, MSG_BUY_FMTRL::Free);
}

// The flag must match the one the lines were made with, since it alone selects the request.
void claimMaterials(bool forCats, const std::vector<MtrlUnit>& lines) {
    if (lines.empty()) return;
    forCats ? ZamSendDataMtrl::callCatMtrlBuy(lines) : ZamSendDataMtrl::callMtrlBuy(lines);
}

void dropRandomMaterial(Point mapPoint) {
    const bool forCats = Random::below(2) == 0;
    // The one roll decides both the drop and the claim. If the level has no material of that sort,
    // the other is not tried.
    if (const std::optional<MtrlUnit> line = showMaterialDrop(forCats, mapPoint)) claimMaterials(forCats, {*line});
}

void dropChoreEventStar(Point mapPoint) {
    constexpr int kChoreEvent = 2;
    const CatEventDataManager& event = *CatEventDataManager::getInstance();
    if (!event.get_bIsCatEventActive() || event.get_iEventNumber() != kChoreEvent) return;
    EffectManager::sharedMng()->addEffectActionEventMtrl(ZamUtility::getGameLayer(), mapPoint, {});
}
