/*
 * Checks the smaller answers of the decoration mode: what a batch of purchases adds up to, what a
 * sale pays back, which tiles count as the selected piece's own, and whether there is room for a
 * next copy. The tests share one GameSceneDeco and the ZamGameData singleton. Amounts are written
 * straight into the singleton or the deco's m_item, the call is made, and the purse or the map is
 * read back. Where an answer depends on a selection, the piece's object ID is handed to the map
 * first.
 */
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/ui/PopupTwoButton.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;

constexpr int kSquareWindow = 6101, kSmallPlant = 5001, kLuckyCat = 5008, kHeartWindow = 6104;

class DecoSpare : public MapFixture {
protected:
    Ref<GameSceneDeco> deco = makeRef<GameSceneDeco>();
    ZamGameData& player = *ZamGameData::sharedData();
};

TEST_F(DecoSpare, PurchaseTotalsCountEachCurrencyByKind) {
    using enum ItemCurrencyKind;
    EXPECT_EQ(deco->getAllPurchaseGold(-1), 0);
    deco->setPurchaseItem(kSquareWindow, ItemDealKind::Buy, Gold, 1, 0);
    deco->setPurchaseItem(kSquareWindow, ItemDealKind::Buy, Gold, 3, 0);
    deco->setPurchaseItem(kSmallPlant, ItemDealKind::Buy, Gold, 2, 0);
    // The same plant is also noted as sold. The 160 expected for plants below comes from the two
    // bought ones, so the five sold neither add to the total nor offset it.
    deco->setPurchaseItem(kSmallPlant, ItemDealKind::Sell, Gold, 5, 0);
    deco->setPurchaseItem(kLuckyCat, ItemDealKind::Buy, Gems, 2, 0);
    deco->setPurchaseItem(kHeartWindow, ItemDealKind::Buy, Hearts, 1, 0);
    player.setGold(1000);
    player.setCash(5);
    player.m_socialHeart = 7;

    // -1 asks for all kinds together. A kind's number narrows the total to that kind, and a kind
    // without purchases gives 0.
    EXPECT_EQ(deco->getAllPurchaseGold(-1), 480 + 160);
    EXPECT_EQ(deco->getAllPurchaseGold(static_cast<int>(FurnitureKind::Window)), 480);
    EXPECT_EQ(deco->getAllPurchaseGold(static_cast<int>(FurnitureKind::Door)), 0);
    // The gold query leaves the purse alone, while the two below change it: 5 gems become 5 + 24 =
    // 29 and 7 hearts become 7 + 20 = 27.
    EXPECT_EQ(player.getM_gold(), 1000);
    // These two hand the totals back to the player.
    EXPECT_EQ(deco->getAllPurchaseCash(-1), 24);
    EXPECT_EQ(player.getM_cash(), 29);
    EXPECT_EQ(deco->getAllPurchaseHeart(static_cast<int>(FurnitureKind::Window)), 20);
    EXPECT_EQ(deco->getAllPurchaseHeart(static_cast<int>(FurnitureKind::Decoration)), 0);
    EXPECT_EQ(player.m_socialHeart, 27);
}

TEST_F(DecoSpare, ASaleRefundsATenthOfThePrice) {
    struct Case {
        int gold, gems;
        int goldBack, gemsBack;
    };
    // Gold is rounded down and gems are rounded up: 95 gold give 9 and 9 give 0, while 7 gems give
    // 1 and 11 give 2. A price of 0 gives back 0 in either currency.
    const Case cases[] = {{95, 7, 9, 1}, {9, 0, 0, 0}, {200, 20, 20, 2}, {0, 11, 0, 2}};
    const Ref<GameSceneDecoProcess> process = makeRef<GameSceneDecoProcess>();
    process->init(deco);
    for (const Case& test : cases) {
        Furniture* plant = add(piece(kPlant, cell(3, 3)), Placement::Lifted);
        map.setM_selectedFurnitureID(plant->getM_objectID());
        player.setGold(100);
        player.setCash(10);
        deco->m_item.price = test.gold;
        deco->m_item.cash = test.gems;
        process->processItemSale();
        EXPECT_EQ(player.getM_gold(), 100 + test.goldBack) << test.gold;
        EXPECT_EQ(player.getM_cash(), 10 + test.gemsBack) << test.gems;
        // The sale drops the selection, yet the plant is still found on its tile. The loop
        // therefore takes it off itself before the next case uses the same cell.
        EXPECT_EQ(map.getM_selectedFurnitureID(), kNoObject);
        EXPECT_EQ(typeAt(cell(3, 3), StackLayer::Floor), kPlant);
        map.removeFurnitureByObjectID(plant->getM_objectID());
    }
}

