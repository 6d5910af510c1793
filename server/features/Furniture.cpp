// Furniture: what a player owns and where it stands, its upgrades, and the rewards for whole sets.
#include "server/features/Furniture.h"

#include <algorithm>

#include "server/features/Features.h"
#include "server/features/Friends.h"
#include "server/features/Tasks.h"

namespace server {
namespace {

// Keeps two kinds of furniture: plain items, of which only an amount is stored, and pieces, each
// with its own key, level, place and time of readiness. What stands in a building is also listed
// in that building's layout, so a piece that stands is recorded twice, and code that moves or
// removes it must change both. The amount of a plain item covers what stands as well as what is in
// storage; the stored part is worked out from the layouts. giveFurniture decides by the item's
// Kind which of the two it becomes, and ownedPiece guards access to a single piece.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS layouts (player, building, furniture, floors, PRIMARY KEY (player, building));
    CREATE TABLE IF NOT EXISTS pieces (key INTEGER PRIMARY KEY AUTOINCREMENT, player, item, level, map, x, y, ready_at);
    CREATE TABLE IF NOT EXISTS plain_furniture (player, item, amount, PRIMARY KEY (player, item));
    CREATE TABLE IF NOT EXISTS rewarded_sets (player, number, PRIMARY KEY (player, number));
)";

// The item number under which placeBabyBox creates a box and returnBaby looks for one.
constexpr int kBabyBox = 30000;
// Pieces with keys, in storage or standing, that a player may own: more than both buildings hold, and few enough
// that the rows that describe them leave room in a reply for the rest of the map.
constexpr int kMostPieces = 400;
// The buildings that have a layout. welcome furnishes each of them, and the amounts of placed
// items are summed over them.
constexpr Building kBuildings[] = {Building::Home, Building::Salon};

// The positions in a row of "fitem" that are not "0".
enum RowField {
    kKey,
    kObjectNum,
    kLevel,
    kMap,
    kX,
    kY,
    // Skips positions 6 and 7, as kCarerPhoto later skips 14 to 16; those keep the "0" with which
    // describePiece fills the row.
    kClerk = 8,
    kSecondsLeft,
    kGold,
    kExp,
    kTask,
    kCarerId,
    kCarerPhoto = 17,
    kCarerMemberNo,
    kReadyAt,
    // Must stay last: it follows kReadyAt at 19 and so gives the 20 values of a row.
    kRowSize
};

// The values are matched to the fields of Piece by order alone, so a change to the order there
// must be made here too.
Piece pieceFrom(const Row& row) {
    return {row.integer("key"),
            row.integer("item"),
            row.integer("level"),
            row.integer("map"),
            {row.integer("x"), row.integer("y")},
            row.integer64("ready_at")};
}

Json::Value describePiece(Call& call, int ownerId, const Piece& piece) {
    Json::Value row = list();
    // Fills the whole row first, so the fields below can be set in any order and those that do not
    // apply stay "0".
    for (int field = 0; field < kRowSize; ++field) row.append("0");
    const auto set = [&row](RowField field, int value) { row[field] = std::to_string(value); };
    set(kKey, piece.key);
    set(kObjectNum, piece.objectNum);
    set(kLevel, piece.level);
    set(kMap, piece.map);
    set(kX, piece.tile.x);
    set(kY, piece.tile.y);
    if (const auto work = workAt(call, ownerId, piece.key)) {
        set(kClerk, work->clerk);
        set(kSecondsLeft, work->secondsLeft);
        set(kGold, work->gold);
        set(kExp, work->exp);
        set(kTask, work->task);
    }
    // Without a carer the photo is an empty text, not the "0" of the other fields.
    row[kCarerPhoto] = std::string();
    if (const auto carer = carerOf(call, piece.key)) {
        set(kCarerId, carer->id);
        row[kCarerMemberNo] = call.memberNo(*carer);
        row[kCarerPhoto] = photoOf(call, *carer);
    }
    // A readyAt of 0 means that nothing is left to wait for, and the field stays "0".
    if (piece.readyAt != 0) row[kReadyAt] = timeText(piece.readyAt);
    return row;
}

Json::Value describePieces(Call& call, int ownerId) {
    Json::Value rows = list();
    for (const Piece& piece : piecesOf(call, ownerId)) rows.append(describePiece(call, ownerId, piece));
    return rows;
}

// Records the place in the piece only. The caller has to put the matching row in the layout, as
// standBabyBox and welcome do.
void stand(Call& call, int key, Building building, Tile tile) {
    Piece piece = ownedPiece(call, key);
    piece.map = static_cast<int>(building);
    piece.tile = tile;
    storePiece(call, piece);
}

void standBabyBox(Call& call, int key, const Argument& rowOrList) {
    // The row comes either bare, as [3, 4], or as the first of a list, as [[3, 4]]. If the first
    // element is itself an array it is the row.
    const Argument row = rowOrList[0].json().isArray() ? rowOrList[0] : rowOrList;
    const Tile tile = tileFrom(row[0], row[1]);
    stand(call, key, Building::Home, tile);
    Layout layout = Layout::load(call, call.player().id, Building::Home);
    layout.furniture.push_back(placed(call, kBabyBox, tile));
    layout.store(call, Building::Home);
}

void welcome(Call& call) {
    for (const Building building : kBuildings) {
        Layout layout = Layout::bareRooms(call, call.player(), building);
        for (const Row& row : call.tables.rows("startingFurniture"))
            if (Building{row.integer("building")} == building)
                layout.furniture.push_back(placed(call, row.integer("ObjectNum"), {row.integer("x"), row.integer("y")},
                                                  row.integer("direction")));
        for (const Placed& piece : layout.furniture) {
            // Walls belong to the layout alone: they are not entered as owned furniture.
            if (piece.kind == kind::kWall) continue;
            // Plain furniture yields the key 0 and needs no more than its place in the layout.
            // Only a piece has a place of its own to record.
            if (const int key = giveFurniture(call, piece.objectNum)) stand(call, key, building, piece.tile);
        }
        layout.store(call, building);
    }
}

std::vector<Layout> layoutsOf(Call& call, int ownerId) {
    std::vector<Layout> layouts;
    for (const Building building : kBuildings) layouts.push_back(Layout::load(call, ownerId, building));
    return layouts;
}

int placedAmount(const std::vector<Layout>& layouts, int objectNum) {
    int amount = 0;
    for (const Layout& layout : layouts) amount += layout.count(objectNum);
    return amount;
}

// [user id, building, the visited user's id or "0"]
Json::Value loadMap(Call& call) {
    const Building building{call.args[1].integer(static_cast<int>(Building::Home), static_cast<int>(Building::Salon))};
    // The third argument may be absent or "0"; in both cases the player's own map is shown.
    const bool isVisit = call.args.size() > 2 && call.args[2].integer() != 0;
    return describeMap(call, isVisit ? call.owner(call.args[2]) : call.player(), building);
}

// [user id of the owner, purpose] -> {item: [[id, in storage, placed]], fitem: rows}
Json::Value listItems(Call& call) {
    const int ownerId = call.owner(call.args[0]).id;
    Json::Value data;
    data["item"] = list();
    const std::vector<Layout> layouts = layoutsOf(call, ownerId);  // read once, not once an item
    // Rows with an amount of 0 remain when the last item is given away, hence the condition.
    for (const Row& row : call.db.rows("SELECT * FROM plain_furniture WHERE player = ? AND amount > 0", ownerId)) {
        // Of 5 owned chairs with 2 standing, in either building, the reply says 3 in storage and 2
        // placed.
        const int standing = placedAmount(layouts, row.integer("item"));
        data["item"].append(list(row.integer("item"), row.integer("amount") - standing, standing));
    }
    data["fitem"] = describePieces(call, ownerId);
    data["fcnt"] = caresReceivedToday(call, ownerId);
    return data;
}

// [user id] -> rows
Json::Value listPieces(Call& call) { return describePieces(call, call.player().id); }

// [user id, key] -> [new level, experience, the materials used]
Json::Value upgrade(Call& call) {
    Piece piece = ownedPiece(call, call.args[1].integer());
    const Row& item = furnitureRow(call, piece.objectNum);
    const int topLevel = item.integer("IcMaxFurnitureNum");
    require(piece.level < topLevel, RetCode::NotAllowed);
    // Takes each material in the list in turn, so one that is listed twice is taken twice.
    for (const int material : item.integers("mtrl")) call.player().take(Stock::Material, material);
    ++piece.level;
    storePiece(call, piece);
    // Reaching the top level brings a further item, if the table names one. The check above
    // refuses a piece that is already at the top, so each piece brings it once.
    if (const int next = item.integer("NewFurniture"); next != 0 && piece.level == topLevel) giveFurniture(call, next);
    call.player().exp += item.integer("EXP");
    return list(piece.level, item.integer("EXP"), item.text("mtrl"));
}

// [user id, key, 1 to pay for the rest of the wait] -> [gems spent]
Json::Value confirmInstall(Call& call) {
    const Piece piece = ownedPiece(call, call.args[1].integer());
    const auto secondsLeft = std::max<std::time_t>(piece.readyAt - call.now, 0);
    // When the wait is over the third argument is not even read. Before that the player must agree
    // to pay.
    require(secondsLeft == 0 || call.args[2].integer() != 0, RetCode::NotAllowed);
    // Rounds up to whole hours: one second left costs a full hour, and one second more than an
    // hour costs two. At 3 gems an hour that makes 3 and 6; no wait costs nothing.
    const int hours = static_cast<int>((secondsLeft + kSecondsPerHour - 1) / kSecondsPerHour);
    const int gems = hours * call.tables.rule("install_gems_per_hour").at(0);
    call.player().pay({.gems = gems});
    finishInstall(call, piece.key);
    return gems == 0 ? list() : list(gems);
}

// [user id, key] -> [key, gold]. No piece in the table is a sale stand, so nothing has takings.
Json::Value resetCabinet(Call& call) { return list(ownedPiece(call, call.args[1].integer()).key, "0"); }

// [user id, layout row]: a baby box that holds a child comes back out of storage.
Json::Value returnBaby(Call& call) {
    // Any one box in storage will do. One that stands already does not match, so it cannot be
    // placed a second time.
    const auto box = call.db.row("SELECT * FROM pieces WHERE player = ? AND item = ? AND map = ?", call.player().id,
                                 kBabyBox, Piece::kInStorage);
    require(box.has_value(), RetCode::NotOwned);
    standBabyBox(call, box->integer("key"), call.args[1]);
    return list();
}

// [user id, set] -> [the reward]
Json::Value claimSetReward(Call& call) {
    const int number = call.args[1].integer();
    const Row& set = call.tables.get("Furniture_set", "SetNum", number);
    // Items count wherever they are, in storage or standing, and are not used up. One of each is
    // enough.
    for (const int item : set.integers("Furniture"))
        require(ownedAmount(call, call.player().id, item) > 0, RetCode::NotOwned);
    // The insert changes one row the first time and none afterwards, so it both checks and records
    // the claim before the reward is given.
    require(call.db.run("INSERT OR IGNORE INTO rewarded_sets VALUES (?, ?)", call.player().id, number) == 1,
            RetCode::AlreadyDone);
    giveFurniture(call, set.integer("RewardFurniture"));
    return list(set.integer("RewardFurniture"));
}

// [user id] -> [set]
Json::Value listRewardedSets(Call& call) {
    Json::Value sets = list();
    for (const Row& row : call.db.rows("SELECT * FROM rewarded_sets WHERE player = ?", call.player().id))
        sets.append(row.integer("number"));
    return sets;
}

}  // namespace

