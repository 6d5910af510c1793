// The save of decoration mode: purchases, sales, moves and the new layout, which must add up.
#include <algorithm>
#include <set>

#include "server/features/Features.h"
#include "server/features/Furniture.h"
#include "server/features/Tasks.h"

namespace server {
namespace {

enum class Deal { Buy = 1, Sell = 2 };
enum class Currency { None, Gold, Gems, Free, Hearts };
enum class Move { TakeOut = 1, PutBack = 2, Shift = 3 };

constexpr int kMostInOneTrade = 1000;
// A save names each of a player's pieces (400 at most) once in each of its three lists of moves, and its trades are
// fewer. Each row is work done while every other player waits, so a save of more is refused.
constexpr int kMostRowsOfAKind = 1200;

constexpr const char* kDoorSchema = R"(
    CREATE TABLE IF NOT EXISTS delivered_doors (player INTEGER, building INTEGER, x INTEGER, y INTEGER,
                                                PRIMARY KEY (player, building, x, y));
)";

// The first price that an item has is the one it is sold for.
Price priceOf(const Row& item, int count) {
    if (const std::int64_t gold = item.integer("Price"); gold > 0) return {.gold = gold * count};
    if (const std::int64_t gems = item.integer("Price_cash"); gems > 0) return {.gems = gems * count};
    require(item.integer("Price_heart") > 0, RetCode::NotAllowed);
    return {.hearts = item.integer64("Price_heart") * count};
}

// Where a layout row stands: its tile and the layer of the tile's stack that it takes. Each holds one.
struct Slot {
    Tile tile;
    int layer = 0;

    auto operator<=>(const Slot&) const = default;
};

Slot slotOf(const Placed& piece) {
    constexpr int kWindowLayer = 0, kMainLayer = 4, kWallLayer = 5;
    if (piece.kind == kind::kWindow) return {piece.tile, kWindowLayer + (piece.direction == 0 ? 0 : 1)};
    if (piece.kind == kind::kWall) return {piece.tile, kWallLayer + piece.direction};
    return {piece.tile, kMainLayer};
}

class Save {
public:
    Save(Call& call, Building building, Layout layout)
        : m_call(call),
          m_player(call.player()),
          m_building(building),
          m_layout(std::move(layout)),
          m_before(Layout::load(call, m_player.id, building)),
          m_bare(Layout::bareRooms(call, m_player, building)) {}

    // [item, deal, currency, count]
    void trade(const Argument& row) {
        const Row& item = furnitureRow(m_call, row[0].integer());
        const int objectNum = row[0].integer(), count = row[3].integer(0, kMostInOneTrade);
        require(item.integer("Kind") < kind::kFirstFunctional, RetCode::BadRequest);
        if (Deal{row[1].integer()} == Deal::Sell) {
            changeOwnedAmount(m_call, objectNum, -count);
            m_player.gold += item.integer64("Sell") * count;
            m_counted.insert(objectNum);
        } else if (Currency{row[2].integer()} != Currency::Free) {
            buy(item, count);
            if (item.integer("Kind") == kind::kWall)
                m_paidWalls[objectNum] += count;
            else
                changeOwnedAmount(m_call, objectNum, count);
        }
    }

    // [item, deal, currency, key, x, y]
    void tradePiece(const Argument& row) {
        const Row& item = furnitureRow(m_call, row[0].integer());
        require(item.integer("Kind") >= kind::kFirstFunctional, RetCode::BadRequest);
        if (Deal{row[1].integer()} == Deal::Sell) {
            const Piece piece = ownedPiece(m_call, row[3].integer());
            require(piece.objectNum == row[0].integer() && piece.map == Piece::kInStorage, RetCode::NotAllowed);
            m_call.db.run("DELETE FROM pieces WHERE key = ?", piece.key);
            m_player.gold += item.integer("Sell");
            return;
        }
        buy(item, 1);
        Piece piece = ownedPiece(m_call, giveFurniture(m_call, row[0].integer()));
        piece.map = static_cast<int>(m_building);
        piece.tile = tileFrom(row[4], row[5]);
        if (item.integer("Kind") == kind::kBabyBox) piece.readyAt = m_call.now + item.integer("DeliverTime");
        storePiece(m_call, piece);
    }

    // [key, move, x, y]
    void move(const Argument& row) {
        Piece piece = ownedPiece(m_call, row[0].integer());
        const bool isPutBack = Move{row[1].integer()} == Move::PutBack;
        require(piece.map == Piece::kInStorage || Building{piece.map} == m_building, RetCode::NotAllowed);
        require(!isPutBack || !workAt(m_call, m_player.id, piece.key), RetCode::NotAllowed);
        piece.map = isPutBack ? Piece::kInStorage : static_cast<int>(m_building);
        piece.tile = tileFrom(row[2], row[3]);
        storePiece(m_call, piece);
    }

    // Each tile that changed is a floor tile on sale, bought at its price. The game reports what it paid in gold and
    // gems, which must cover those tiles; hearts it pays without reporting them, so they are taken here.
    void payForFloors(const Price& paid) {
        Price due;
        std::int64_t exp = 0;
        for (const auto& [tile, floor] : m_layout.floors) {
            require(m_bare.floors.contains(tile), RetCode::NotAllowed);
            if (floor == (m_before.floors.contains(tile) ? m_before : m_bare).floors.at(tile)) continue;
            const Row& item = furnitureRow(m_call, floor);
            require(item.integer("Kind") == kind::kFloor, RetCode::BadRequest);
            requireOnSale(item);
            const Price price = priceOf(item, 1);
            due.gold += price.gold;
            due.gems += price.gems;
            due.hearts += price.hearts;
            exp += item.integer("EXP");
        }
        require(paid.gold >= due.gold && paid.gems >= due.gems, RetCode::NotAllowed);
        m_player.pay({.gold = paid.gold, .gems = paid.gems, .hearts = due.hearts});
        m_player.exp += exp;
    }

