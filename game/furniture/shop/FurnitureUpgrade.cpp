/*
 * Works out what the furniture cards and set cards offer, from the player's holdings and the
 * catalogue, without changing either. ownedLevel is the base: planCard turns a piece's level and
 * materials into an action, and goes back along its sources when the piece is not held. stateOf
 * sums up those plans for a whole set, and neighbourSet uses stateOf to skip sets with nothing
 * left to earn.
 */
#include "game/furniture/shop/FurnitureUpgrade.h"

#include "game/data/furniture/FurnitureOwnInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/furniture/SpecialFurInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamGameData.h"

#include <algorithm>

namespace furniture_upgrade {

namespace {

const FurnitureData* catalogued(int id) { return FurnituresManager::getInstance()->getItemByID(id); }

// One unit of a material is enough.
bool holds(int material) { return MtrlInven::getInstance()->amountOf(material) > 0; }

bool isAtHighestLevel(int id) {
    const FurnitureData* piece = catalogued(id);
    // An empty optional compares as less than any number, so a piece the player lacks is never at
    // its highest level.
    return piece && ownedLevel(id) >= piece->IcMaxFurnitureNum;
}

bool canUpgradeNow(int id) {
    const FurnitureData* piece = catalogued(id);
    return piece && planCard(*piece).action == FurCardAction::Upgrade;
}

/// For a piece that the player lacks: back along the pieces it is upgraded from, to one that is held or is the first.
CardPlan planFromSource(const FurnitureData& piece) {
    const FurnitureData* source = catalogued(piece.OriFurniture);
    // The grade limits the walk: a piece of grade 2 looks at three sources at most, so even a
    // circular chain in the data comes to an end.
    for (int step = 0; source && step <= piece.Grade; ++step) {
        const InvenFurnitureOwnInfo* onceHeld = FurnitureOwnInven::getInstance()->getNotAmount(source->ObjectNum);
        // The optional is tested for having a value, not for its number, so level 0 still counts
        // as held. An entry from getNotAmount takes precedence over the current holdings.
        if (const auto level = onceHeld ? onceHeld->level : ownedLevel(source->ObjectNum)) {
            // A held source with levels left sends the player to its set. At its highest level it
            // needs no more work, so the loop ends and the piece itself is offered.
            if (*level < source->IcMaxFurnitureNum) return {FurCardAction::OpenSourceSet, source};
            break;
        }
        // A source number below 1 marks the start of the chain. If C comes from B and B from A,
        // and none is held, the card for C offers A.
        if (source->OriFurniture < 1) return {FurCardAction::Buy, source};
        source = catalogued(source->OriFurniture);
    }
    return {FurCardAction::Buy, &piece};
}

}  // namespace

bool holdsAllMaterials(const FurnitureData& piece) { return std::ranges::all_of(piece.mtrl, holds); }

std::vector<const MtrlData*> missingMaterials(const FurnitureData& piece) {
    std::vector<const MtrlData*> missing;
    for (const int id : piece.mtrl) {
        const MtrlData* material = MtrlManager::getInstance()->getItemByID(id);
        // A material absent from the catalogue is left out, so the list can be empty although
        // holdsAllMaterials says false.
        if (material && !holds(id)) missing.push_back(material);
    }
    return missing;
}

const InvenFurnitureInfo* bestPiece(int id) {
    const InvenFurnitureInfo* best = nullptr;
    for (const InvenFurnitureInfo* owned : FurnitureInven::getInstance()->getList()) {
        // Among pieces of equal level the first in the list stays.
        if (owned->id == id && (!best || owned->level > best->level)) best = owned;
    }
    return best;
}

std::optional<int> ownedLevel(int id) {
    // The upgrade reply raises the level in the furniture holdings only, so they are asked first.
    if (const InvenFurnitureInfo* piece = bestPiece(id)) return piece->level;
    const InvenFurnitureOwnInfo* special = FurnitureOwnInven::getInstance()->get(id);
    return special ? std::optional(special->level) : std::nullopt;
}

CardPlan planCard(const FurnitureData& piece) {
    const std::optional<int> level = ownedLevel(piece.ObjectNum);
    if (!level) return planFromSource(piece);
    // The level is tested before the materials, so a finished piece never asks for any.
    if (*level >= piece.IcMaxFurnitureNum) return {FurCardAction::Complete, &piece};
    return {holdsAllMaterials(piece) ? FurCardAction::Upgrade : FurCardAction::BuyMaterials, &piece};
}

bool isRewardReady(const FurnitureSetData& set) { return std::ranges::all_of(set.Furniture, isAtHighestLevel); }

SetCardState stateOf(const FurnitureSetData& set) {
    const FurnitureData* reward = catalogued(set.RewardFurniture);
    // A reward that the catalogue lacks is treated like one above the player's level.
    if (!reward || ZamGameData::sharedData()->getM_level() < reward->Level) return SetCardState::Locked;
    if (SpecialFurInven::getInstance()->isSpecialFur(set.SetNum)) return SetCardState::Rewarded;
    // Comes after the check for a reward already given, so such a set no longer calls for
    // upgrades. One piece that can be upgraded now is enough.
    if (std::ranges::any_of(set.Furniture, canUpgradeNow)) return SetCardState::CanUpgrade;
    return isRewardReady(set) ? SetCardState::RewardReady : SetCardState::InProgress;
}

const FurnitureSetData* neighbourSet(const FurnitureSetData& from, int direction) {
    const auto sets = FurnitureSetManager::getInstance()->getSortList();
    const auto count = std::ssize(sets);
    // The set is found by address, so `from` should be the manager's own object and not a copy.
    const auto start = std::ranges::find(sets, &from) - sets.begin();
    for (int step = 1; step < count; ++step) {
        // Adding count keeps the sum from going negative when walking back: with 5 sets, start 0
        // and direction -1, the first step gives (0 + 5 - 1) % 5 = 4. As step stays below count,
        // the walk ends before coming round to `from`.
        const FurnitureSetData* candidate = sets[(start + count + step * direction) % count];
        const SetCardState state = stateOf(*candidate);
        if (state != SetCardState::Locked && state != SetCardState::Rewarded) return candidate;
    }
    return &from;
}

}  // namespace furniture_upgrade
