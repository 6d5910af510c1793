// The lives of the built-in accounts: their profiles, their rooms and furniture, and their clerks' work.
#include "server/features/Features.h"
#include "server/features/Friends.h"
#include "server/features/Furniture.h"
#include "server/features/Tasks.h"

namespace server {
namespace {

// Filters a copy of the whole table, so the table itself stays intact. An id without rows gives an
// empty list, and the loops over it then do nothing.
std::vector<Row> belongingsOf(Call& call, int id) {
    std::vector<Row> rows = call.tables.rows("serverFriendFurniture");
    std::erase_if(rows, [id](const Row& row) { return row.integer("id") != id; });
    return rows;
}

Tile tileOf(const Row& belonging) { return tileAt(belonging.integer("a"), belonging.integer("b")); }

// Only tiles that share the floor of cell (0, 0) change; a room with another floor keeps it. Walls
// keep their tile and direction.
void redecorate(Call& call, Layout& layout, const Row& account) {
    // Copied before the loop, which overwrites this very tile; a reference would change with it
    // and leave later tiles unmatched.
    const int plainFloor = layout.floors.at(tileAt(0, 0));
    for (auto& [tile, floor] : layout.floors) {
        if (floor == plainFloor) floor = account.integer("floor");
    }
    for (Placed& piece : layout.furniture) {
        if (piece.kind == kind::kWall) piece = placed(call, account.integer("wall"), piece.tile, piece.direction);
    }
}

void furnish(Call& call, Building building, const Row& account) {
    Player& owner = call.player();
    // Must come before bareRooms, which lays out the rooms that the owner has opened.
    owner.setLastOpenRoom(building, account.integer(building == Building::Home ? "home_room" : "salon_room"));
    Layout layout = Layout::bareRooms(call, owner, building);
    if (building == Building::Home) redecorate(call, layout, account);
    // Walls and doors already came with the bare rooms, so taking the stored ones too would double
    // them.
    for (const Placed& piece : Layout::load(call, owner.id, building).furniture) {
        if (piece.kind != kind::kWall && piece.kind != kind::kDoor) layout.furniture.push_back(piece);
    }
    for (const Row& belonging : belongingsOf(call, owner.id)) {
        if (Building{belonging.integer("building")} != building) continue;
        const int item = belonging.integer("ObjectNum");
        layout.furniture.push_back(placed(call, item, tileOf(belonging), belonging.integer("direction")));
        // A key of 0 means there is no piece to store, though the item still stands in the layout.
        if (const int key = giveFurniture(call, item))
            storePiece(call,
                       {.key = key, .objectNum = item, .map = static_cast<int>(building), .tile = tileOf(belonging)});
    }
    layout.store(call, building);
}

// Any player without a row in the table leaves here unchanged.
void welcome(Call& call) {
    Player& player = call.player();
    const Row* account = call.tables.find("serverFriend", "id", player.id);
    if (!account) return;
    player.setValue("age", account->integer("age"));
    player.setText("diary", account->text("diary"));
    for (const Building building : {Building::Home, Building::Salon}) furnish(call, building, *account);
}

}  // namespace

// Finds the pieces that furnish stored by their building and tile, so a piece that stands
// elsewhere gets no work. A belonging whose task is not in the table is skipped.
void keepClerksBusy(Call& call, const Player& owner) {
    for (const Row& belonging : belongingsOf(call, owner.id)) {
        const Row* task = call.tables.find("Task", "task_num", belonging.integer("task"));
        if (!task) continue;
        for (const Piece& piece : piecesOf(call, owner.id)) {
            if (piece.map != belonging.integer("building") || piece.tile != tileOf(belonging)) continue;
            assignWork(call, owner.id, piece.key,
                       {belonging.integer("clerk"), task->integer("task_num"), task->integer("time"),
                        task->integer("reward_gold"), task->integer("reward_xp")});
        }
    }
}

Feature neighbourFeature() { return {.welcome = welcome}; }

}  // namespace server
