/*
 * Checks what the server accepts when a player saves a decorated home, and what it charges for it.
 * A test loads the layout from the server, edits that copy, notes purchases, sales and moves
 * beside it, and sends both in one save. After any save, accepted or refused, the layout is loaded
 * again and the notes are emptied, so a test has to repeat its edits before the next attempt. Most
 * expectations are therefore about the returned code, the balances left over and the layout that
 * comes back.
 */
#include <gmock/gmock.h>

#include <set>

#include "server/features/Layout.h"
#include "tests/support/ServerClient.h"

namespace server {
namespace {

// A "tradeitem" row is item, buy or sell, currency and count. A "tradefitem" row, for pieces with
// keys, is item, buy or sell, currency, key and tile, with key 0 when buying. A "movefitem" row is
// key, action and tile.
constexpr int kHome = 1, kBuy = 1, kSell = 2, kGold = 1, kGems = 2, kFree = 3, kPutBack = 2;
// A floor tile that nothing stands on in a new player's home.
constexpr Tile kFreeTile{17, 35};
constexpr std::size_t kLargestReply = 102'400;

class Decoration : public testing::Test, protected sandbox::ServerClient {
protected:
    void SetUp() override {
        // The balances are set before anything is bought, and spent() counts from these 5000 gold.
        service.setBalances({.gold = 5000, .gems = 50, .level = 10});
        reload();
    }

    // Takes the layout from the server and starts an empty set of changes in which the floor costs
    // nothing.
    void reload() {
        const Json::Value data = ask(m_player, "initmap", kHome, "0")["data"];
        layout = Layout::parse(data["fmap"].asString(), data["tmap"].asString());
        changes = Json::Value();
        changes["tile_gold"] = changes["tile_cash"] = 0;
    }

    // A refused save leaves the server's layout as it was, and so does the reload.
    RetCode save() {
        // The whole layout is sent and not only the differences, so anything missing from it
        // counts as taken away.
        changes["fmap"] = layout.furnitureText();
        changes["tmap"] = layout.floorText();
        const RetCode code = sandbox::codeOf(ask(m_player, "itemdp", kHome, changes));
        reload();
        return code;
    }

    // Takes the last row as the piece bought last. The player must own at least one piece, as the
    // index is the size less one.
    Json::Value lastPiece() {
        const Json::Value rows = ask(m_player, "myitem", 0)["data"]["fitem"];
        return rows[rows.size() - 1];
    }
    // Counts from 5000, so it only makes sense in tests that start with that much gold.
    std::int64_t spent() { return 5000 - service.balances()->gold; }
    // Of an item without keys: how many the player owns.
    int owned(int item) {
        // The reply is kept in a variable because the loop walks over references into it. Looping
        // over part of a temporary reply would read freed memory.
        const Json::Value reply = ask(m_player, "myitem", 0);
        for (const Json::Value& row : reply["data"]["item"])
            if (row[0].asInt() == item) return row[1].asInt() + row[2].asInt();
        return 0;
    }
    // Reads a number from the item's catalogue row, so that prices and levels are not repeated in
    // the tests.
    int cell(int item, const char* column) { return m_tables.get("ShopItems", "ObjectNum", item).integer(column); }

