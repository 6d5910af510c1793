/*
 * Checks the decisions behind the furniture upgrade screens: which step a piece's card offers,
 * which state a set is in, which set paging leads to, and how large the shop is at a level. The
 * fixture writes small furniture, set and material tables and puts the player at level 20. Tests
 * then add pieces, materials and rewards to the singleton inventories and ask again after each
 * addition, so the steps within a test build on one another.
 */
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/furniture/SpecialFurInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/shop/FurnitureUpgrade.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"

#include <gtest/gtest.h>

using namespace furniture_upgrade;

namespace {

/// Piece 3 is upgraded from 2 and that from 1; each has three levels. Set n rewards piece 10 + n, of level 10 x n.
class FurnitureSets : public testing::Test {
protected:
    FurnitureSets() {
        PlistTable pieces, sets, materials;
        for (int id = 1; id <= 6; ++id) {
            // Grade and OriFurniture are both id - 1 for the first three pieces, which gives the
            // chain 1, 2, 3. Pieces 4 to 6 get 0 and stand alone.
            pieces.push_back({{"ObjectNum", text(id)},
                              {"Kind", "5"},
                              {"IcMaxFurnitureNum", "3"},
                              {"mtrl", "1,2,3"},
                              {"Grade", text(id <= 3 ? id - 1 : 0)},
                              {"OriFurniture", text(id <= 3 ? id - 1 : 0)}});
        }
        for (int n = 1; n <= 3; ++n) {
            pieces.push_back({{"ObjectNum", text(10 + n)}, {"Level", text(10 * n)}});
            sets.push_back({{"SetNum", text(n)}, {"Furniture", "1,2,3,4,5,6"}, {"RewardFurniture", text(10 + n)}});
            materials.push_back({{"mtrlNum", text(n)}});
        }
        cZamPlistManager::GetInstance()->setTable(Table::Furnitures, pieces);
        cZamPlistManager::GetInstance()->setTable(Table::FurnitureSet, sets);
        cZamPlistManager::GetInstance()->setTable(Table::Mtrl, materials);
        // Level 20 reaches the rewards of sets 1 and 2, of levels 10 and 20, but not that of set
        // 3, of level 30, which is thus the locked one.
        ZamGameData::sharedData()->setM_level(20);
    }

    static std::string text(int number) { return std::to_string(number); }
    // The key is made from id and level, so own(6, 2) and own(6, 3) go in under the keys 62 and 63
    // and do not reuse one key.
    static void own(int id, int level) { FurnitureInven::getInstance()->set(true, 10 * id + level, id, level, 1); }
    static const FurnitureSetData& set(int number) { return *FurnitureSetManager::getInstance()->getItemByID(number); }
    // The plan names the piece to act on, which may be an earlier one in the chain than the piece
    // whose card was asked for.
    static std::pair<FurCardAction, int> card(int id) {
        const CardPlan plan = planCard(*FurnituresManager::getInstance()->getItemByID(id));
        return {plan.action, plan.piece->ObjectNum};
    }
};

}  // namespace

TEST_F(FurnitureSets, ACardLeadsAlongTheChainToTheNextStep) {
    using enum FurCardAction;
    EXPECT_EQ(card(3), std::pair(Buy, 1));
    own(1, 1);
    // Piece 1 is owned but only at level 1 of 3, so the card of piece 3 sends the player to raise
    // it first.
    EXPECT_EQ(card(3), std::pair(OpenSourceSet, 1));
    MtrlInven::getInstance()->set(1, 1);
    MtrlInven::getInstance()->set(3, 1);
    // Materials 1 and 3 are there and 2 is missing; a single gap is enough to ask for materials.
    EXPECT_EQ(card(1), std::pair(BuyMaterials, 1));
    MtrlInven::getInstance()->set(2, 1);
    EXPECT_EQ(card(1), std::pair(Upgrade, 1));
    own(1, 3);
    EXPECT_EQ(card(1), std::pair(Complete, 1));
    // With piece 1 at its top level, the card of piece 3 offers piece 3 itself, although piece 2
    // is not owned.
    EXPECT_EQ(card(3), std::pair(Buy, 3));
}

TEST_F(FurnitureSets, ASetGoesFromInProgressToRewarded) {
    EXPECT_EQ(stateOf(set(3)), SetCardState::Locked);
    for (int id = 1; id <= 5; ++id) own(id, 3);
    // Piece 6 is one level short, which keeps the set unfinished; whether it can be upgraded then
    // depends on the materials alone.
    own(6, 2);
    EXPECT_EQ(stateOf(set(1)), SetCardState::InProgress);
    for (int material = 1; material <= 3; ++material) MtrlInven::getInstance()->set(material, 1);
    EXPECT_EQ(stateOf(set(1)), SetCardState::CanUpgrade);
    own(6, 3);
    EXPECT_EQ(stateOf(set(1)), SetCardState::RewardReady);
    SpecialFurInven::getInstance()->add(1);
    EXPECT_EQ(stateOf(set(1)), SetCardState::Rewarded);
}

TEST_F(FurnitureSets, PagingWrapsAndSkipsLockedAndRewardedSets) {
    // Forward from set 2 comes the locked set 3, which is skipped, and the search wraps to set 1.
    // Backward from set 1 it wraps to 3, skips it and stops at 2.
    EXPECT_EQ(neighbourSet(set(2), 1), &set(1));
    EXPECT_EQ(neighbourSet(set(1), -1), &set(2));
    SpecialFurInven::getInstance()->add(1);
    // Set 3 is locked and set 1 now rewarded, so the search comes round to the set it began from
    // rather than to nothing.
    EXPECT_EQ(neighbourSet(set(2), 1), &set(2));
}

TEST(ShopExtension, SizesComeFromTheTableAndOneMorePastIt) {
    EXPECT_EQ(UIDecoShopNew::getShopSizeWithShopLevel(1), 0);  // no table
    cZamPlistManager::GetInstance()->setTable(
        Table::ShopExtend,
        {{{"ShopLevel", "1"}, {"X", "20"}}, {{"ShopLevel", "1"}, {"X", "21"}}, {{"ShopLevel", "3"}, {"X", "24"}}});
    // Of the two rows for level 1 the later one counts, giving 21. Level 0 has no row and gives 0,
    // and level 9 lies past the last row, so it gets 24 + 1 = 25.
    for (const auto& [level, size] : {std::pair(0, 0), {1, 21}, {3, 24}, {9, 25}}) {
        EXPECT_EQ(UIDecoShopNew::getShopSizeWithShopLevel(level), size) << level;
    }
}
