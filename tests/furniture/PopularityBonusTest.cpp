/*
 * Checks the popularity bonus: reading its table, adding up to its maximum, the drop rate and the
 * panel that shows it. readTable() writes the text into the GameData table, sets the player's
 * level and lets DecoPop::init() parse it into ZamGameData's m_popBonusTables. The static DecoPop
 * queries then pick their value from there by level. DecoPopBonus and its panel are both set up
 * with the same DecoPop.
 */
#include "game/core/cZamPlistManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/furniture/deco/DecoPopBonus.h"
#include "game/furniture/deco/DecoPopBonusUI.h"
#include "tests/support/MapFixture.h"

using testing::ElementsAre;

namespace {

using namespace sandbox;

class PopularityBonus : public MapFixture {
protected:
    // The bonus table as the tuning values hold it, and the player at a level.
    void readTable(const std::string& text, int level) {
        // The first row lacks the key, so the reader has to search the rows for PopBonusMax and
        // not take the first.
        cZamPlistManager::GetInstance()->setTable(Table::GameData, {{{"other", "1"}}, {{"PopBonusMax", text}}});
        // Emptied first, so that entry 0 is the one parsed from this text and not one left from an
        // earlier call.
        player.m_popBonusTables.clear();
        player.setM_level(level);
        popularity->init();
    }

    ZamGameData& player = *ZamGameData::sharedData();
    Ref<DecoPop> popularity = makeRef<DecoPop>();
};

TEST_F(PopularityBonus, TheTableHoldsTheMaximumAndTheRewardOfEachLevel) {
    // The quoted word divides the text into two lists. Level 2 is used as an index from 0, which
    // gives a maximum of 10 and a reward of 200.
    readTable(R"(0,5,10,20"word"0,100,200,400)", 2);
    ASSERT_EQ(player.m_popBonusTables.size(), 1u);
    EXPECT_THAT(player.m_popBonusTables[0],
                ElementsAre(ElementsAre("0", "5", "10", "20"), ElementsAre("0", "100", "200", "400")));
    EXPECT_EQ(DecoPop::getPopBonusMax(), 10);
    EXPECT_EQ(DecoPop::getRewardByPopPoint(), 200);
    // Level 9 lies past the four entries, and the answer is 0 rather than a read beyond the list.
    player.setM_level(9);
    EXPECT_EQ(DecoPop::getPopBonusMax(), 0);

    // A comma after the closing quote starts the second list with an empty text.
    readTable(R"(1,2"x",3)", 1);
    EXPECT_THAT(player.m_popBonusTables[0], ElementsAre(ElementsAre("1", "2"), ElementsAre("", "3")));

    cZamPlistManager::GetInstance()->setTable(Table::GameData, {{{"other", "1"}}});
    player.m_popBonusTables.clear();
    // A table without the key is not an error: init still succeeds, and the maximum is 0.
    EXPECT_TRUE(popularity->init());
    EXPECT_TRUE(player.m_popBonusTables.empty());
    EXPECT_EQ(DecoPop::getPopBonusMax(), 0);
}

TEST_F(PopularityBonus, TheBonusStopsAtItsMaximumAndIsThenFull) {
    readTable(R"(0,10"w"0,100)", 1);
    const Ref<DecoPopBonus> bonus = makeRef<DecoPopBonus>();
    bonus->init(popularity);
    bonus->addBonus(8);
    EXPECT_EQ(bonus->getBonus(), 8);
    EXPECT_FALSE(player.m_bPopBonusReady);
    // 8 + 3 would be 11; the bonus is held at 10, and reaching the maximum sets the ready flag on
    // the player.
    bonus->addBonus(3);
    EXPECT_EQ(bonus->getBonus(), 10);
    EXPECT_TRUE(player.m_bPopBonusReady);
    bonus->resetBonus();
    EXPECT_EQ(bonus->getBonus(), 0);
    EXPECT_FALSE(player.m_bPopBonusReady);
}

TEST_F(PopularityBonus, DropsComeFasterAsTheRoomsFillWithDecoration) {
    // The pairs sit on both sides of the steps at 25, 50 and 75 percent: 24 still gives 0 and 25
    // gives 50. From 100 on the rate stays at 300.
    const std::pair<int, int> cases[] = {{0, 0},    {24, 0},   {25, 50},   {49, 50},  {50, 100},
                                         {75, 200}, {99, 200}, {100, 300}, {180, 300}};
    for (const auto& [percent, rate] : cases) EXPECT_EQ(DecoPop::dropRateAt(percent), rate) << percent;
    player.setM_level(0);
    readTable("", 0);
    // With no table and level 0 there is no maximum to measure against, and the percentage has to
    // come out as 0.
    EXPECT_EQ(popularity->getPopPointPercent(), 0);
}

TEST_F(PopularityBonus, ATapWhileTheBonusIsShortShowsTheCountForTwoSeconds) {
    readTable(R"(0,10"w"0,100)", 1);
    const Ref<DecoPopBonusUI> panel = makeRef<DecoPopBonusUI>();
    panel->initVariable(popularity);
    // The panel has to be in the running scene for its time to pass in runSeconds.
    layer->addChild(panel);
    panel->onBonusBox();
    EXPECT_TRUE(panel->isCountShown());
    runSeconds(1.5f);
    EXPECT_TRUE(panel->isCountShown());
    // This makes 2.5 seconds since the tap, past the two for which the count stays.
    runSeconds(1);
    EXPECT_FALSE(panel->isCountShown());

    panel->makeAndShowBonusBox();
    EXPECT_NE(panel->getBonusBox(), nullptr);
    panel->removeBonusBox();
    EXPECT_EQ(panel->getBonusBox(), nullptr);
}

TEST_F(PopularityBonus, TheTilesAroundAPiece) {
    // Rows are staggered. From the even row 6 the neighbours above and below lie at x - 1 and x,
    // so 3 and 4; from the odd row 5 they lie at x and x + 1, so 4 and 5. The vectors are compared
    // in order: the row above first, and the left tile before the right.
    for (const auto& [tile, around] :
         {std::pair{TilePos{4, 6}, std::vector<TilePos>{{3, 5}, {4, 5}, {3, 7}, {4, 7}}},
          std::pair{TilePos{4, 5}, std::vector<TilePos>{{4, 4}, {5, 4}, {4, 6}, {5, 6}}}}) {
        Furniture* plant = add(piece(kPlant, cell(2, 2)));
        plant->moveByTile(tile, false, false);
        EXPECT_EQ(DecoPopPoint::getArroundPoints(*plant), around);
    }
}

}  // namespace
