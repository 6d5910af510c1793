// The layout of one building as the game writes it: furniture rows ("fmap") and floor rows ("tmap").
#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "server/core/Call.h"

namespace server {

// The "Kind" column of the furniture table, as far as the server tells kinds apart.
namespace kind {
inline constexpr int kDoor = 0;
inline constexpr int kWindow = 1;
inline constexpr int kFloor = 3;
inline constexpr int kWall = 4;
inline constexpr int kFirstFunctional = 5;
inline constexpr int kBabyBox = 22;
}  // namespace kind

struct Tile {
    int x = 0;
    int y = 0;

    auto operator<=>(const Tile&) const = default;
};

// The tile of a cell of the room table.
Tile tileAt(int a, int b);
// Refuses a tile off the map.
Tile tileFrom(const Argument& x, const Argument& y);

struct Placed {
    Tile tile;
    int objectNum = 0;
    int kind = 0;
    int size = 1;
    int direction = 0;

    bool operator==(const Placed&) const = default;
};

// The row of the furniture table; refuses an unknown number.
const Row& furnitureRow(Call& call, int objectNum);
Placed placed(Call& call, int objectNum, Tile tile, int direction = 0);

struct Layout {
    // Refuses texts that are not layouts.
    static Layout parse(const std::string& furnitureText, const std::string& floorText);
    static Layout load(Call& call, int ownerId, Building building);
    // The open rooms of a building as they are delivered: basic floors, walls and doors.
    static Layout bareRooms(Call& call, const Player& owner, Building building);

    void store(Call& call, Building building) const;
    std::string furnitureText() const;
    std::string floorText() const;
    int count(int objectNum) const;

    std::vector<Placed> furniture;
    std::map<Tile, int> floors;
};

// The rows of the room table that the owner has opened in a building.
std::vector<const Row*> openRooms(Call& call, const Player& owner, Building building);

}  // namespace server
