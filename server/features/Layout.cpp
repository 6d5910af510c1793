/*
 * Builds, saves and reloads the layout of a building, meaning its placed furniture and the floor
 * of each tile. A bare layout comes from the room table: the owner's open rooms are turned from
 * room steps into map tiles, then given floors, walls and doors. A saved layout travels as two
 * JSON texts, which the parser reads back in the same column order as the writers produce.
 */
#include "server/features/Layout.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kColumns = 36;
constexpr int kRows = 84;
constexpr int kLastDirection = 3;
constexpr int kLeftWall = 0;
constexpr int kRightWall = 1;

constexpr int kHomeZone = 1;
constexpr int kGardenZone = 2;
constexpr int kSalonZone = 5;
constexpr int kGardenFloor = 8015;

struct Fittings {
    int floor, wall, door;
};
constexpr Fittings kHomeFittings{8005, 7003, 6001};
constexpr Fittings kSalonFittings{8010, 7009, 6003};

// Positions in a room's "grid" list; from kFirstDoor on, the numbers are pairs, one per door. For
// example, 0,0,3,2,1,0 is a room of 3 by 2 tiles starting at step (0,0), with one door at (1,0).
enum GridValue { kFirstA, kFirstB, kLengthA, kLengthB, kFirstDoor };

void addFloor(Layout& layout, const std::vector<int>& grid, int floor) {
    // Reading kLengthA with at() throws on a grid too short to hold it, so the plain indexing of
    // the two smaller positions stays in bounds.
    for (int a = 0; a < grid.at(kLengthA); ++a)
        for (int b = 0; b < grid.at(kLengthB); ++b) layout.floors[tileAt(grid[kFirstA] + a, grid[kFirstB] + b)] = floor;
}

// Walls stand one step outside the floor, along its two first edges: a 3 by 2 room gets 3 left and
// 2 right walls.
void addWalls(Call& call, Layout& layout, const std::vector<int>& grid, const Fittings& fittings) {
    const int firstA = grid[kFirstA], firstB = grid[kFirstB];
    for (int a = 0; a < grid[kLengthA]; ++a)
        layout.furniture.push_back(placed(call, fittings.wall, tileAt(firstA + a, firstB - 1), kLeftWall));
    for (int b = 0; b < grid[kLengthB]; ++b)
        layout.furniture.push_back(placed(call, fittings.wall, tileAt(firstA - 1, firstB + b), kRightWall));
    // Stops before an unpaired last number. A door on the room's first b step faces as a left
    // wall, even in the corner where both edges meet.
    for (std::size_t door = kFirstDoor; door + 1 < grid.size(); door += 2)
        layout.furniture.push_back(placed(call, fittings.door, tileAt(grid[door], grid[door + 1]),
                                          grid[door + 1] == firstB ? kLeftWall : kRightWall));
}

}  // namespace

// The room table counts steps down-left and down-right from this tile of the staggered grid.
Tile tileAt(int a, int b) {
    constexpr Tile kOrigin{17, 29};
    // Works in half tiles, since odd rows sit half a tile further right; the halving drops that
    // half again. Steps (0,0) give 35 / 2 = 17 in row 29, (1,0) gives 34 / 2 = 17 and (0,1) gives
    // 36 / 2 = 18, both in row 30.
    return {(2 * kOrigin.x + kOrigin.y % 2 + b - a) / 2, kOrigin.y + a + b};
}

Tile tileFrom(const Argument& x, const Argument& y) { return {x.integer(0, kColumns - 1), y.integer(0, kRows - 1)}; }

const Row& furnitureRow(Call& call, int objectNum) { return call.tables.get("ShopItems", "ObjectNum", objectNum); }

Placed placed(Call& call, int objectNum, Tile tile, int direction) {
    const Row& item = furnitureRow(call, objectNum);
    return {tile, objectNum, item.integer("Kind"), item.integer("Tile"), direction};
}

std::vector<const Row*> openRooms(Call& call, const Player& owner, Building building) {
    std::vector<const Row*> rooms;
    const int last = owner.lastOpenRoom(building);
    for (const Row& room : call.tables.rows("room")) {
        // A building's first room comes with the account.
        const bool isOpen = rooms.empty() || room.integer("room_no") <= last;
        // Rooms of the other building are not added, so the list stays empty until this building's
        // first row, which is open even if `last` is below its number.
        if (Building{room.integer("map_type")} == building && isOpen) rooms.push_back(&room);
    }
    return rooms;
}

Layout Layout::parse(const std::string& furnitureText, const std::string& floorText) {
    const Json::Value furnitureRows = parseJson(furnitureText), floorRows = parseJson(floorText);
    Layout layout;
    for (const Argument& row : Argument(furnitureRows).items())
        layout.furniture.push_back({tileFrom(row[0], row[1]), row[2].integer(), row[3].integer(), row[4].integer(),
                                    row[5].integer(0, kLastDirection)});
    // A tile listed twice keeps its last floor.
    for (const Argument& row : Argument(floorRows).items()) layout.floors[tileFrom(row[0], row[1])] = row[2].integer();
    return layout;
}

Layout Layout::load(Call& call, int ownerId, Building building) {
    const auto row = call.db.row("SELECT * FROM layouts WHERE player = ? AND building = ?", ownerId, building);
    // An owner with nothing stored gets an empty layout, not bare rooms.
    return row ? parse(row->text("furniture"), row->text("floors")) : Layout{};
}

Layout Layout::bareRooms(Call& call, const Player& owner, Building building) {
    const Fittings& fittings = building == Building::Home ? kHomeFittings : kSalonFittings;
    Layout layout;
    for (const Row* room : openRooms(call, owner, building)) {
        const int zone = room->integer("zone");
        const std::vector<int> grid = room->integers("grid");
        // A garden gets a floor but no walls or doors, as the next line skips it.
        if (zone == kGardenZone) addFloor(layout, grid, kGardenFloor);
        if (zone != kHomeZone && zone != kSalonZone) continue;
        addFloor(layout, grid, fittings.floor);
        addWalls(call, layout, grid, fittings);
    }
    return layout;
}

void Layout::store(Call& call, Building building) const {
    // Saves under the calling player, whereas load takes any owner's id.
    call.db.run("REPLACE INTO layouts VALUES (?, ?, ?, ?)", call.player().id, building, furnitureText(), floorText());
}

std::string Layout::furnitureText() const {
    Json::Value rows = list();
    for (const Placed& piece : furniture)
        rows.append(list(piece.tile.x, piece.tile.y, piece.objectNum, piece.kind, piece.size, piece.direction));
    return writeJson(rows);
}

std::string Layout::floorText() const {
    Json::Value rows = list();
    for (const auto& [tile, floor] : floors) rows.append(list(tile.x, tile.y, floor));
    return writeJson(rows);
}

int Layout::count(int objectNum) const {
    return static_cast<int>(std::ranges::count(furniture, objectNum, &Placed::objectNum));
}

}  // namespace server