// Looks only among the pieces of the session's player. A key that belongs to somebody else is
// refused just like one that does not exist.
Piece ownedPiece(Call& call, int key) {
    const auto row = call.db.row("SELECT * FROM pieces WHERE player = ? AND key = ?", call.player().id, key);
    require(row.has_value(), RetCode::NotOwned);
    return pieceFrom(*row);
}

// Keys only grow, so this is the order in which the pieces were acquired.
std::vector<Piece> piecesOf(Call& call, int ownerId) {
    std::vector<Piece> pieces;
    for (const Row& row : call.db.rows("SELECT * FROM pieces WHERE player = ? ORDER BY key", ownerId))
        pieces.push_back(pieceFrom(row));
    return pieces;
}

// Finds the row by key alone and does not write the owner or the item. The piece should therefore
// come from ownedPiece, which has checked the owner; an unknown key changes nothing.
void storePiece(Call& call, const Piece& piece) {
    call.db.run("UPDATE pieces SET level = ?, map = ?, x = ?, y = ?, ready_at = ? WHERE key = ?", piece.level,
                piece.map, piece.tile.x, piece.tile.y, piece.readyAt, piece.key);
}

int ownedAmount(Call& call, int ownerId, int objectNum) {
    const auto plain = call.db.row("SELECT * FROM plain_furniture WHERE player = ? AND item = ?", ownerId, objectNum);
    // A plain row decides even when its amount is 0. Only without one are the pieces counted.
    if (plain) return plain->integer("amount");
    return static_cast<int>(
        call.db.rows("SELECT key FROM pieces WHERE player = ? AND item = ?", ownerId, objectNum).size());
}