    sandbox::Login m_player = signUp("Mimi");
    Tables m_tables{sandbox::contentDirectory()};
    Layout layout;
    Json::Value changes;
};

TEST_F(Decoration, WhatStandsMustHaveBeenPaidFor) {
    const auto repaintFloor = [this] {
        for (auto& [tile, floor] : layout.floors) floor = 8020;
    };
    // Changes only the item of a wall piece and keeps its tile and direction, so the walls stay
    // where the rooms have them.
    const auto repaper = [this] {
        for (Placed& piece : layout.furniture)
            if (piece.kind == kind::kWall) piece.objectNum = 7015;
    };

    // The piece is put down and marked as free of charge, which does not count as having paid for
    // it.
    layout.furniture.push_back({kFreeTile, 5004, 2});
    changes["tradeitem"] = list(list(5004, kBuy, kFree, 1));
    EXPECT_EQ(save(), RetCode::NotOwned);
    repaintFloor();
    // The home has 48 floor tiles, and gold is offered for 47 of them.
    changes["tile_gold"] = 47 * cell(8020, "Price");
    EXPECT_EQ(save(), RetCode::NotAllowed);
    repaper();
    // Fourteen wall pieces are changed but only thirteen are bought, so one stands there unpaid.
    changes["tradeitem"] = list(list(7015, kBuy, kGold, 13));
    EXPECT_EQ(save(), RetCode::NotOwned);
    changes["tradeitem"] = list(list(5001, kSell, 0, 1));
    EXPECT_EQ(save(), RetCode::NotOwned);
    // Nothing new stands in the layout this time. The purchase alone fails, since a hundred of
    // these cost more than 5000 gold.
    changes["tradeitem"] = list(list(5004, kBuy, kGold, 100));
    EXPECT_EQ(save(), RetCode::NotEnoughGold);
    EXPECT_EQ(spent(), 0);

    layout.furniture.push_back({kFreeTile, 5004, 2});
    repaintFloor();
    repaper();
    changes["tradeitem"] = list(list(5004, kBuy, kGold, 1), list(7015, kBuy, kGold, 14));
    changes["tile_gold"] = 48 * cell(8020, "Price");
    // save() replaces the layout with the server's, so the one that was sent is copied first and
    // compared with what comes back.
    const Layout saved = layout;
    EXPECT_EQ(save(), RetCode::Ok);
    EXPECT_EQ(spent(), cell(5004, "Price") + 14 * cell(7015, "Price") + 48 * cell(8020, "Price"));
    EXPECT_EQ(layout.furniture, saved.furniture);
    EXPECT_EQ(layout.floors, saved.floors);
}

// The layout names each piece with its kind and size, which must be the catalogue's: a piece passed off as one of
// another kind is neither paid for nor counted.
TEST_F(Decoration, APieceStandsOnlyAsTheCatalogueHasItAndOnlyIfBought) {
    service.setBalances({.gold = 5000, .gems = 50, .level = 1});
    // A refused row is gone after the save, so rows from earlier attempts do not pile up. The
    // changes are emptied as well, which is why a purchase is noted again before each attempt that
    // needs one.
    const auto saveWith = [this](const Placed& row) {
        layout.furniture.push_back(row);
        return save();
    };
    const int gemOnly = 5008, neverOnSale = 12031, neverOnSaleWithKey = 12021;
    EXPECT_EQ(saveWith({kFreeTile, gemOnly, 30}), RetCode::BadRequest) << "a kind that has keys";
    EXPECT_EQ(saveWith({kFreeTile, gemOnly, 2, 22}), RetCode::BadRequest) << "another size";
    // Kind and size now match the catalogue, and the reason left for refusing is that the piece
    // was not bought.
    EXPECT_EQ(saveWith({kFreeTile, gemOnly, 2}), RetCode::NotOwned);
    changes["tradeitem"] = list(list(gemOnly, kBuy, kGems, 1));
    EXPECT_EQ(saveWith({kFreeTile, gemOnly, 2}), RetCode::NotAllowed) << "above the player's level";
    changes["tradeitem"] = list(list(neverOnSale, kBuy, kGems, 1));
    EXPECT_EQ(saveWith({kFreeTile, neverOnSale, 2}), RetCode::NotAllowed);
    EXPECT_EQ(saveWith({kFreeTile, neverOnSaleWithKey, 30}), RetCode::NotOwned);
    EXPECT_EQ(saveWith({kFreeTile, 99999, 2}), RetCode::NotFound);
    EXPECT_EQ(spent(), 0);
    EXPECT_EQ(service.balances()->gems, 50);

    // The only thing raised is the level, to exactly what the piece asks for, which shows that the
    // level was what stood in the way before.
    service.setBalances({.gold = 5000, .gems = 50, .level = cell(gemOnly, "Level")});
    changes["tradeitem"] = list(list(gemOnly, kBuy, kGems, 1));
    EXPECT_EQ(saveWith({kFreeTile, gemOnly, 2}), RetCode::Ok);
    EXPECT_EQ(service.balances()->gems, 50 - cell(gemOnly, "Price_cash"));
    const sandbox::Login visitor = signUp("Coco");
    // Loads the home as another player would, so the piece has to be stored and not merely echoed
    // to its owner.
    const Json::Value seen = send("initmap", list(visitor.id, kHome, m_player.id), visitor.sessionKey)["data"];
    EXPECT_EQ(Layout::parse(seen["fmap"].asString(), seen["tmap"].asString()).count(gemOnly), 1);
}

// Walls and doors stand where the open rooms have theirs, the other pieces without keys on the rooms' floors, one
// to a place; so a layout holds no more than its rooms, and the map that visitors load stays within a reply.
TEST_F(Decoration, ALayoutHoldsOnlyWhatItsRoomsCanHold) {
    constexpr int kDecoration = 5001, kWindow = 6101, kPiece = 10007, kLastHomeRoom = 12;
    // Enough of everything for all the rooms and for the full layout below, so that no refusal
    // here is for lack of money or level.
    service.setBalances({.gold = 5'000'000, .gems = 5000, .level = 30});
    for (int room = 2; room <= kLastHomeRoom; ++room)
        ASSERT_EQ(sandbox::codeOf(ask(m_player, "roombuy", kHome, room, kGold)), RetCode::Ok);
    const Layout before = layout;
    const std::int64_t gold = service.balances()->gold;
    changes["tradeitem"] = list(list(kDecoration, kBuy, kGold, 1000));

    Layout huge = before;
    // The remainders by 8 and by 6 repeat after 24 rows, so 12000 rows fall on 24 places, 500 on
    // each.
    for (int row = 0; row < 12'000; ++row) huge.furniture.push_back({tileAt(row % 8, row % 6), kDecoration, 2});
    layout = huge;
    EXPECT_EQ(save(), RetCode::NotAllowed) << "one on top of another";
    layout = before;
    layout.furniture.push_back({{1, 1}, kDecoration, 2});
    EXPECT_EQ(save(), RetCode::NotAllowed) << "off the rooms";
    // The place just before the room's first row belongs to the wall and not to the floor.
    layout.furniture.push_back({tileAt(0, -1), kWindow, 1, 1, 0});
    changes["tradeitem"] = list(list(kWindow, kBuy, kGold, 1));
    EXPECT_EQ(save(), RetCode::NotAllowed) << "a window on a wall's tile";
    layout.furniture.push_back({tileAt(3, 3), 6001, 0});
    changes["tradeitem"] = list(list(6001, kBuy, kGold, 1));
    EXPECT_EQ(save(), RetCode::NotAllowed) << "a door where the room has none";
    EXPECT_EQ(service.balances()->gold, gold);

    // The most that they hold: a decoration and two windows on every free floor tile of every home room, and as many
    // pieces with keys as a player may own.
    constexpr int kMostPieces = 400, kColumns = 36, kRows = 84;
    // These hold the floor tiles of all home rooms, the tiles used by pieces other than windows,
    // and the tiles that already have windows.
    std::set<Tile> floors, taken, windows;
    for (const Row& room : m_tables.rows("room")) {
        const std::vector<int> grid = room.integers("grid");
        if (room.integer("map_type") != kHome || (room.integer("zone") != 1 && room.integer("zone") != 2)) continue;
        // A room's grid starts with its first tile and goes on with its size in both directions.
        for (int a = 0; a < grid[2]; ++a)
            for (int b = 0; b < grid[3]; ++b) floors.insert(tileAt(grid[0] + a, grid[1] + b));
    }
    // Windows are kept apart because they share a tile with other pieces. A tile with a window may
    // still take a decoration, and one with a decoration may still take windows.
    for (const Placed& piece : before.furniture) (piece.kind == 1 ? windows : taken).insert(piece.tile);
    int decorations = 0, newWindows = 0;
    // A tile with nothing on it gets three rows: one decoration and a window in each of the two
    // directions.
    for (const Tile& tile : floors) {
        if (!taken.contains(tile)) {
            layout.furniture.push_back({tile, kDecoration, 2});
            ++decorations;
        }
        if (windows.contains(tile)) continue;
        for (const int direction : {0, 1}) layout.furniture.push_back({tile, kWindow, 1, 1, direction});
        newWindows += 2;
    }
    Json::Value pieces = list();
    for (int y = 0; y < kRows && pieces.size() < kMostPieces; ++y) {
        for (int x = 0; x < kColumns && pieces.size() < kMostPieces; ++x) {
            // Pieces with keys go outside the floors, which are already full. The walk covers 36 *
            // 84 = 3024 tiles and ends as soon as 400 are found.
            const Tile tile{x, y};
            if (floors.contains(tile) || taken.contains(tile) || windows.contains(tile)) continue;
            pieces.append(list(kPiece, kBuy, kGold, 0, x, y));
            layout.furniture.push_back({tile, kPiece, cell(kPiece, "Kind")});
        }
    }
    // The pieces a player starts with count towards the limit. If 5 are owned and 400 were added,
    // the last 5 are cut from both lists. Cutting the layout at its end works only because these
    // pieces were added to it last and in the same order.
    const std::int64_t pieceCount = pieces.size() + ask(m_player, "myfitem")["data"].size();
    pieces.resize(pieces.size() - (pieceCount - kMostPieces));
    layout.furniture.resize(layout.furniture.size() - (pieceCount - kMostPieces));
    // The numbers bought are counted while the layout is filled, so what stands is exactly what is
    // paid for.
    changes["tradeitem"] = list(list(kDecoration, kBuy, kGold, decorations), list(kWindow, kBuy, kGold, newWindows));
    changes["tradefitem"] = pieces;
    const std::size_t rows = layout.furniture.size();
    ASSERT_EQ(save(), RetCode::Ok);
    // The server must return as many rows as were sent, or the size measured below would be that
    // of a smaller map.
    EXPECT_EQ(layout.furniture.size(), rows);

    const sandbox::Login visitor = signUp("Coco");
    // The reply is measured as the bytes that are sent and not as parsed data. The owner's list of
    // items is held to the same limit.
    const std::string seen = sendForBytes("initmap", list(visitor.id, kHome, m_player.id), visitor.sessionKey);
    EXPECT_LT(seen.size(), kLargestReply);
    EXPECT_LT(sendForBytes("myitem", list(m_player.id, 0), m_player.sessionKey).size(), kLargestReply);
    changes["tradefitem"] = list(list(kPiece, kBuy, kGold, 0, 0, 0));
    EXPECT_EQ(save(), RetCode::NotAllowed) << "one piece more than a player may own";
}

// A room comes with one door at each of its door places, in the first save that has the room, and only then.
TEST_F(Decoration, ARoomsDoorIsGivenOnceHoweverOftenItGoesAndComes) {
    constexpr int kDoor = 6001, kSecondRoom = 2;
    const auto isDoor = [](const Placed& piece) { return piece.kind == kind::kDoor; };
    const Placed door = *std::ranges::find_if(layout.furniture, isDoor);
    const int doors = owned(kDoor);
    for (int round = 0; round < 2; ++round) {
        std::erase_if(layout.furniture, isDoor);
        // Taking the door away and putting it back twice must not bring a new one. owned() adds up
        // both counts of the item's row, so a door counts wherever it is.
        EXPECT_EQ(save(), RetCode::Ok);
        layout.furniture.push_back(door);
        EXPECT_EQ(save(), RetCode::Ok);
    }
    EXPECT_EQ(owned(kDoor), doors);

    ASSERT_EQ(sandbox::codeOf(ask(m_player, "roombuy", kHome, kSecondRoom, kGold)), RetCode::Ok);
    const std::vector<int> grid = m_tables.get("room", "room_no", kSecondRoom).integers("grid");
    // The fifth and sixth numbers of the grid are the door's place. If it lies in the room's first
    // row, the door has direction 0, otherwise 1.
    const Placed newDoor{tileAt(grid[4], grid[5]), kDoor, kind::kDoor, 1, grid[5] == grid[1] ? 0 : 1};
    // The first round saves the new room's door without buying it, as it comes with the room. The
    // second puts the same door back, and the total may still only be one higher than before.
    for (int round = 0; round < 2; ++round) {
        layout.furniture.push_back(newDoor);
        EXPECT_EQ(save(), RetCode::Ok);
        std::erase_if(layout.furniture, [&](const Placed& piece) { return piece == newDoor; });
        EXPECT_EQ(save(), RetCode::Ok);
    }
    EXPECT_EQ(owned(kDoor), doors + 1);
}

// Floors are floor tiles on sale, each paid for before it gives experience; what is priced in hearts costs hearts.
TEST_F(Decoration, AFloorIsAFloorTileOnSaleAndPaidFor) {
    service.setBalances({.gold = 5000, .gems = 50, .hearts = 1000, .level = 1});
    // Covers every floor tile with one kind and names the gold offered for it. The loop changes
    // the layout in place, so a refused floor is undone by the reload.
    const auto layFloor = [this](int floor, std::int64_t gold) {
        for (auto& [tile, kind] : layout.floors) kind = floor;
        changes["tile_gold"] = gold;
        return save();
    };
    // A signed count, so that it can be multiplied and subtracted together with the balances.
    const int tiles = std::ssize(layout.floors);
    EXPECT_EQ(layFloor(5102, 0), RetCode::BadRequest) << "a decoration priced in hearts";
    // A hundred gold a tile are offered, so the refusal is about the kind of item and not about
    // the price.
    EXPECT_EQ(layFloor(10007, 100 * tiles), RetCode::BadRequest) << "a piece with a key";
    EXPECT_EQ(layFloor(8025, tiles * cell(8025, "Price")), RetCode::NotAllowed) << "above the player's level";
    EXPECT_EQ(layFloor(8020, 0), RetCode::NotAllowed) << "above the player's level";
    // After four refusals neither gold nor hearts are gone, and no experience was given.
    const Balances before = *service.balances();
    EXPECT_EQ(before.gold, 5000);
    EXPECT_EQ(before.hearts, 1000);
    EXPECT_EQ(before.exp, 0);

    service.setBalances({.gold = 5000, .gems = 50, .hearts = 1000, .level = cell(8020, "Level")});
    // One gold short of the full price is enough to be refused.
    EXPECT_EQ(layFloor(8020, tiles * cell(8020, "Price") - 1), RetCode::NotAllowed) << "paid too little";
    EXPECT_EQ(layFloor(8020, tiles * cell(8020, "Price")), RetCode::Ok);
    EXPECT_EQ(service.balances()->gold, 5000 - tiles * cell(8020, "Price"));
    EXPECT_EQ(service.balances()->exp, tiles * cell(8020, "EXP"));

    constexpr int kHeartFloor = 8040;
    // Without a price in hearts the balance below would be -1 and the test would say nothing about
    // hearts.
    ASSERT_GT(cell(kHeartFloor, "Price_heart"), 0);
    service.setBalances({.gold = 5000,
                         .gems = 50,
                         .hearts = tiles * cell(kHeartFloor, "Price_heart") - 1,
                         .level = cell(8020, "Level")});
    EXPECT_EQ(layFloor(kHeartFloor, 0), RetCode::NotEnoughHearts);
    // The balances left out go back to their defaults, so the experience from the floor laid
    // before is gone. The check at the end sees only what this floor gives.
    service.setBalances({.gold = 5000, .gems = 50, .hearts = 1000, .level = cell(8020, "Level")});
    EXPECT_EQ(layFloor(kHeartFloor, 0), RetCode::Ok);
    EXPECT_EQ(service.balances()->hearts, 1000 - tiles * cell(kHeartFloor, "Price_heart"));
    EXPECT_EQ(service.balances()->gold, 5000);
    EXPECT_EQ(service.balances()->exp, tiles * cell(kHeartFloor, "EXP"));
}

TEST_F(Decoration, APieceIsSoldOnlyFromStorageAndOnlyOnce) {
    changes["tradefitem"] = list(list(10007, kBuy, kGold, 0, kFreeTile.x, kFreeTile.y));
    EXPECT_EQ(save(), RetCode::Ok);
    const Json::Value key = lastPiece()[0];
    // Notes the sale anew at each call, as the save before it has emptied the changes.
    const auto sell = [&] {
        changes["tradefitem"] = list(list(10007, kSell, 0, key, 0, 0));
        return save();
    };
    EXPECT_EQ(sell(), RetCode::NotAllowed);
    // The piece is taken into storage in a save of its own, and only then can it be sold.
    changes["movefitem"] = list(list(key, kPutBack, 0, 0));
    EXPECT_EQ(save(), RetCode::Ok);
    EXPECT_EQ(sell(), RetCode::Ok);
    EXPECT_EQ(sell(), RetCode::NotOwned);
    // Bought once and sold once: the refused first sale and the repeated last one bring no gold.
    EXPECT_EQ(spent(), cell(10007, "Price") - cell(10007, "Sell"));
}

TEST_F(Decoration, ASaveOfMoreRowsThanAnyPlayerCouldSendIsRefused) {
    const Json::Value piece = ask(m_player, "myitem", 0)["data"]["fitem"][0];
    ASSERT_EQ(piece[2].asString(), std::to_string(kHome));
    // Moves the piece to the tile where it already stands, so that a row changes nothing and only
    // the number of rows matters.
    const Json::Value stay = list(piece[0], 3, piece[4], piece[5]);
    Json::Value moves(Json::arrayValue);
    for (int row = 0; row < 1200; ++row) moves.append(stay);
    changes["movefitem"] = moves;
    EXPECT_EQ(save(), RetCode::Ok) << "three moves of each of 400 pieces";
    // One row more makes 1201, and the whole save is refused.
    moves.append(stay);
    changes["movefitem"] = moves;
    EXPECT_EQ(save(), RetCode::BadRequest);
    Json::Value trades(Json::arrayValue);
    // The comparison includes 1200, so this too makes 1201 rows. Each buys nothing, which rules
    // out the price as the reason for the refusal.
    for (int row = 0; row <= 1200; ++row) trades.append(list(5001, kBuy, kGold, 0));
    changes["tradeitem"] = trades;
    EXPECT_EQ(save(), RetCode::BadRequest);
    EXPECT_EQ(spent(), 0);
}

TEST_F(Decoration, ARewardNeedsItsWholeSetAndAnUpgradeItsMaterials) {
    // The pieces of the set are bought with gems, so no gold is given.
    service.setBalances({.gems = 500, .level = 20});
    const std::vector<int> set = m_tables.get("Furniture_set", "SetNum", 1).integers("Furniture");
    for (const int item : set) {
        // Asked before each purchase, so the reward is refused for every incomplete set, from no
        // piece at all to all but one.
        EXPECT_EQ(sandbox::codeOf(ask(m_player, "setreward", 1)), RetCode::NotOwned);
        changes["tradefitem"] = list(list(item, kBuy, 2, 0, kFreeTile.x, kFreeTile.y));
        ASSERT_EQ(save(), RetCode::Ok);
    }
    EXPECT_EQ(sandbox::codeOf(ask(m_player, "setreward", 1)), RetCode::Ok);
    EXPECT_EQ(sandbox::codeOf(ask(m_player, "setreward", 1)), RetCode::AlreadyDone);
    // The piece is owned, so what is missing is the material for the upgrade.
    EXPECT_EQ(sandbox::codeOf(ask(m_player, "fitemlevelup", lastPiece()[0])), RetCode::NotEnoughItems);
}

}  // namespace
}  // namespace server
