// The rules of the catalogues and holdings, each on a table small enough to show it.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "game/core/Text.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/Columns.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureOwnInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/items/MtrlDropManage.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/licence/LicenseInven.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/licence/LicenseSetInven.h"
#include "game/data/looks/CharacItemsInven.h"
#include "game/data/minigame/BoxStackDiffcultDataManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/data/shop/BoxItemsDataManager.h"
#include "game/data/shop/DailyRewardDataManger.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Cells are separated by ";", and an empty one leaves its key out.
void setTable(Table slot, const std::string& keys, std::initializer_list<const char*> lines) {
    PlistTable rows;
    for (const char* line : lines) {
        // The row is added before its cells are read, so an empty line still takes a position in
        // the table. The daily reward test gets its second record, one without ranges, from such a
        // line.
        PlistRow& row = rows.emplace_back();
        std::istringstream cells(line);
        std::string cell;
        // A line may stop early: once its cells run out, getline fails and the remaining keys are
        // left out, as mtrl and Spin are for the line "8;x". Cells beyond the last key are
        // ignored.
        for (const std::string& key : splitText(keys, ";"))
            if (std::getline(cells, cell, ';') && !cell.empty()) row[key] = cell;
    }
    // A catalogue reads its slot on first use, so a test has to fill the slot before its first
    // getInstance() call on that catalogue.
    cZamPlistManager::GetInstance()->setTable(slot, rows);
}

// Reads one field of each entry through a pointer to member, so that a list can be compared by its
// ids and their order at once. Entries are dereferenced unchecked, so the list must not hold null.
template <class List, class Field>
std::vector<int> each(const List& list, Field field) {
    std::vector<int> values;
    for (const auto* entry : list) values.push_back(entry->*field);
    return values;
}

// Collects the distinct results of many random draws, so a comparison fails both for an unexpected
// result and for an expected one that did not turn up. A thousand draws make the second kind of
// chance failure negligible for likely results: one with a chance of a third is missed with
// probability (2/3)^1000. A result with a tiny chance would make such a test unstable.
template <class Draw>
std::set<int> outcomes(Draw draw) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(draw());
    return seen;
}

TEST(Catalogue, ReadsItsTableOnceLenientlyAndGivesItBack) {
    // The rows show how cells are read. The price 12abc gives 12 and x gives 0; in 1,,2,3,4 the
    // empty part is skipped and the fourth number dropped. Of the two rows with id 7 the first one
    // stands, so the price is 12 and not 99.
    setTable(Table::Furnitures, "ObjectNum;Price;mtrl;Spin", {"7;12abc;1,,2,3,4;2", "7;99", "8;x"});
    const FurnituresManager& furniture = *FurnituresManager::getInstance();
    EXPECT_EQ(furniture.getItemByID(7)->Price, 12);
    EXPECT_THAT(furniture.getItemByID(7)->mtrl, ElementsAre(1, 2, 3));
    EXPECT_FALSE(furniture.isFourDir(7));
    EXPECT_EQ(furniture.getItemByID(8)->Price, 0);
    EXPECT_EQ(furniture.getItemByID(8)->mtrl, kNoMaterials);
    // The index counts table rows, the repeated row for id 7 included, so id 8 has index 2
    // although it is the second distinct piece.
    EXPECT_EQ(furniture.getItemByID(8)->rowIndex, 2);
    // The manager keeps its own records and releases the raw table after reading it, so later code
    // cannot look up furniture rows through cZamPlistManager.
    EXPECT_EQ(cZamPlistManager::GetInstance()->table(Table::Furnitures), nullptr);
}

