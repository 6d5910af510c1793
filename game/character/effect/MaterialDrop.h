// What a small chore yields besides gold and experience: a furniture or a cat material, or an event star.
#pragma once

#include <optional>
#include <vector>

#include "game/core/Engine.h"
#include "game/net/requests/ZamSendDataMtrl.h"

// Drops a material that suits the player's level, if there is one, and answers the line that claims it.
std::optional<MtrlUnit> showMaterialDrop(bool forCats, Point mapPoint);
void claimMaterials(bool forCats, const std::vector<MtrlUnit>& lines);
// Both of those, for a material of either sort.
void dropRandomMaterial(Point mapPoint);

// Only while the cat event whose stars come from chores is running.
void dropChoreEventStar(Point mapPoint);
