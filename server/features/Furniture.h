// The furniture that a player owns, for the features that give some or depend on it.
#pragma once

#include <vector>

#include "server/features/Layout.h"

namespace server {

// A piece of functional furniture. Doors, windows and decorations have no key: a player owns a number of each.
struct Piece {
    static constexpr int kInStorage = 0;

    int key = 0;
    int objectNum = 0;
    int level = 1;
    int map = kInStorage;  // or the number of the building
    Tile tile;
    std::time_t readyAt = 0;  // when a baby box can be opened; 0 once it is
};

// Refuses a key that is not the player's.
Piece ownedPiece(Call& call, int key);
std::vector<Piece> piecesOf(Call& call, int ownerId);
void storePiece(Call& call, const Piece& piece);
// Placed or in storage, functional or not.
int ownedAmount(Call& call, int ownerId, int objectNum);
// For furniture without keys; `change` may be negative.
void changeOwnedAmount(Call& call, int objectNum, int change);
// How many of an item without keys stand in the owner's two buildings.
int placedAmount(Call& call, int ownerId, int objectNum);

// Puts one into storage, and gives its key; 0 for furniture without keys. Refuses a piece with a key to a player who
// owns as many as anyone may.
int giveFurniture(Call& call, int objectNum);
// Puts an open baby box where the game's layout row says, and gives its key.
int placeBabyBox(Call& call, const Argument& row);
void finishInstall(Call& call, int key);
// Takes a piece of one tile off the map and out of the player's possession.
void destroyPiece(Call& call, int key);

// The "data" of the reply to "initmap".
Json::Value describeMap(Call& call, const Player& owner, Building building);

}  // namespace server
