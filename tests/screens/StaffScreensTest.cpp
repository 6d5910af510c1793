// The rules behind the task, staff, achievement and intruder screens. The journeys play the screens themselves.
#include <gtest/gtest.h>

#include <deque>

#include "game/core/cZamPlistManager.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/shop/ShopClassManager.h"
#include "game/data/staff/NpcData.h"
#include "game/screens/family/PopupIntruder.h"
#include "game/screens/quest/PopupAchievementDP.h"
#include "game/screens/quest/PopupTask.h"
#include "game/screens/quest/UITaskDP.h"
#include "game/screens/staff/PopupWorkLevelUp.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/screens/staff/UIEmployeesDP.h"
#include "game/screens/staff/ZGameData.h"
#include "game/ui/cUICustomScroll.h"
#include "tests/support/BakedTables.h"
#include "tests/ui/Stage.h"

namespace {

// The rule reads as minutes in a step, gems for a step and the least price. A begun step is
// charged whole, so 1801 seconds at {10, 1, 3} make four steps and cost 4, while 601 make two and
// are raised to the least price of 3. A step of zero minutes cannot divide the time and gives the
// least price alone.
TEST(TaskScreens, FinishingCostsGemsForEachStepBegun) {
    const std::tuple<int, std::array<int, 3>, int> cases[] = {
        {0, {10, 1, 3}, 3}, {601, {10, 1, 3}, 3}, {1800, {10, 2, 3}, 6}, {1801, {10, 1, 3}, 4}, {5000, {0, 1, 2}, 2}};
    for (const auto& [seconds, rule, price] : cases)
        EXPECT_EQ(PopupTask::priceToFinish(seconds, rule), price) << seconds;
}

// The remainder is dropped, not rounded: 3599 seconds are still 59 minutes, and the unit changes
// exactly at 60 and at 3600.
TEST(TaskScreens, TimesAreWrittenInTheirLargestUnit) {
    const std::pair<int, const char*> durations[] = {{59, "59秒"}, {60, "1分"}, {3599, "59分"}, {3600, "1小時"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(UITaskDP::durationText(seconds), text);
    EXPECT_EQ(PopupTask::timeText(3661), "01:01:01");
    // The hours wrap at a day: 90,000 seconds are 25 hours and are written as 01.
    EXPECT_EQ(PopupTask::timeText(90'000), "01:00:00");
}

// Remainders 0 and 1 give nothing, 2 gives 10, 3 gives 15 and 4 gives 20; so 43 in category 4
// leaves 3 and earns 15. A category of zero or below has no usable remainder and must give 0
// rather than divide.
TEST(TaskScreens, TheBubbleTellsOfAClerksFormByItsIdModuloItsCategory) {
    const std::tuple<int, eNPC_CATEGORY, int> cases[] = {{31, 3, 0},    {32, 3, 10}, {42, 4, 10}, {43, 4, 15},
                                                         {44, 5, 20},   {33, 3, 0},  {23, 2, 0},  {12, 1, 0},
                                                         {112, 11, 10}, {15, 0, 0},  {15, -1, 0}};
    for (const auto& [npcId, category, bonus] : cases)
        EXPECT_EQ(UITaskDP::formBonus(npcId, category), bonus) << npcId << ' ' << category;
}

// The percentage is cut down, so 999 of 1000 stays at 99. It is held between 0 and 100, a target
// of zero counts as reached, and progress may exceed 32 bits.
TEST(Achievements, OnlyAReachedTargetIsAHundredPercent) {
    const std::tuple<std::int64_t, int, int> cases[] = {
        {45'300, 100'000, 45}, {999, 1000, 99}, {5'000'000'000, 10, 100}, {0, 0, 100}, {-3, 10, 0}};
    for (const auto& [progress, target, percent] : cases)
        EXPECT_EQ(PopupAchievementDP::percentOf(progress, target), percent);
}

TEST(IntruderGame, AChanceThatTheRuleLeavesOutKeepsItsDefault) {
    // Values are matched by position: an empty place keeps the default of that place, a written 0
    // replaces it, and a fourth value is ignored.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"", {48, 48, 4}}, {"60", {60, 48, 4}}, {"10,,0", {10, 48, 0}}, {"50,30,15,5", {50, 30, 15}}};
    for (const auto& [rule, chances] : cases) EXPECT_EQ(PopupIntruder::parseChances(rule), chances) << rule;
}

TEST(StaffLevelUp, TakesThreeOwnedMaterialsAndOffersOnlyTheMissing) {
    sandbox::loadTables();
    // The expected lists need 101 and 102 to be owned and 103 to 105 not to be. Only one piece of
    // 101 is added, yet the record naming it twice is ready, as each place is checked by itself.
    CatMtrlInven::getInstance()->add(101, 1);
    CatMtrlInven::getInstance()->add(102, 150);
    struct Case {
        MaterialIds materials;
        bool ready;
        std::vector<int> missing;
    };
    const Case cases[] = {
        {{101, 102, 101}, true, {}},    {{101, 103, 102}, false, {103}}, {{104, 103, 105}, false, {104, 103, 105}},
        {{101, 102, kNoId}, false, {}},  // a record naming two never levels up, and there is nothing to buy
        {{101, 102, 9999}, false, {}},   // nor one naming a material that the catalogue lacks
    };
    for (const auto& [materials, ready, missing] : cases) {
        const UIEmployees::LevelUpNeeds needs = UIEmployees::levelUpNeeds(NpcData{.mtrl = materials});
        std::vector<int> ids;
        // The missing materials come as catalogue records in the order of the clerk's places, so
        // their ids are compared in that order.
        for (const CatMtrlData* material : needs.missing) ids.push_back(material->id);
        // The third material differs in every case, so it is enough to tell which one failed.
        EXPECT_EQ(needs.ready, ready) << materials[2];
        EXPECT_EQ(ids, missing) << materials[2];
    }
}

using EmployeesScreen = Stage;

// Opened at a clerk, the album goes to that clerk's cell and builds it with the nine cells before it; near the front
// it is made ready for touches instead, and the cells it brings into view are built too. A clerk it does not list
// sends it to its last cell.
TEST_F(EmployeesScreen, GoesToTheClerksCellAndBuildsTheNineBeforeIt) {
    sandbox::loadTables();
    PlistTable album;
    for (int clerk = 501; clerk <= 520; ++clerk)
        album.push_back({{"npc_id", std::to_string(clerk)}, {"npc_nm", "小貓"}, {"where", "0"}, {"buy_tp", "1"}});
    cZamPlistManager::GetInstance()->setTable(Table::Npc, album);
    game->setGamePopupState(GAME_POPUP_STATE::Employees);
    // Opens a new album at the given position and returns the current cell, whether the list takes
    // touches, and which cells are built. The results are copied before the screen is removed, so
    // each call starts afresh.
    const auto open = [this](int position) {
        auto* screen = make<UIEmployees>(UIEmployees_TYPE::Album);
        game->addChild(screen);
        cUICustomScroll* list = allVisible<cUICustomScroll>(screen).at(0);
        const auto cells = list->getItems<UIEmployeesDP>();
        // Switched off first, so that a list found enabled afterwards was enabled by the call
        // below.
        list->setEnable(false);
        // A position past the last cell stands for a clerk that the album does not list.
        screen->setDPStartedByItem(position < std::ssize(cells) ? cells[position]->getCatKey() : 99999, false);
        std::vector<bool> built;
        for (const auto& cell : cells) built.push_back(cell->m_bLoaded);
        const std::tuple result{list->getCurrentIndex(), list->getEnable(), built};
        screen->removeFromParent();
        return result;
    };
    const int count = std::get<2>(open(0)).size();
    // The checks below index the cells without a bounds check, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(count, 20);

    const auto [at12, enabledAt12, built12] = open(12);
    EXPECT_EQ(at12, 12);
    EXPECT_FALSE(enabledAt12);
    // Cell 12 and the nine before it are cells 3 to 12.
    for (int cell = 3; cell <= 12; ++cell) EXPECT_TRUE(built12[cell]) << cell;
    for (int cell = 13; cell <= 16; ++cell) EXPECT_TRUE(built12[cell]) << cell << ", in view";

    const auto [at4, enabledAt4, built4] = open(4);
    EXPECT_EQ(at4, 4);
    EXPECT_TRUE(enabledAt4);

    // With 20 cells, position 20 is past the end, so the album should stop at cell 19.
    const auto [atUnlisted, enabledUnlisted, builtUnlisted] = open(count);
    EXPECT_EQ(atUnlisted, count - 1);
    for (int cell = count - 9; cell < count; ++cell) EXPECT_TRUE(builtUnlisted[cell]) << cell;
}

// The promotion names the old grade and the new, with the closing line under the place of the congratulation,
// which stays empty at a level that the grade gives no bonus.
using PromotionPopup = Stage;

TEST_F(PromotionPopup, TheClosingLineStandsUnderTheCongratulation) {
    sandbox::loadTables();
    ZamGameData::sharedData()->setWorkLevel(2);
    ZamGameData::sharedData()->setM_level(1);
    auto* popup = make<PopupWorkLevelUp>();
    game->addChild(popup);
    std::vector<std::pair<std::string, Point>> lines;
    // The lines are picked out by their shared x, which a float holds exactly, so comparing with
    // == is sound.
    for (const Label* label : allVisible<Label>(popup))
        if (label->getPosition().x == 213.5f) lines.emplace_back(label->getString(), label->getPosition());
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, Point>>{{"", {213.5, 105}},
                                                                 {"每日的辛苦終於有所回報!", {213.5, 91.5}}}));
    popup->removeFromParent();
}

TEST(ShopClassRoad, EveryStepHasALayout) {
    sandbox::loadTables();
    for (const ShopClassData* step : ShopClassManager::getInstance()->getList()) {
        // Both end levels belong to the step, hence the 1: levels 5 to 7 would make three.
        const int levels = step->endLevel - step->startLevel + 1;
        EXPECT_TRUE(levels >= 2 && levels <= 4) << step->step;
    }
}

TEST(ShopStyle, TheSetWithTheMostLicencesWinsThenGradesThenLevels) {
    struct Set {
        int level;
        std::vector<int> grades;
    };
    // Licence count comes first: four beat two and give 4. With five each, better grades win even
    // against level 9, giving 7 and 6. Grades are not simply summed: {2, 2, 1, 1, 0} gives 5
    // alone, but 0 beside five zeros at level 9. Two equal sets give 3 at level 12 and 0 at level
    // 0.
    const std::pair<std::vector<Set>, int> cases[] = {
        {{}, 0},
        {{{1, {0, 0}}, {1, {0, 0, 0, 0}}}, 4},
        {{{1, {2, 2, 1, 1, 0}}}, 5},
        {{{1, {0, 0, 0, 0, 0, 0}}}, 0},
        {{{9, {1, 1, 1, 0, 0}}, {1, {2, 2, 2, 1, 1}}}, 7},
        {{{1, {1, 1, 1, 0, 0}}, {9, {0, 0, 0, 0, 0}}}, 6},
        {{{1, {2, 2, 1, 1, 0}}, {9, {0, 0, 0, 0, 0}}}, 0},
        {{{12, {0, 0, 0}}, {12, {0, 0, 0}}}, 3},
        {{{0, {0, 0, 0}}, {0, {0, 0, 0}}}, 0},
    };
    for (const auto& [sets, state] : cases) {
        // The licences are passed as pointers into this container. A deque leaves its elements in
        // place as it grows at the end, where a vector could move them and leave the pointers
        // dangling.
        std::deque<LicenseData> records;
        ZGameData::Licenses licenses;
        for (int setNumber = 1; const Set& set : sets) {
            for (int grade : set.grades) {
                const LicenseData& license =
                    records.emplace_back(LicenseData{.LicenseNum = static_cast<int>(records.size()),
                                                     .Level = set.level,
                                                     .SetNum = setNumber,
                                                     .IcType = static_cast<eLICENSE_GRADE>(grade)});
                licenses.insert(licenses.end(), 2, &license);  // a licence in service twice counts once
            }
            // Sets are numbered from 1 in the order of the case, so each keeps its own number for
            // all its licences.
            ++setNumber;
        }
        EXPECT_EQ(ZGameData::getShopStyleSet(licenses).state, state);
    }
}

}  // namespace
