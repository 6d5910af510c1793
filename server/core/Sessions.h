// Session keys. An account has one live session: logging in again ends the one before.
//
// The database keeps only the digest of each key, so that whoever reads the file, or a copy of it, still cannot act
// as a player: the device sends the key itself, and its digest finds the session.
#pragma once

#include <optional>
#include <string>

#include "server/core/Player.h"

namespace server::sessions {

extern const char* const kSchema;

// Replaces the keys that a database from before digests kept as they were, so that their devices stay logged in.
void upgradeKeys(Database& db);
// Returns the new key.
std::string open(Database& db, const Player& player);
// Refuses a key that is unknown, and one that a later login has replaced.
Player playerOf(Database& db, const std::string& key);
std::optional<Player> lastToLogIn(Database& db);

}  // namespace server::sessions
