#include <gmock/gmock.h>

#include "server/features/Layout.h"
#include "tests/support/ServerClient.h"

namespace server {
namespace {

constexpr int kHome = 1, kBuy = 1, kSell = 2, kGold = 1, kFree = 3, kPutBack = 2;
constexpr Tile kFreeTile{17, 35};

class Decoration : public testing::Test, protected sandbox::ServerClient {
protected:
    void SetUp() override {
        service.setBalances({.gold = 5000, .gems = 50, .level = 10});
        reload();
    }

    void reload() {
        const Json::Value data = ask(m_player, "initmap", kHome, "0")["data"];
        layout = Layout::parse(data["fmap"].asString(), data["tmap"].asString());
        changes = Json::Value();
        changes["tile_gold"] = changes["tile_cash"] = 0;
    }

    // A refused save leaves the server's layout as it was, and so does the reload.
    RetCode save() {
        changes["fmap"] = layout.furnitureText();
        changes["tmap"] = layout.floorText();
        const RetCode code = sandbox::codeOf(ask(m_player, "itemdp", kHome, changes));
        reload();
        return code;
    }

    Json::Value lastPiece() {
        const Json::Value rows = ask(m_player, "myitem", 0)["data"]["fitem"];
        return rows[rows.size() - 1];
    }
    std::int64_t spent() { return 5000 - service.balances()->gold; }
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
    const auto repaper = [this] {
        for (Placed& piece : layout.furniture)
            if (piece.kind == kind::kWall) piece.objectNum = 7015;
    };

    layout.furniture.push_back({kFreeTile, 5004, 2});
    changes["tradeitem"] = list(list(5004, kBuy, kFree, 1));
    EXPECT_EQ(save(), RetCode::NotOwned);
    repaintFloor();
    changes["tile_gold"] = 47 * cell(8020, "Price");
    EXPECT_EQ(save(), RetCode::NotAllowed);
    repaper();
    changes["tradeitem"] = list(list(7015, kBuy, kGold, 13));
    EXPECT_EQ(save(), RetCode::NotOwned);
    changes["tradeitem"] = list(list(5001, kSell, 0, 1));
    EXPECT_EQ(save(), RetCode::NotOwned);
    changes["tradeitem"] = list(list(5004, kBuy, kGold, 100));
    EXPECT_EQ(save(), RetCode::NotEnoughGold);
    EXPECT_EQ(spent(), 0);

    layout.furniture.push_back({kFreeTile, 5004, 2});
    repaintFloor();
    repaper();
    changes["tradeitem"] = list(list(5004, kBuy, kGold, 1), list(7015, kBuy, kGold, 14));
    changes["tile_gold"] = 48 * cell(8020, "Price");
    const Layout saved = layout;
    EXPECT_EQ(save(), RetCode::Ok);
    EXPECT_EQ(spent(), cell(5004, "Price") + 14 * cell(7015, "Price") + 48 * cell(8020, "Price"));
    EXPECT_EQ(layout.furniture, saved.furniture);
    EXPECT_EQ(layout.floors, saved.floors);
}

TEST_F(Decoration, APieceIsSoldOnlyFromStorageAndOnlyOnce) {
    changes["tradefitem"] = list(list(10007, kBuy, kGold, 0, kFreeTile.x, kFreeTile.y));
    EXPECT_EQ(save(), RetCode::Ok);
    const Json::Value key = lastPiece()[0];
    const auto sell = [&] {
        changes["tradefitem"] = list(list(10007, kSell, 0, key, 0, 0));
        return save();
    };
    EXPECT_EQ(sell(), RetCode::NotAllowed);
    changes["movefitem"] = list(list(key, kPutBack, 0, 0));
    EXPECT_EQ(save(), RetCode::Ok);
    EXPECT_EQ(sell(), RetCode::Ok);
    EXPECT_EQ(sell(), RetCode::NotOwned);
    EXPECT_EQ(spent(), cell(10007, "Price") - cell(10007, "Sell"));
}

TEST_F(Decoration, ARewardNeedsItsWholeSetAndAnUpgradeItsMaterials) {
    service.setBalances({.gems = 500, .level = 20});
    const std::vector<int> set = m_tables.get("Furniture_set", "SetNum", 1).integers("Furniture");
    for (const int item : set) {
        EXPECT_EQ(sandbox::codeOf(ask(m_player, "setreward", 1)), RetCode::NotOwned);
        changes["tradefitem"] = list(list(item, kBuy, 2, 0, kFreeTile.x, kFreeTile.y));
        ASSERT_EQ(save(), RetCode::Ok);
    }
    EXPECT_EQ(sandbox::codeOf(ask(m_player, "setreward", 1)), RetCode::Ok);
    EXPECT_EQ(sandbox::codeOf(ask(m_player, "setreward", 1)), RetCode::AlreadyDone);
    EXPECT_EQ(sandbox::codeOf(ask(m_player, "fitemlevelup", lastPiece()[0])), RetCode::NotEnoughItems);
}

}  // namespace
}  // namespace server
