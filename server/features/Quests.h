// What the quests offer beside their modes.
#pragma once

namespace server {

class Database;

// Puts a player at the start of a quest of a story slot. The quests before it count as done, and pay nothing.
void jumpToStoryQuest(Database& db, int playerId, int slot, int number);

}  // namespace server