// A column read into 64 bits keeps numbers past 32 bits whole; one read into 32 bits keeps its own behaviour.
TEST(Catalogue, AWideColumnKeepsItsWholeNumber) {
    std::int64_t wide = 0;
    int narrow = 0;
    for (const auto& [text, expected] : {std::pair{"5000000000", 5'000'000'000LL},
                                         std::pair{"-3000000000x", -3'000'000'000LL}, std::pair{"12abc", 12LL}}) {
        // Reading stops at the first character that does not belong to the number, so the trailing
        // x is ignored and the sign is kept.
        parseField(text, wide);
        EXPECT_EQ(wide, expected) << text;
    }
    parseField("12abc", narrow);
    EXPECT_EQ(narrow, 12);
}

TEST(Catalogue, FirstUsedBeforeTheTablesArriveStaysEmpty) {
    // This first call reads the empty slot, so the table set on the next line comes too late and
    // id 7 is not found. The test depends on an instance that no earlier call has filled.
    const FurnituresManager& furniture = *FurnituresManager::getInstance();
    setTable(Table::Furnitures, "ObjectNum", {"7"});
    EXPECT_EQ(furniture.getItemByID(7), nullptr);
    EXPECT_THAT(furniture.getList(), IsEmpty());
}

TEST(Holding, CountsAndRemoves) {
    setTable(Table::Mtrl, "mtrlNum", {"7"});
    MtrlInven& materials = *MtrlInven::getInstance();
    materials.add(7, 2);
    materials.add(7, 3);
    // Setting a held material to 0 does not clear it: the 2 and 3 added before still make 5.
    materials.set(7, 0);
    EXPECT_EQ(materials.amountOf(7), 5);
    // Asking for more than is held takes nothing, not even a part: 6 from 5 leaves 5. Taking
    // exactly 5 then removes the entry itself instead of keeping it at zero.
    materials.consume(7, 6);
    EXPECT_EQ(materials.amountOf(7), 5);
    materials.consume(7, 5);
    EXPECT_THAT(materials.getList(), IsEmpty());
}

TEST(Holding, ARepeatedDressListDoesNotDuplicate) {
    setTable(Table::CharacItems, "Kind;Type", {"1;4", "6;4"});
    CharacItemsInven& dress = *CharacItemsInven::getInstance();
    // The dress list arrives twice, with state 1 and then 2, and the second pass updates the two
    // entries in place. The parts passed to set() are numbered differently from the table's Kind:
    // parts 9 and 1 end up as the entries of kinds 6 and 1, which is why the lookup below asks for
    // 6.
    for (int state : {1, 2})
        for (int part : {9, 1}) dress.set(part, 4, state);
    EXPECT_EQ(dress.count(), 2);
    EXPECT_EQ(dress.get(6, 4)->state, 2);
}

TEST(Drops, FollowTheLastBandThatHoldsTheLevel) {
    setTable(Table::Mtrl, "mtrlNum", {"1", "2", "3"});
    setTable(Table::Furnitures, "ObjectNum;Kind;category;mtrl", {"50;9;9;2,2", "51;251;9;3,3,3"});
    setTable(Table::DropBase, "lowlevel;uplevel;myChance;friendChance;random;have",
             {"1;9;100;0;100;0", "5;9;0;100;0;100"});
    // Both pieces are held with an amount of 0. That is enough for piece 50 to supply its material
    // in the level 5 case.
    FurnitureInven::getInstance()->add(1, 50, 1, 0);
    FurnitureInven::getInstance()->add(2, 51, 1, 0);
    using enum tItemDrop;
    // Level 1 fits the first band alone: own drops have chance 100 and draw from the whole
    // material table, friend drops have chance 0, and Always passes over the chance. Level 5 fits
    // both bands and the last one counts, so own drops give nothing and friend drops come from
    // held furniture: material 2 of piece 50 or no material, but not material 3 of piece 51, whose
    // kind is 251. Level 10 lies outside both bands, so even Always finds nothing.
    const std::tuple<int, tItemDrop, std::set<int>> cases[]{
        {1, Own, {1, 2, 3}}, {1, Friend, {kNoId}},    {1, Always, {1, 2, 3}},
        {5, Own, {kNoId}},   {5, Friend, {kNoId, 2}}, {10, Always, {kNoId}},
    };
    for (const auto& [level, kind, expected] : cases)
        EXPECT_EQ(
            outcomes([&] { return MtrlDropManage::getInstance()->getDropItem(level, kind, NUM_MTRL_TYPE::Material); }),
            expected)
            << "level " << level;
}

TEST(DailyReward, RangesRunFromTheEndOfTheOneBefore) {
    // Ranges are split at ^, and each holds its last level and its amount. The first covers levels
    // 1 to 10 with 100. The second has no amount, so levels 11 to 20 give 0, yet it still moves
    // the start of the next one to 21. The empty range is skipped, and the 9 after the last amount
    // is ignored.
    setTable(Table::AttendEvent, "sort_rwd", {"10,100^20^^30,200,9", ""});
    const DailyRewardDataManger& days = *DailyRewardDataManger::getInstance();
    for (const auto& [level, amount] : {std::pair{0, 0}, {1, 100}, {10, 100}, {11, 0}, {21, 200}, {30, 200}, {31, 0}})
        EXPECT_EQ(days.getItemByIndex(1)->rewardForLevel(level), amount) << level;
    // Positions start at 1, so the empty line is record 2 and position 0 answers null.
    EXPECT_EQ(days.getItemByIndex(2)->rewardForLevel(1), 0);
    EXPECT_EQ(days.getItemByIndex(0), nullptr);
}

TEST(MysteryBox, ListsEachItemOnceAtTheLevelReachedRarestFirst) {
    setTable(Table::BoxItems, "BoxID;ItemID;ItemLevel;Mark;Reward1",
             {"1;5;1;0;10", "1;5;5;0;50", "1;5;10;0;100", "1;4;1;0;40", "1;9;1;2;90", "1;3;;2;30", "2;1;1;0;1"});
    ZamGameData::sharedData()->setM_level(7);
    // At level 7, item 5 has reached its rows for levels 1 and 5 but not 10, and the highest one
    // reached gives 50. Item 9 leads with Mark 2; of the two items with Mark 0, item 4 comes
    // before item 5 although its row stands later. Item 3 has no ItemLevel and is not listed, and
    // the row of box 2 stays out.
    EXPECT_THAT(each(BoxItemsDataManager::getInstance()->getBoxList(1), &BoxItemsData::reward),
                ElementsAre(90, 40, 50));
}

TEST(BoxStacking, DrawsOnlyDifficultiesWithAChance) {
    // The row with the highest level not above the player's is used, so level 30 takes row 2 and
    // level 75 takes row 60. The position of a rate, counted from 1, is the difficulty, and rates
    // left off the end count as none. The last row adds up to 40 and not 100; draws it does not
    // cover give difficulty 1, which is why both 1 and 6 are expected.
    setTable(Table::MinigameBoxLevel, "level;level_range_rate", {"1;0,50,0,50,0,0", "2;0,0,100", "60;0,0,0,0,0,40"});
    const std::pair<int, std::set<int>> cases[]{{1, {2, 4}}, {30, {3}}, {75, {1, 6}}};
    for (const auto& [level, expected] : cases)
        EXPECT_EQ(
            outcomes([&] { return BoxStackDiffcultDataManager::getInstance()->getDiffcultLevelByPlayerLevel(level); }),
            expected);
}

TEST(CollectionSets, OneGainMeetsOneConditionWithAnyPieceOfTheKind) {
    setTable(Table::Furnitures, "ObjectNum;Kind", {"10;30", "11;30", "12;31"});
    setTable(Table::CollectionSet, "id;condition_type;condition_array", {"1;5;10,12,12,12,12", "2;5;10"});
    CollectionSetManager& sets = *CollectionSetManager::getInstance();
    // Piece 11 is named by no condition but shares kind 30 with piece 10, so it meets conditions
    // that ask for 10. One gain fills one condition and answers its set: first set 1, then set 2,
    // then 0 as none is left open.
    for (int set : {1, 2, 0}) EXPECT_EQ(sets.updateCondition(eConditionType::Furniture, 11, true), set);
    // Set 1 asks for piece 12 four times, and each gain fills one of these conditions, so the set
    // is still open before the fourth gain and complete after it.
    for (int piece = 0; piece < 4; ++piece) {
        EXPECT_FALSE(sets.IsCompleted(1));
        sets.updateCondition(eConditionType::Furniture, 12, true);
    }
    EXPECT_TRUE(sets.IsCompleted(1));
}

TEST(FurnitureShop, SortButtonsFilterAndOrder) {
    setTable(Table::Furnitures, "ObjectNum;Kind;where;view;sortnum;Level;Price_type;Price;Price_cash;POP;New",
             {"1;9;1;0;30;1;1;100;;5", "2;9;1;0;10;9;1;900;;9", "3;9;1;0;20;1;2;;7;8;1", "4;9;1;0;40;1;1;300;;1",
              "5;9;1;-1;1;1;1;1", "6;9;2;0;1;1;1;1"});
    using enum DECOSHOP_DP_SORT_KIND;
    // The default order goes by sortnum (10, 20, 30, 40) and includes piece 2 in spite of its
    // Level 9; the other sorts leave that piece out. Deco points run downwards by POP (8, 5, 1)
    // and gold downwards by Price (300, 100). Pieces 5 and 6 are absent throughout, one because of
    // its view of -1, the other because it belongs to another place.
    const std::pair<DECOSHOP_DP_SORT_KIND, std::vector<int>> cases[]{
        {Default, {2, 3, 1, 4}}, {DecoPoints, {3, 1, 4}}, {Gold, {4, 1}}, {Cash, {3}}, {New, {3}}};
    for (const auto& [sort, expected] : cases) {
        const auto list = FurnituresManager::getInstance()->getListFurniture(sort, eDECOSHOP_TAB_KIND::Home, kAnyValue,
                                                                             kAnyValue, Place::Any, false);
        EXPECT_EQ(each(list, &FurnitureData::ObjectNum), expected);
    }
}

TEST(FurnitureShop, TabsPlacesAndLifeListsFollowKindZonesAndHearts) {
    setTable(Table::Furnitures, "ObjectNum;Kind;where;heartsort;zone",
             {"1;3;1;2", "2;3;1;0", "3;151;1;0;2", "4;9;1;0;2,6", "5;4;1;0;2,6", "6;9;2;0;6,7", "7;9;2;0;11", "8;9;2"});
    const FurnituresManager& furniture = *FurnituresManager::getInstance();
    using enum eDECOSHOP_TAB_KIND;
    // Hearts decide first: pieces 1 and 2 share kind 3, but the heartsort of 2 moves piece 1 to
    // the Heart tab. Zone 2 puts pieces 3 and 4 in the garden although their where is 1, while
    // piece 5 of kind 4 keeps to the structures at home with the same zones as piece 4. For a
    // where of 2, the zones 6, 7 and 11 lead to the Life tab, and no zone leads to Salon.
    const std::tuple<int, eDECOSHOP_TAB_KIND, Place> cases[]{
        {1, Heart, Place::Home},     {2, Structure, Place::Home}, {3, Pet, Place::Garden}, {4, Garden, Place::Garden},
        {5, Structure, Place::Home}, {6, Life, Place::Salon},     {7, Life, Place::Salon}, {8, Salon, Place::Salon},
    };
    for (const auto& [id, tab, place] : cases) {
        EXPECT_EQ(furniture.getItemByID(id)->decoShopTabKind, tab) << id;
        EXPECT_EQ(furniture.getWhereByObjNum(id), place) << id;
    }
    // A lookup by kind does not follow the zones: piece 4 is the first of kind 9 and stands in the
    // garden by its id, yet the kind answers Home.
    EXPECT_EQ(furniture.getWhereByKind(FurnitureKind{9}), Place::Home);
    // A piece is listed once for each matching zone, so piece 6 with zones 6 and 7 appears twice.
    // Callers that want distinct pieces have to remove the repeats.
    EXPECT_THAT(each(furniture.getListByLifeItems(0), &FurnitureData::ObjectNum),
                testing::UnorderedElementsAre(4, 5, 6, 6));
    EXPECT_THAT(each(furniture.getListByLifeItems(1), &FurnitureData::ObjectNum), ElementsAre(7));
}

TEST(FurnitureShop, CategoryButtonsDependOnThePlace) {
    setTable(Table::Furnitures, "Kind;where;NPC;category",
             {"9;1;0;9", "9;1;0;3", "9;1;0;7", "251;1;0;8", "9;0;0;0", "9;0;0;3", "9;0;0;7", "9;0;2;9", "9;0;2;7"});
    const auto categories = [](eNPC_CATEGORY npc, Place place) {
        return FurnituresManager::getInstance()->getListCategory(eDECOSHOP_TAB_KIND::Home, npc, place, false);
    };
    // At home the list begins with -1, and category 3 and the 8 of the kind 251 row are left out.
    // With Both, NPC 0 gets 0 and 3 but not 7, while NPC 2 gets 7 but not 9. An NPC without rows
    // gets an empty list, without a leading -1.
    EXPECT_THAT(categories(0, Place::Home), ElementsAre(-1, 7, 9));
    EXPECT_THAT(categories(0, Place::Both), ElementsAre(0, 3));
    EXPECT_THAT(categories(2, Place::Both), ElementsAre(7));
    EXPECT_THAT(categories(3, Place::Both), IsEmpty());
}

TEST(FurnitureUpgrades, NeedAllThreeMaterialsAndUnlockTheNextPiece) {
    setTable(Table::Mtrl, "mtrlNum", {"1", "2", "3"});
    setTable(Table::Furnitures, "ObjectNum;Kind;category;view;mtrl;IcMaxFurnitureNum;NewFurniture;Grade;OriFurniture",
             {"10;9;9;0;1,2,3;3;11", "11;9;9;-1;;;;1;10", "12;9;9;0;1,2;3"});
    FurnitureInven& owned = *FurnitureInven::getInstance();
    for (const auto& [key, id, level] : {std::tuple{1, 10, 3}, {2, 10, 1}, {3, 12, 1}})
        owned.set(true, key, id, level, 0);
    // The check runs with no material, then with 1, then with 1 and 2. In the last of these the
    // two materials of piece 12 are both there, and it is still not offered because its recipe
    // names two and not three.
    for (int material : {1, 2, 3}) {
        EXPECT_THAT(owned.ableToUpgradeAll(), IsEmpty());
        MtrlInven::getInstance()->set(material, 1);
    }
    // Key 1 is the same piece as key 2 but already at its maximum level of 3, so key 2 alone
    // remains.
    EXPECT_THAT(each(owned.ableToUpgradeAll(), &InvenFurnitureInfo::key), ElementsAre(2));

    const auto onSale = [] {
        return each(FurnituresManager::getInstance()->getListByCategory(9, false), &FurnitureData::ObjectNum);
    };
    FurnitureOwnInven::getInstance()->add(10);
    EXPECT_THAT(onSale(), ElementsAre(10, 12));
    // Piece 11 has a view of -1 and stays off sale until piece 10 reaches its maximum level.
    // setUpgrade answers the piece this unlocks, not the one that was upgraded. Piece 10 is
    // recorded as owned before the upgrade is reported.
    EXPECT_EQ(FurnitureOwnInven::getInstance()->setUpgrade(10, 3)->id, 11);
    EXPECT_THAT(onSale(), ElementsAre(10, 11, 12));
}

// The garden page of the shop, and the piece that a task's row shows and its shop button leads to.
TEST(FurnitureCatalogue, TheGardenPageAndATasksPieceComeFromTheirKindTierAndSort) {
    setTable(Table::Furnitures, "ObjectNum;Kind;Tier;zone;view;New;Level;sortnum;category",
             {"2;60;2;2;-1;0;1;3;9", "1;60;1;2;0;1;1;5;9", "3;60;2;2;-2;1;9;1;9", "4;60;1;1;0;0;1;2;9",
              "5;3;1;2;0;1;1;0;3", "6;60;1;2;0;0;1;4;9"});
    ZamGameData::sharedData()->setM_level(5);
    const FurnituresManager& catalogue = *FurnituresManager::getInstance();
    using enum DECOSHOP_DP_SORT_KIND;
    const auto garden = [&](DECOSHOP_DP_SORT_KIND sort, eFURNITURE_CATEGORY category) {
        return each(catalogue.getGardenFurnitureList(sort, category), &FurnitureData::ObjectNum);
    };
    // The sortnums 1, 4 and 5 give this order. A view of -1 hides piece 2, but the -2 of piece 3
    // does not hide that one; piece 4 is in another zone, and piece 5 shows up under the floor
    // tiles instead. The New sort also drops piece 3, because its Level 9 is above the player's 5.
    EXPECT_THAT(garden(Default, furnitureCategory::kAll), ElementsAre(3, 6, 1));
    EXPECT_THAT(garden(New, furnitureCategory::kAll), ElementsAre(1));
    EXPECT_THAT(garden(Default, furnitureCategory::kFloorTile), ElementsAre(5));

    const FurnitureKind kind{60};
    const auto id = [](const FurnitureData* piece) { return piece ? piece->ObjectNum : kNoId; };
    // Neither lookup applies the garden page's filters: piece 4 of zone 1 and piece 2 with its
    // view of -1 are both answered. In tier 1 the sortnum 2 of piece 4 beats the 5 of piece 1,
    // while the second lookup takes the first row in table order. In tier 2 piece 2 is chosen
    // although piece 3, at Level 9, has a lower sortnum. Tier 3 has no piece, so both give null.
    for (const auto& [tier, lowestSort, first] : {std::tuple{1, 4, 1}, {2, 3, 2}, {3, kNoId, kNoId}}) {
        EXPECT_EQ(id(catalogue.getItemMinLevelByKind(kind, tier)), lowestSort) << "tier " << tier;
        EXPECT_EQ(id(catalogue.getItemByKindAndTier(kind, tier)), first) << "tier " << tier;
    }
}

TEST(FurnitureHolding, AGemTaskGoesToTheFirstPieceWithTheBestBonus) {
    setTable(Table::Furnitures, "ObjectNum;cash_buff", {"1;0", "2;20", "3;20"});
    FurnitureInven& owned = *FurnitureInven::getInstance();
    // The three pieces carry the tasks 10, 20 and 30. Pieces 2 and 3 tie with a bonus of 20, and
    // the earlier one gives its task, hence 20. Key and id are equal here, so the returned id can
    // serve as the key.
    for (int id : {1, 2, 3}) owned.pushDatas(owned.add(id, id, 1, 0)->id, id * 10);
    EXPECT_EQ(owned.getCashTaskFromDatas(), 20);
    owned.clear();
    EXPECT_EQ(owned.getCashTaskFromDatas(), -1);
}

// The server's piece list, a purchase and decoration mode change the entries as follows.
TEST(FurnitureHolding, SetAddAndReduceTouchTheFirstEntryOfAnIdAndCountsStopAtZero) {
    setTable(Table::Furnitures, "ObjectNum;Kind;category;mtrl;IcMaxFurnitureNum",
             {"100;9;9;1,2,3;3", "101;2;2", "102;22;9", "103;151;9", "104;251;9", "105;9;9;3,4,5;3"});
    FurnitureInven& owned = *FurnitureInven::getInstance();
    owned.set(true, 5, 100, 1, 0);
    owned.set(true, 5, 100, 1, 0);
    // With false as its first argument, the call puts its own key, level and amount into the first
    // entry of piece 100, while an entry with key 5 stays behind it.
    owned.set(false, 6, 100, 2, 1);
    const auto entry = [&](int position) {
        const InvenFurnitureInfo& info = *owned.getList().at(position);
        return std::tuple(info.key, info.level, info.amount);
    };
    EXPECT_EQ(entry(0), std::tuple(6, 2, 1));
    EXPECT_EQ(entry(1), std::tuple(5, 1, 0));
    // Unlike MtrlInven, where adding 2 and 3 makes 5, this add() stores the given amount: 1
    // becomes 3 and not 4.
    owned.add(0, 100, 0, 3);
    EXPECT_EQ(entry(0), std::tuple(6, 2, 3)) << "the amount is replaced, key and level stay";

    owned.add(0, 101, 0, 5);
    EXPECT_EQ(owned.reduceAmount(101)->amount, 4);
    owned.add(0, 101, 0, 0);
    // Reducing at 0 leaves 0, and reduceAmountFunc, which goes by key, does the same for key 5.
    // Null means that the id is not held, so callers can tell an empty entry from an unknown one.
    EXPECT_EQ(owned.reduceAmount(101)->amount, 0);
    EXPECT_EQ(owned.reduceAmountFunc(5)->amount, 0);
    EXPECT_EQ(owned.reduceAmount(999), nullptr);

    for (int fixture : {102, 103, 104}) owned.set(true, fixture, fixture, 1, 0);
    // Six entries are held: two of piece 100 and one each of 101 to 104. The last three are left
    // out, which leaves 3, even though the first entry alone has an amount of 3.
    EXPECT_EQ(owned.getHaveFurnitureCount(), 3) << "entries, not amounts, and no crib, pet or outdoor piece";
    EXPECT_EQ(owned.getHavePetCount(), 1);

    owned.set(true, 7, 105, 1, 0);
    setTable(Table::Mtrl, "mtrlNum", {"1", "2", "3", "4", "5"});
    for (int material : {1, 2, 3, 4, 5}) MtrlInven::getInstance()->set(material, 1);
    // Material 3 is in the recipes of keys 6, 5 and 7, and none of them is at its maximum level,
    // yet just the first held entry is answered. Material 4 belongs to the recipe of piece 105
    // alone, and 6 to no recipe.
    EXPECT_THAT(each(owned.ableToUpgrade(3, LIST_FURN_KIND::All, false), &InvenFurnitureInfo::key), ElementsAre(6));
    EXPECT_THAT(each(owned.ableToUpgrade(4, LIST_FURN_KIND::All, false), &InvenFurnitureInfo::key), ElementsAre(7));
    EXPECT_THAT(owned.ableToUpgrade(6, LIST_FURN_KIND::All, false), IsEmpty());
}

TEST(FurnitureHolding, AFunctionalPieceCountsUnderItsKeyAndIsSoldOnlyFromStorage) {
    setTable(Table::Furnitures, "ObjectNum;Kind;category", {"60;9;9", "61;2;2"});
    FurnitureInven& owned = *FurnitureInven::getInstance();
    owned.set(true, 1, 60, 1, 0);
    owned.set(true, 2, 60, 1, 1);
    owned.add(0, 61, 0, 3);
    const auto sellable = [&](int id, int key) { return owned.getForSell(id, key) != nullptr; };
    // Id and key must both match an entry with something in storage. Key 1 has an amount of 0, key
    // 3 is not held, and piece 61, though stored three times, was added under key 0.
    EXPECT_EQ(std::tuple(sellable(60, 1), sellable(60, 2), sellable(60, 3), sellable(61, 1)),
              std::tuple(false, true, false, false));

    EXPECT_EQ(owned.addAmountFunc(1, 60, 1)->amount, 1) << "a placed piece goes back into storage";
    EXPECT_TRUE(sellable(60, 1));
    // Key 7 is not held yet, so a new entry is made with the given level and an amount of 1, which
    // brings the list to four entries.
    const InvenFurnitureInfo* fresh = owned.addAmountFunc(7, 60, 2);
    EXPECT_EQ(std::tuple(owned.count(), fresh->key, fresh->level, fresh->amount), std::tuple(4, 7, 2, 1));

    // The stored amount is compared with the count asked for: 3 of piece 61 suffice for 3 but not
    // for 4. A piece that is not held fails even when the count is 0.
    for (const auto& [id, count, open] : {std::tuple{61, 3, true}, {61, 4, false}, {60, 1, true}, {62, 0, false}})
        EXPECT_EQ(owned.checkOpenQuest(id, count), open) << id << " x" << count;
}

// The garden page and the life-goods page list what is stored, filtered and ordered by the chosen sort.
TEST(FurnitureHolding, TheGardenAndExtensionPagesListTheirOwnPieces) {
    setTable(Table::Furnitures, "ObjectNum;Kind;category;zone;Level;Price_type;Price;Price_cash;POP;sortnum",
             {"70;9;9;2;1;1;100;0;5;3", "71;9;9;2;5;2;0;10;9;1", "72;1;2;2;1;1;300;0;7;2", "73;9;9;1;1;1;1;0;1;0",
              "74;2;2;2;1;1;1;0;1;0", "75;9;7;2;2;1;200;0;8;4", "81;199", "82;200;;;;;;;;8", "83;218;;;;;;;;7",
              "84;219", "85;2999", "86;3000;;;;;;;;6", "87;7999;;;;;;;;5", "88;8000"});
    ZamGameData::sharedData()->setM_level(3);
    FurnitureInven& owned = *FurnitureInven::getInstance();
    for (const auto& [id, amount] : {std::pair{70, 0}, {71, 1}, {72, 1}, {73, 1}, {74, 0}, {75, 1}})
        owned.set(true, id, id, 1, amount);
    using enum DECOSHOP_DP_SORT_KIND;
    // At level 3 the default sort lists by sortnum (1, 3, 4) and keeps piece 71, but the other
    // sorts drop it for its Level 5, which leaves Cash empty. Deco points (8, 5) and gold (200,
    // 100) run downwards. Piece 70 of kind 9 is listed with an amount of 0, whereas piece 74 of
    // kind 2 with the same amount is not. Piece 73 lies in another zone, and piece 72 appears
    // under decoration, not under kAll.
    const struct {
        DECOSHOP_DP_SORT_KIND sort;
        eFURNITURE_CATEGORY category;
        std::vector<int> listed;
    } cases[]{
        {Default, furnitureCategory::kAll, {71, 70, 75}}, {DecoPoints, furnitureCategory::kAll, {75, 70}},
        {Gold, furnitureCategory::kAll, {75, 70}},        {Cash, furnitureCategory::kAll, {}},
        {New, furnitureCategory::kAll, {70, 75}},         {Default, 9, {71, 70}},
        {Default, furnitureCategory::kDecoration, {72}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(each(owned.getGardenFurnitureList(c.sort, c.category), &InvenFurnitureInfo::id), c.listed)
            << static_cast<int>(c.sort) << " in " << c.category;

    for (int id = 81; id <= 88; ++id) owned.add(0, id, 0, 1);
    // The kinds stand on both sides of each bound: 200 to 218 and 3000 to 7999 belong to the page,
    // ends included, while 199, 219, 2999 and 8000 do not. The sortnums 5 to 8 give the order.
    EXPECT_THAT(each(owned.getExtendZoneFurnitureList(Default), &InvenFurnitureInfo::id), ElementsAre(87, 86, 83, 82));
}

TEST(Licences, LevelUpWithinTheirMaximumAndCompleteTheirSet) {
    setTable(Table::License, "LicenseNum;IcMaxLicenseNum;SetNum", {"1;3;8", "2;3;8", "3;3;8", "4;3;8", "5;3;8"});
    setTable(Table::LicenseSet, "SetNum;License", {"8;1,2,3,4,5"});
    LicenseInven& owned = *LicenseInven::getInstance();
    LicenseSetInven& sets = *LicenseSetInven::getInstance();
    sets.addLicense(owned.add(1)->data);
    // Asking for 0 means one level up, so level 1 goes to 2, then 3, and stops at the maximum of
    // 3. Any other number is the level to set: 7 is held to 3, and 2 brings the licence back down.
    for (const auto& [asked, level] : {std::pair{0, 2}, {0, 3}, {0, 3}, {7, 3}, {2, 2}})
        EXPECT_EQ(owned.upgrade(1, asked)->level, level);
    // Adding a held licence again keeps its level instead of starting over at 1.
    EXPECT_EQ(owned.add(1)->level, 2);

    EXPECT_TRUE(sets.get(8)->isNew);
    for (int id : {2, 3, 4, 5}) {
        EXPECT_FALSE(sets.get(8)->isCompleted());
        sets.addLicense(owned.add(id)->data);
    }
    EXPECT_TRUE(sets.get(8)->isCompleted());
}

// A set begins with its first owned licence; only then do its trainings open on the training screen.
TEST(Licences, ASetAndItsTrainingsOpenWithItsFirstOwnedLicence) {
    setTable(Table::License, "LicenseNum;SetNum", {"1;8", "2;8", "3;9", "4;10"});
    setTable(Table::LicenseSet, "SetNum;License;Traning", {"8;1,2;21,31", "9;3;41,51", "10;4;99,21"});
    setTable(Table::Training, "TrainningNum", {"21", "31", "41", "51"});
    LicenseInven& owned = *LicenseInven::getInstance();
    // The licences come before the first use of the set list, which then builds sets 8 and 10 from
    // them. Sets built this way are not new, whereas set 9, begun later through addLicense, is
    // marked as new and just acquired.
    for (int id : {1, 4}) owned.add(id);
    LicenseSetInven& sets = *LicenseSetInven::getInstance();
    EXPECT_THAT(each(sets.getList(), &InvenLicenseSetInfo::setNum), ElementsAre(8, 10));
    EXPECT_THAT(sets.getSetTrainList(), ElementsAre(21, 31)) << "set 10's first training has no record";
    // A training is found once its set has begun: 41 has a record in the training table, but set 9
    // has no owned licence yet.
    EXPECT_EQ(sets.getLicenseTraining(41), nullptr);
    EXPECT_FALSE(sets.get(8)->isNew);

    sets.addLicense(owned.add(3)->data);
    const InvenLicenseSetInfo& begun = *sets.get(9);
    EXPECT_EQ(std::pair(begun.isNew, begun.acquiredNow), std::pair(true, true));
    EXPECT_THAT(sets.getSetTrainList(), ElementsAre(21, 31, 41, 51));
    EXPECT_EQ(sets.getLicenseTraining(51)->setNum, 9);

    sets.addLicense(owned.add(2)->data);
    EXPECT_TRUE(sets.get(8)->slots[1].owned);
    EXPECT_FALSE(sets.get(8)->isCompleted()) << "the empty places of a set of two are never owned";
}

// What the licence screens may offer: to learn, to level up, the shop state, and the customers that can be served.
TEST(Licences, AreOfferedByGradeLevelAndOwnership) {
    setTable(Table::License, "LicenseNum;Level;IcMaxLicenseNum;IcType;Kind;_Sex",
             {"1;1;3;0;0;0", "2;5;3;0;1;0", "3;2;3;0;3;1", "4;3;3;1;2;1", "5;1;3;2;0;1", "6;1;3;5;0;1", "7;2;3;0;4;2",
              "8;6;3;0;3;0", "9;4;3;0;4;0"});
    ZamGameData::sharedData()->setM_level(4);
    const LicenseManager& catalogue = *LicenseManager::getInstance();
    LicenseInven& owned = *LicenseInven::getInstance();
    // Index 0 and 1 are the values of _Sex. Licence 1 has 0 and opens the first alone; licence 7
    // has 2, which counts for both.
    const auto serves = [] {
        return std::pair(LicenseManager::HaveLicenseGenderOwn(0), LicenseManager::HaveLicenseGenderOwn(1));
    };
    EXPECT_EQ(serves(), std::pair(false, false));
    owned.set(1, 3, 0);
    EXPECT_EQ(serves(), std::pair(true, false));
    owned.add(7);
    EXPECT_EQ(serves(), std::pair(true, true)) << "a licence for both";
    owned.set(4, 1, 0);
    owned.set(8, 1, 0);

    using enum LicenseState;
    const auto state = [&](int id) { return LicenseManager::getLicenseState(catalogue.getItemByID(id)); };
    // Licence 2 is for sale although its Level 5 is above the player's 4, so this state does not
    // tell whether it can be learnt now. Licences 5 and 6 differ in their IcType alone, 2 against
    // 5, and that makes one Locked and the other None.
    for (const auto& [id, expected] : {std::pair{1, Owned}, {2, ForSale}, {4, Owned}, {5, Locked}, {6, None}})
        EXPECT_EQ(state(id), expected) << id;
    EXPECT_EQ(LicenseManager::getLicenseState(nullptr), None);

    using Kind = eLICENSE_KIND;
    using Grade = eLICENSE_GRADE;
    // Learning offers unowned licences up to the player's level in rising order, here Levels 2 and
    // 4; licence 2 is one level too high. Levelling up lists owned ones below their maximum, also
    // rising, so licence 1 at 3 of 3 is absent while licence 8 is present in spite of its Level 6.
    // The owned lists run downwards by Level. There Kind::Nails answers licences 4 and 1 of kinds
    // 2 and 0, although in the learn list it picks kind 3.
    const struct {
        LicenseManager::List listed;
        std::vector<int> ids;
    } lists[]{
        {catalogue.getLearnListByKindGrade(Kind::Any, Grade::Any), {3, 9}},
        {catalogue.getLearnListByKindGrade(Kind::Nails, Grade::Base), {3}},
        {catalogue.getLearnListByKindGrade(Kind::Any, Grade::Higher), {}},
        {catalogue.getLevelupListByKindGrade(Kind::Any, Grade::Any), {7, 4, 8}},
        {catalogue.getLevelupListByKindGrade(Kind::Any, Grade::Base), {7, 8}},
        {catalogue.getOwnListByKindGradeAllHair(Kind::Nails, Grade::Any), {4, 1}},
        {catalogue.getOwnListByKindGradeAllHair(Kind::Any, Grade::Any), {8, 4, 7, 1}},
        {catalogue.getOwnListByKindGradeAllHair(Kind::Cut, Grade::Higher), {4}},
    };
    for (const auto& list : lists) EXPECT_EQ(each(list.listed, &LicenseData::LicenseNum), list.ids);
}

TEST(QuestSchedules, FindTheNextLineAndTheDayByPosition) {
    setTable(Table::ExtQuest, "lev;line;count", {"10;1;1", "10;5;2", "10;3;3", "10;3;4"});
    setTable(Table::DailyQuest, "lev;line;dayofweek", {"5353;11", "5353;12;7", "5353;13"});
    EXPECT_EQ(ExtQuestInfoManger::getInstance()->getItemByLevelNext(10, 2)->count, 3);
    EXPECT_EQ(ExtQuestInfoManger::getInstance()->getItemByLevelNext(10, 5), nullptr);
    // A row without dayofweek stands for the day of its position, so the third row answers day 3.
    // The second row names day 7 instead, which leaves day 2 without a line.
    EXPECT_EQ(DailyQuestInfoManger::getInstance()->getItemByDayOfWeek(kDailyScheduleLevel, 3)->line, 13);
    EXPECT_EQ(DailyQuestInfoManger::getInstance()->getItemByDayOfWeek(kDailyScheduleLevel, 2), nullptr);
}

// The server's baby rows replace a crib's child in place; the steps that tasks and crying go by come from both lists.
TEST(Babies, ACribKeepsItsPlaceAndTheStepsCountOnlyChildrenAtHome) {
    BabyManager& babies = *BabyManager::instance();
    EXPECT_EQ(std::pair(babies.getGrowthStepMinimum(), babies.getGrowthStepMaximum()), std::pair(0, 0));
    const auto child = [](int crib, int step) {
        babyCharacterData baby;
        baby.furnitureKey = crib;
        baby.growthStep = step;
        return baby;
    };
    for (const auto& [crib, step] : {std::pair{5, 2}, {6, 4}, {7, 5}})
        babies.insertGrowingBaby(crib, child(crib, step));
    EXPECT_EQ(std::pair(babies.getGrowthStepMinimum(), babies.getGrowthStepMaximum()), std::pair(2, 5));
    babies.insertGrowingBaby(5, child(5, 3));
    EXPECT_EQ(babies.getGrowingBabyIndexByFurnKey(5), 0) << "replaced where it stood";
    // Three cribs are held, so index 3 is past the end and answers 0 instead of failing. The
    // minimum rises from 2 to 3 because the old child of crib 5 is gone.
    EXPECT_EQ(std::pair(babies.getGrowthStepMinimum(), babies.getGrowthStepAtIndex(3)), std::pair(3, 0));
    babies.removeGrowingBaby(5);
    EXPECT_EQ(babies.getGrowthStepMinimum(), 3) << "steps 4 and 5 count as the last growing one";

    // Both children are grown, but one has no letter yet and counts as at home, while the other
    // has sent a letter that was read and counts as gone. The step list below therefore holds the
    // two growing children first and then a single grown one.
    babyCharacterData atHome = child(8, kGrownStep), gone = child(9, kGrownStep);
    atHome.letterRead = false;
    atHome.letterCount = 0;
    gone.letterRead = true;
    gone.letterCount = 1;
    babies.addGrownBaby(atHome);
    babies.addGrownBaby(gone);
    EXPECT_THAT(babies.getGrowthStep(), ElementsAre(4, 5, kGrownStep));
}

TEST(Babies, AreJudgedByTheLastRowThatFitsAndLeaveHomeOnce) {
    setTable(Table::GrowTable, "thrical;attribute_int_min;attribute_int_max;attribute_sens_max;attribute_con_max;ment",
             {"0;0;99;99;99;plain", "0;20;99;99;99;clever"});
    BabyManager& babies = *BabyManager::instance();
    EXPECT_EQ(babies.judgeBaby(19, 0, 0, 1), "plain");
    // A value of 20 fits both rows, since the lower bound is included, and the later row wins. A
    // row with wider ranges must stand before the narrower ones or it would hide them.
    EXPECT_EQ(babies.judgeBaby(20, 0, 0, 1), "clever");

    babyCharacterData grown;
    grown.furnitureKey = 5;
    grown.growthStep = kGrownStep;
    grown.letterRead = false;
    grown.letterCount = 0;
    const babyCharacterData* child = babies.addGrownBaby(grown);
    EXPECT_EQ(babies.getGrowthStep(5), kGrownStep);
    // The first call sends the child off and raises its letter count to 1. The second changes
    // nothing, so a repeated touch cannot add a letter. Afterwards crib 5 has no child at home and
    // its step reads 0, while the pointer from addGrownBaby still reaches the stored child.
    for (int touch = 0; touch < 2; ++touch) babies.offerTargettedBabyOut(5);
    EXPECT_EQ(child->letterCount, 1);
    EXPECT_EQ(babies.getGrowthStep(5), 0);
}

}  // namespace
