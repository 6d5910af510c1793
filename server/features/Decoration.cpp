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

// The first price that an item has is the one it is sold for.
Price priceOf(const Row& item, int count) {
    if (const std::int64_t gold = item.integer("Price"); gold > 0) return {.gold = gold * count};
    if (const std::int64_t gems = item.integer("Price_cash"); gems > 0) return {.gems = gems * count};
    require(item.integer("Price_heart") > 0, RetCode::NotAllowed);
    return {.hearts = item.integer64("Price_heart") * count};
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

    // The game reports only what it paid; that must cover every tile that changed.
    void payForFloors(const Price& paid) {
        Price due;
        for (const auto& [tile, floor] : m_layout.floors) {
            require(m_bare.floors.contains(tile), RetCode::NotAllowed);
            if (floor == (m_before.floors.contains(tile) ? m_before : m_bare).floors.at(tile)) continue;
            const Row& item = furnitureRow(m_call, floor);
            due.gold += priceOf(item, 1).gold;
            due.gems += priceOf(item, 1).gems;
            m_player.exp += item.integer("EXP");
        }
        require(paid.gold >= due.gold && paid.gems >= due.gems, RetCode::NotAllowed);
        m_player.pay(paid);
    }

    // Gives the work experience that the purchases earned.
    int finish() {
        m_layout.store(m_call, m_building);
        for (const Placed& piece : m_layout.furniture) {
            if (piece.kind == kind::kWall) coverWall(piece);
            if (piece.kind == kind::kDoor) grantDeliveredDoor(piece);
            if (piece.kind < kind::kWall) m_counted.insert(piece.objectNum);
        }
        for (const int item : m_counted)
            require(placedAmount(m_call, m_player.id, item) <= ownedAmount(m_call, m_player.id, item),
                    RetCode::NotOwned);
        m_player.workExp += m_workExp;
        return m_workExp;
    }

private:
    void buy(const Row& item, int count) {
        require(item.integer("view") >= 0 && m_player.level >= item.integer("Level"), RetCode::NotAllowed);
        m_player.pay(priceOf(item, count));
        m_player.exp += item.integer("EXP") * count;
        m_workExp += item.integer("work_point") * count;
    }

    // Wall coverings are not kept in storage: each changed wall uses up one that was paid for.
    void coverWall(const Placed& wall) {
        const bool isNew = !standsLike(m_before, wall);
        if (std::ranges::count((isNew ? m_bare : m_before).furniture, wall) == 0)
            require(--m_paidWalls[wall.objectNum] >= 0, RetCode::NotOwned);
    }

    // A room comes with its door, which the player owns from the first save that has the room.
    void grantDeliveredDoor(const Placed& door) {
        const Placed* delivered = standsLike(m_bare, door);
        if (delivered && !standsLike(m_before, door)) changeOwnedAmount(m_call, delivered->objectNum, 1);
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

Feature decorationFeature() { return {.modes = {{"itemdp", saveDecoration}, {"extendmap", extendMap}}}; }

}  // namespace server