// For plain furniture only, because it writes a plain row, which ownedAmount then prefers to
// counting pieces. The change may be negative: with 3 owned, -3 leaves a row of 0 and -4 is
// refused.
void changeOwnedAmount(Call& call, int objectNum, int change) {
    const int amount = ownedAmount(call, call.player().id, objectNum) + change;
    require(amount >= 0, RetCode::NotOwned);
    call.db.run("REPLACE INTO plain_furniture VALUES (?, ?, ?)", call.player().id, objectNum, amount);
}

int placedAmount(Call& call, int ownerId, int objectNum) { return placedAmount(layoutsOf(call, ownerId), objectNum); }

// Returns the key of a new piece, or 0 for plain furniture. Generated keys start at 1, so callers
// can use 0 as the sign that there is no piece.
int giveFurniture(Call& call, int objectNum) {
    if (furnitureRow(call, objectNum).integer("Kind") < kind::kFirstFunctional) {
        changeOwnedAmount(call, objectNum, 1);
        return 0;
    }
    const auto owned = call.db.row("SELECT COUNT(*) AS pieces FROM pieces WHERE player = ?", call.player().id);
    // A player with 399 pieces can still get the 400th. Plain furniture has returned above and is
    // not limited here.
    require(owned->integer("pieces") < kMostPieces, RetCode::NotAllowed);
    // A new piece starts in storage at level 1, with no tile and nothing to wait for.
    call.db.run("INSERT INTO pieces VALUES (NULL, ?, ?, 1, ?, 0, 0, 0)", call.player().id, objectNum,
                Piece::kInStorage);
    return call.db.insertedId();
}

