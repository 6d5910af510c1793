/*
 * Checks the upgrade popup in its two uses: offered on the stage, where at most one is visible and
 * it leaves by itself, and created directly, where the caller holds it and the stage does not know
 * it.
 */
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/furniture/shop/PopupUpgradeNpcFur.h"
#include "tests/support/BakedTables.h"
#include "tests/ui/Stage.h"

using UpgradeOffer = Stage;

TEST_F(UpgradeOffer, OneShowsAtATimeAndGoesByItself) {
    sandbox::loadTables();
    sandbox::installPatched({"/Icon_Resources/Icon_Furniture"});
    InvenFurnitureInfo oven(1, 10007, 1, 0);
    InvenNpcInfo clerk{.key = 31, .name = {}, .data = NpcManager::getInstance()->getItemByNpcID(31)};
    PopupUpgradeNpcFur::offer({});
    EXPECT_EQ(PopupUpgradeNpcFur::shown(), nullptr);

    PopupUpgradeNpcFur::offer({&oven});
    PopupUpgradeNpcFur::offerClerk({&clerk});
    // At 7.5 seconds one popup is up although two were offered, and the game state is still Play;
    // one second later it is gone and no other has followed.
    sandbox::runSeconds(7.5f);
    sandbox::shot("upgrade-offer");
    EXPECT_EQ(allVisible<PopupUpgradeNpcFur>().size(), 1u);
    EXPECT_EQ(state(), GAME_POPUP_STATE::Play);
    sandbox::runSeconds(1);
    EXPECT_EQ(PopupUpgradeNpcFur::shown(), nullptr);
}

TEST_F(UpgradeOffer, ASeparateOfferIsLeftToItsCreator) {
    sandbox::loadTables();
    InvenFurnitureInfo oven(1, 10007, 1, 0);
    EXPECT_EQ(PopupUpgradeNpcFur::create(std::vector<InvenFurnitureInfo*>{}), nullptr);
    const Ref<PopupUpgradeNpcFur> offer = PopupUpgradeNpcFur::create({&oven});
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_EQ(PopupUpgradeNpcFur::shown(), nullptr);
    // Disabling empties the popup even though it never had a parent.
    offer->disable();
    EXPECT_TRUE(offer->getChildren().empty());
}
