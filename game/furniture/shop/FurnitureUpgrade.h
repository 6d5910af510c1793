// What the furniture screens ask about upgrades: the materials in hand, and how far a set has come.
#pragma once

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureSetManager.h"
#include "game/data/items/MtrlManager.h"

#include <optional>
#include <vector>

inline constexpr int kUpgradeMaterialSlots = std::tuple_size_v<MaterialIds>;

/// What the button of a piece's card in the set window does.
enum class FurCardAction { Buy, OpenSourceSet, BuyMaterials, Upgrade, Complete };
/// What a set's card on the collection screen says.
enum class SetCardState { CanUpgrade, Rewarded, RewardReady, InProgress, Locked };

namespace furniture_upgrade {

struct CardPlan {
    FurCardAction action = FurCardAction::Buy;
    /// The piece to buy, or the one whose set is opened.
    const FurnitureData* piece = nullptr;
};

bool holdsAllMaterials(const FurnitureData& piece);
std::vector<const MtrlData*> missingMaterials(const FurnitureData& piece);
/// The player's furthest upgraded piece with that id, or null.
const InvenFurnitureInfo* bestPiece(int id);
/// Its level; nothing when the player has no such piece.
std::optional<int> ownedLevel(int id);

CardPlan planCard(const FurnitureData& piece);
/// All six pieces are at their highest level.
bool isRewardReady(const FurnitureSetData& set);
SetCardState stateOf(const FurnitureSetData& set);
/// The next set in a direction (1 or -1), wrapping round, whose reward the player may still earn; else `from`.
const FurnitureSetData* neighbourSet(const FurnitureSetData& from, int direction);

}  // namespace furniture_upgrade