int placeBabyBox(Call& call, const Argument& row) {
    const int key = giveFurniture(call, kBabyBox);
    standBabyBox(call, key, row);
    return key;
}

void destroyPiece(Call& call, int key) {
    const Piece piece = ownedPiece(call, key);
    if (piece.map != Piece::kInStorage) {
        Layout layout = Layout::load(call, call.player().id, Building{piece.map});
        // Matches the item as well as the tile, so another item listed on the same tile stays in
        // the layout.
        std::erase_if(layout.furniture,
                      [&](const Placed& row) { return row.tile == piece.tile && row.objectNum == piece.objectNum; });
        layout.store(call, Building{piece.map});
    }
    // The key alone is enough here, because ownedPiece has already refused a piece of another
    // player.
    call.db.run("DELETE FROM pieces WHERE key = ?", key);
}

void finishInstall(Call& call, int key) {
    Piece piece = ownedPiece(call, key);
    piece.readyAt = 0;
    storePiece(call, piece);
}

Json::Value describeMap(Call& call, const Player& owner, Building building) {
    // Has to come before the pieces are described, since their rows include the work that is going
    // on at each.
    if (owner.isBuiltIn()) keepClerksBusy(call, owner);
    const Layout layout = Layout::load(call, owner.id, building);
    std::string rooms;
    for (const Row* room : openRooms(call, owner, building))
        rooms += (rooms.empty() ? "" : ",") + room->text("room_no");
    Json::Value data;
    data["tmap"] = layout.floorText();
    data["fmap"] = layout.furnitureText();
    // Holds the owner's pieces from both buildings and from storage; the map field of each row
    // tells them apart.
    data["fitem"] = describePieces(call, owner.id);
    data["openrooms"] = rooms;
    return data;
}

// Ties the requests to their handlers. welcome gives a player the starting layouts and furniture.
// "myitem" names an owner in its first argument, who need not be the caller, and is the mode
// marked Access::Session.
Feature furnitureFeature() {
    return {.schema = kSchema,
            .modes = {{"initmap", loadMap},
                      {"myitem", listItems, Access::Session},
                      {"myfitem", listPieces},
                      {"fitemlevelup", upgrade},
                      {"installcfrm", confirmInstall},
                      {"resetcabinet", resetCabinet},
                      {"babyreturn", returnBaby},
                      {"setreward", claimSetReward},
                      {"mysetreward", listRewardedSets}},
            .welcome = welcome};
}

}  // namespace server
