// What the features about friends tell each other.
#pragma once

#include "server/core/Call.h"

namespace server {

// The most players that a list of others holds, when anyone can join it: those who visited or added the player. Even
// with the longest nicknames such a list stays a small part of the largest reply that the game reads.
inline constexpr int kMostListedPlayers = 50;

// The address of a player's photo: the picture of a built-in account, and none (an empty text) for anybody else.
std::string photoOf(Call& call, const Player& player);

// Whether the other one is the player's friend: a built-in friend, or one whom the player has added.
bool isFriend(Call& call, int playerId, int otherId);
// The player whom an argument names by user id, for what only friends do together: refuses the session's player, and
// anyone who is not its friend.
Player friendNamed(Call& call, const Argument& userId);
// Free text as the player typed it, for others to read; refuses one that is longer, that is not UTF-8, or that holds
// a control character, which could stop or steer what shows it, or one that shows nothing or turns the text around.
std::string typedText(const Argument& argument, std::size_t mostBytes);
// The same, for a name by which others know a player: nor does it begin or end with a space, so that no name can pass
// for another with one added.
std::string typedName(const Argument& argument, std::size_t mostBytes);

// Visits.cpp. The times are 0 for never.
std::time_t lastVisit(Call& call, int visitorId, int hostId);
std::time_t lastCare(Call& call, int visitorId, int hostId);
int visitorsToday(Call& call, int hostId);
int caresReceivedToday(Call& call, int hostId);
// Who has cared for a piece of furniture, until its owner claims the reward.
std::optional<Player> carerOf(Call& call, int furnitureKey);

// GuestBooks.cpp
bool hasUnreadMessages(const Player& owner);

// Neighbours.cpp. Puts the clerks of a built-in account to work, so that a visitor finds them busy.
void keepClerksBusy(Call& call, const Player& owner);

}  // namespace server
