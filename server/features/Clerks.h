// The clerks that a player owns, for the features that work with them.
#pragma once

#include "server/core/Call.h"

namespace server {

// The requesting player's row for a clerk: "npc", "map", "level", "grade", "name". Refuses when there is none.
Row ownedClerk(Call& call, int npc);
std::optional<Row> findClerk(Call& call, int npc);
// The clerk joins the requesting player, in neither building yet.
void giveClerk(Call& call, int npc);
// The clerk list as the game reads it, for the player's own map and for a visit.
Json::Value clerkList(Call& call, const Player& owner);

}  // namespace server
