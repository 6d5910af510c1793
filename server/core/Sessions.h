// Session keys. An account has one live session: logging in again ends the one before.
#pragma once

#include <optional>
#include <string>

#include "server/core/Player.h"

namespace server::sessions {

extern const char* const kSchema;

// Returns the new key.
std::string open(Database& db, const Player& player);
// Refuses a key that is unknown, and one that a later login has replaced.
Player playerOf(Database& db, const std::string& key);
std::optional<Player> lastToLogIn(Database& db);

}  // namespace server::sessions