    // Gives the work experience that the purchases earned.
    int finish() {
        checkLayout();
        m_layout.store(m_call, m_building);
        for (const Placed& piece : m_layout.furniture) {
            if (piece.kind == kind::kWall) coverWall(piece);
            if (piece.kind < kind::kWall) m_counted.insert(piece.objectNum);
        }
        grantDeliveredDoors();
        for (const int item : m_counted)
            require(placedAmount(m_call, m_player.id, item) <= ownedAmount(m_call, m_player.id, item),
                    RetCode::NotOwned);
        m_player.workExp += m_workExp;
        return m_workExp;
    }

private:
    void requireOnSale(const Row& item) const {
        require(item.integer("view") >= 0 && m_player.level >= item.integer("Level"), RetCode::NotAllowed);
    }

    void buy(const Row& item, int count) {
        requireOnSale(item);
        m_player.pay(priceOf(item, count));
        m_player.exp += item.integer("EXP") * count;
        m_workExp += item.integer("work_point") * count;
    }

    // Every row is a catalogue item with the catalogue's kind and size, one to a place. Walls and doors stand where
    // the open rooms have theirs, the other pieces without keys on the rooms' floors; pieces with keys may stand
    // wherever the player put them, no more of each than stand in this building.
    void checkLayout() const {
        std::set<Slot> taken;
        std::map<int, int> keyedRows;
        for (const Placed& row : m_layout.furniture) {
            require(row == placed(m_call, row.objectNum, row.tile, row.direction), RetCode::BadRequest);
            require(taken.insert(slotOf(row)).second, RetCode::NotAllowed);
            if (row.kind >= kind::kFirstFunctional) {
                ++keyedRows[row.objectNum];
            } else {
                const bool isFitting = row.kind == kind::kWall || row.kind == kind::kDoor;
                require(isFitting ? standsLike(m_bare, row) != nullptr : m_bare.floors.contains(row.tile),
                        RetCode::NotAllowed);
            }
        }
        std::map<int, int> standing;
        for (const Piece& piece : piecesOf(m_call, m_player.id))
            if (piece.map == static_cast<int>(m_building)) ++standing[piece.objectNum];
        for (const auto& [item, rows] : keyedRows) require(rows <= standing[item], RetCode::NotOwned);
    }

    // A room comes with its doors: each door place of the open rooms gives the player one door, in the first save
    // that has a door there. A place that has had one gives no other, whatever stands there later.
    void grantDeliveredDoors() {
        for (const Placed& place : m_bare.furniture) {
            if (place.kind != kind::kDoor) continue;
            const bool hasDoor = standsLike(m_layout, place) != nullptr;
            const bool hadDoor = standsLike(m_before, place) != nullptr;
            if (!hasDoor && !hadDoor) continue;
            const bool isFirst = m_call.db.run("INSERT OR IGNORE INTO delivered_doors VALUES (?, ?, ?, ?)", m_player.id,
                                               m_building, place.tile.x, place.tile.y) > 0;
            if (isFirst && !hadDoor) changeOwnedAmount(m_call, place.objectNum, 1);
        }
    }

    // Wall coverings are not kept in storage: each changed wall uses up one that was paid for.
    void coverWall(const Placed& wall) {
        const bool isNew = !standsLike(m_before, wall);
        if (std::ranges::count((isNew ? m_bare : m_before).furniture, wall) == 0)
            require(--m_paidWalls[wall.objectNum] >= 0, RetCode::NotOwned);
    }

    // The piece of the same kind that has this one's place in a layout.
    static const Placed* standsLike(const Layout& layout, const Placed& piece) {
        const auto found = std::ranges::find_if(layout.furniture, [&](const Placed& other) {
            return other.tile == piece.tile && other.kind == piece.kind && other.direction == piece.direction;
        });
        return found == layout.furniture.end() ? nullptr : &*found;
    }

    Call& m_call;
    Player& m_player;
    Building m_building;
    Layout m_layout;
    Layout m_before;
    Layout m_bare;
    std::map<int, int> m_paidWalls;
    std::set<int> m_counted;  // items of which no more may stand than are owned
    int m_workExp = 0;
};

// [user id, building, changes] -> [gold, gems, hearts, experience, work experience gained]
Json::Value saveDecoration(Call& call) {
    const Building building{call.args[1].integer(static_cast<int>(Building::Home), static_cast<int>(Building::Salon))};
    const Argument changes = call.args[2];
    Save save(call, building, Layout::parse(changes["fmap"].text(), changes["tmap"].text()));
    for (const char* rows : {"movefitem", "tradeitem", "tradefitem"})
        require(changes[rows].size() <= kMostRowsOfAKind, RetCode::BadRequest);
    for (const Argument& row : changes["movefitem"].items()) save.move(row);
    for (const Argument& row : changes["tradeitem"].items()) save.trade(row);
    for (const Argument& row : changes["tradefitem"].items()) save.tradePiece(row);
    save.payForFloors({.gold = changes["tile_gold"].amount(), .gems = changes["tile_cash"].amount()});
    const int workExp = save.finish();
    const Player& player = call.player();
    return list(player.gold, player.gems, player.hearts, player.exp, workExp);
}

// Only an older shop screen asks for this. The buildings grow room by room instead.
Json::Value extendMap(Call&) { refuse(RetCode::NotAllowed); }

}  // namespace

Feature decorationFeature() {
    return {.schema = kDoorSchema, .modes = {{"itemdp", saveDecoration}, {"extendmap", extendMap}}};
}

}  // namespace server