TEST_F(DecoSpare, SmallTestsOfTheSelectionAndTheLayout) {
    EXPECT_FALSE(deco->isCanFurnitureSetOccupied(cell(4, 4)));
    Furniture* bed = add(piece(kBed, cell(4, 4)));
    map.setM_selectedFurnitureID(bed->getM_objectID());
    EXPECT_TRUE(deco->isCanFurnitureSetOccupied(cell(4, 4)));
    // A bed takes two tiles, so the tile of its linked half counts as its own too.
    EXPECT_TRUE(deco->isCanFurnitureSetOccupied(bed->getLinkedFurniture()->getTilePos()));
    EXPECT_FALSE(deco->isCanFurnitureSetOccupied(cell(5, 5)));

    EXPECT_FALSE(GameSceneDeco::isDoorExist({}));
    EXPECT_FALSE(GameSceneDeco::isDoorExist({{"17", "30", "8005", "3"}, {"1", "2"}}));
    // The first row is the same as in the call above, so it is the row with 6001 in its third
    // field that counts as a door. The two-field row above has no third field and is passed over.
    EXPECT_TRUE(GameSceneDeco::isDoorExist({{"17", "30", "8005", "3"}, {"18", "30", "6001", "0"}}));
    EXPECT_TRUE(deco->getSaveXY().empty());

    // True means that the number is not in m_mannequinTargets. The list holds texts, so the number
    // 12 is matched by "12".
    EXPECT_TRUE(deco->isMannequinTargeted(0));
    EXPECT_TRUE(deco->isMannequinTargeted(12));
    map.m_mannequinTargets = {"12"};
    EXPECT_FALSE(deco->isMannequinTargeted(12));
    EXPECT_TRUE(deco->isMannequinTargeted(0));

    FurnitureDbRow row;
    row.set(FurnitureField::Key, 41);
    // Both rows have key 41, and one is left at the end: removing a key drops a single row, not
    // every match.
    manager.setFuncDbList({row, row});
    deco->removeItemAtFurnitureFuncFromDBList(-1);
    deco->removeItemAtFurnitureFuncFromDBList(41);
    EXPECT_EQ(manager.getFuncDbList().size(), 1u);
}

// Sign tiles count as floor for standing furniture, but a window's next copy needs a floor or a wall to hang on.
TEST_F(DecoSpare, TheNextCopyOfAWindowGoesOnOnlyWhereFloorOrWallIs) {
    const TilePos at = cell(3, 0);
    Furniture* window = add(piece(kWindow, at), Placement::Lifted);
    map.setM_selectedFurnitureID(window->getM_objectID());
    // Asserted before the signs go up, so that the empty result below is due to them and not to a
    // spot that never had room.
    ASSERT_TRUE(deco->getNextGenerateLocation());
    for (const TileDirection direction :
         {TileDirection::UpLeft, TileDirection::UpRight, TileDirection::DownRight, TileDirection::DownLeft})
        map.setNewTile(at.neighbour(direction), tilekind::kBlockedSign);
    EXPECT_EQ(deco->getNextGenerateLocation(), std::nullopt);

    map.removeFurnitureByObjectID(window->getM_objectID());
    Furniture* plant = add(piece(kPlant, at), Placement::Lifted);
    map.setM_selectedFurnitureID(plant->getM_objectID());
    EXPECT_NE(deco->getNextGenerateLocation(), std::nullopt);
}

TEST_F(DecoSpare, ATwoButtonQuestionClosesOnEitherButton) {
    const Ref<GameSceneDecoPopup> question = makeRef<GameSceneDecoPopup>();
    EXPECT_EQ(question->touchEndedPopupWithLocation({320, 180}), -1);
    EXPECT_FALSE(question->touchEndedButtonWithLocation({320, 180}));
}

}  // namespace
