// The sample tables hang together, and the catalogues survive the loss of any one of them.
#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <set>

#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/family/BabyManager.h"
#include "game/data/family/BreedingDataManager.h"
#include "game/data/family/CommManager.h"
#include "game/data/family/CommPetManager.h"
#include "game/data/family/CommRewardManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureSetInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/BeautyMtrlManager.h"
#include "game/data/items/CollectDataManager.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/items/MtrlDropManage.h"
#include "game/data/level/LevelCapManager.h"
#include "game/data/level/LevelExpManager.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/level/LevelUpMentManager.h"
#include "game/data/level/SubMenuCapData.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/licence/LicenseSetInven.h"
#include "game/data/looks/CharacItemsManager.h"
#include "game/data/looks/CustomizeDataManager.h"
#include "game/data/looks/ExpansionMapDataManager.h"
#include "game/data/minigame/BoxStackDataManager.h"
#include "game/data/minigame/BoxStackDiffcultDataManager.h"
#include "game/data/minigame/BoxStackRewardDataManager.h"
#include "game/data/minigame/RecycleDataManager.h"
#include "game/data/notice/NoticeDataManager.h"
#include "game/data/notice/kakaoMessageManager.h"
#include "game/data/older/CMtrlDropTable.h"
#include "game/data/older/CmtrlItem.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestKind.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/data/shop/BoxItemsDataManager.h"
#include "game/data/shop/CashDataManager.h"
#include "game/data/shop/DailyRewardDataManger.h"
#include "game/data/shop/GoldDataManager.h"
#include "game/data/shop/ShopClassManager.h"
#include "game/data/shop/ShopClassMentManager.h"
#include "game/data/staff/AlbumInven.h"
#include "game/data/staff/CNpcMentDataManager.h"
#include "game/data/staff/NpcGifts.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/staff/TrainingManager.h"
#include "game/data/staff/WorkPointDataManager.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/data/world/PetDataManager.h"
#include "game/data/world/RoomDataManager.h"
#include "game/data/world/TalkCatalogues.h"
#include "tests/support/BakedTables.h"

namespace {

// Proves three things about the sample tables: the catalogues find records in them, the ids one
// table names exist in the table it points at, and a broad run of queries ends normally when a
// table is gone or has no rows. The first test goes through the catalogue singletons, while the
// second reads raw rows from the store and the quest files. The third reruns askEveryCatalogue in
// child processes, two for each table slot. Slots are counted from 0 up to and including
// MinigameBoxReward, so the loops rely on the enumerators up to that one being consecutive.
constexpr int kTablesWithAFile = static_cast<int>(Table::MinigameBoxReward) + 1;

cZamPlistManager& store() { return *cZamPlistManager::GetInstance(); }

// Serves the classes whose accessor is spelt getInstance. The table store, ZamRuleData and
// ZamGameData spell theirs differently and are reached directly.
template <class Catalogue>
Catalogue& the() {
    return *Catalogue::getInstance();
}

template <class... Catalogues>
std::vector<int> countsOf() {
    // The braces fix the order of evaluation from left to right, so the catalogues are asked in
    // the order listed and a position in the result is a position in that list.
    return {the<Catalogues>().count()...};
}

// Serves two ends: the first test checks the numbers, and askEveryCatalogue drops them and wants
// only the calls. A new catalogue with a count() belongs in this list to be covered by both.
std::vector<int> recordCounts() {
    return countsOf<AlbumManager, AllCleanDataManager, BeautyMtrlManager, BoxItemsDataManager, BoxListDataManager,
                    BoxStackDataManager, BoxStackDiffcultDataManager, BoxStackRewardDataManager, CashDataManager,
                    CatMtrlManager, CharacItemsManager, CNpcMentDataManager, CollectDataManager, CollectionSetManager,
                    CommManager, CommPetManager, CommRewardManager, CustomizeDataManager, DailyQuestInfoManger,
                    DailyRewardDataManger, EpQuestInfoManger, EventQuestInfoManger, ExpansionMapDataManager,
                    ExtQuestInfoManger, FurnitureSetManager, FurnituresManager, GoldDataManager, kakaoMessageManager,
                    LevelCapManager, LevelExpManager, LevelRewardManager, LevelUpMentManager, LicenseManager,
                    LicenseSetManager, MtrlDropManage, MtrlManager, NoticeDataManager, NpcGiftManager,
                    NpcItemDropManager, NpcManager, OutNpcDataManager, PetDataManager, RecycleDataManager,
                    RoomDataManager, ServiceMentManager, ShopClassManager, ShopClassMentManager, StyleAdviceManager,
                    StyleAdviceMentManager, TaskManager, TrainingManager, WorkPointDataManager>();
}

// A cell may hold one id or several: "10,12" gives 10 and 12, so single ids and lists go through
// the same check.
std::vector<int> numbersIn(const PlistRow& row, const char* key) {
    return splitInts(ZamUtility::valueForKey(key, row), ",");
}

// Flattens list cells and merges repeats: cells "1", "2,3" and "2" give 1, 2 and 3. That lets a
// column with many rows for one value, such as npc_category, serve as a target.
std::set<int> column(Table table, const char* key) {
    std::set<int> values;
    for (const PlistRow& row : store().rows(table))
        for (int value : numbersIn(row, key)) values.insert(value);
    return values;
}

// The ids in `key` are ids of `target`'s `targetKey`, in the rows whose `ifKey` is `ifValue`. Ids below 1 name nothing.
struct Link {
    // Tells the caller which rows to pass; checkLink itself doesn't read it. The quest files bring
    // their own rows and leave it value-initialised.
    Table table;
    const char* key;
    Table target;
    const char* targetKey;
    const char* ifKey = "";
    // Compared as a number with the row's ifKey. The Type1 link, for instance, looks only at
    // BoxItems rows whose ItemType is 1.
    int ifValue = 0;
};

// Returns how many ids were looked up, not how many were wrong, so that the caller can fail a link
// that checked nothing, as a misspelt key would. With 12 as the only known id, a cell "0,12,999"
// adds 2 and reports 999.
int checkLink(const PlistTable& rows, const Link& link) {
    const std::set<int> known = column(link.target, link.targetKey);
    int checked = 0;
    for (const PlistRow& row : rows) {
        if (ZamUtility::valueForKeyInt(link.ifKey, row) != link.ifValue) continue;
        for (int id : numbersIn(row, link.key)) {
            // Skipped ids aren't counted either, so a column holding nothing but zeros returns 0
            // and fails at the caller.
            if (id < 1) continue;
            // An EXPECT rather than an ASSERT, so one run lists all the broken ids of a link.
            EXPECT_TRUE(known.contains(id)) << link.key << " names " << id << ", which is no " << link.targetKey;
            ++checked;
        }
    }
    return checked;
}

TEST(SampleTables, EveryCatalogueLoadsItsTable) {
    // The tables must be in the store before the first catalogue is asked for, because a catalogue
    // is built only once.
    sandbox::loadTables();
    for (int slot = 0; slot < kTablesWithAFile; ++slot) EXPECT_FALSE(store().rows(Table(slot)).empty()) << slot;
    // On failure the matcher gives the index of the element, which is to be looked up in the list
    // in recordCounts.
    EXPECT_THAT(recordCounts(), testing::Each(testing::Gt(0)));
    // This catalogue keeps two separate counts and so can't stand in the recordCounts list.
    EXPECT_GT(the<ChallengeQuestDataManager>().CgetQuestCount(), 0);
    EXPECT_GT(the<ChallengeQuestDataManager>().WgetQuestCount(), 0);
    EXPECT_GT(the<SubMenuCapData>().shop, 0);
    EXPECT_GT(the<RecycleDataManager>().getLevelCut(2), 0);
    EXPECT_NE(the<BabyManager>().getBabyRoadMapByBabyID(1), nullptr);

    // Must come before the loop, whose upper bound is read from the rule data; a bound below 1
    // would check no level at all.
    ZamRuleData::sharedData()->initData();
    // The highest level is included. The lookups are joined by &&, so a failure tells which level
    // has a gap but not which of the six catalogues has it.
    for (int level = 1; level <= ZamRuleData::sharedData()->max_level; ++level)
        EXPECT_TRUE(the<LevelExpManager>().getItemByLevel(level) && the<LevelCapManager>().getItemByLevel(level) &&
                    the<LevelRewardManager>().getCurrentLevelData(level) &&
                    the<MtrlDropManage>().getItemByLevel(level) && the<ShopClassManager>().getItemByLevel(level) &&
                    the<CommRewardManager>().getItemByLevel(level))
            << "level " << level;
}

TEST(SampleTables, EveryIdThatOneTableNamesExistsInTheOther) {
    using enum Table;
    sandbox::loadTables();
    // The first entry reads: each number in the mtrl column of Furnitures must occur in the
    // mtrlNum column of Mtrl. A column whose meaning hangs on another is listed once for each
    // case: condition_array is looked up in Furnitures where condition_type is 5, and in Npc where
    // it is 6.
    const Link links[]{
        {Furnitures, "mtrl", Mtrl, "mtrlNum"},
        {Furnitures, "NewFurniture", Furnitures, "ObjectNum"},
        {Furnitures, "OriFurniture", Furnitures, "ObjectNum"},
        {Furnitures, "SetNum", FurnitureSet, "SetNum"},
        {Furnitures, "NPC", Npc, "npc_category"},
        {Furnitures, "zone", Room, "zone"},
        {FurnitureSet, "Furniture", Furnitures, "ObjectNum"},
        {FurnitureSet, "RewardFurniture", Furnitures, "ObjectNum"},
        {License, "mtrl", Mtrl, "mtrlNum"},
        {License, "SetNum", LicenseSet, "SetNum"},
        {LicenseSet, "License", License, "LicenseNum"},
        {LicenseSet, "Traning", Training, "TrainningNum"},
        {LicenseSet, "RewardFurniture", Furnitures, "ObjectNum"},
        {BeautyMtrl, "GetMtrl", Mtrl, "mtrlNum"},
        {GameData, "newMtrl", Mtrl, "mtrlNum"},
        {BoxItems, "BoxID", BoxList, "BoxID"},
        {BoxItems, "Type1", Furnitures, "ObjectNum", "ItemType", 1},
        {Collect, "reward", Furnitures, "ObjectNum"},
        {CollectionSet, "condition_array", Furnitures, "ObjectNum", "condition_type", 5},
        {CollectionSet, "condition_array", Npc, "npc_id", "condition_type", 6},
        {CollectionSet, "rewardnpc_id", Npc, "npc_id"},
        {Npc, "mtrl", CatMtrl, "mtrlNum"},
        {Album, "npc_id", Npc, "npc_id"},
        {GiftMent, "NPC_id", Npc, "npc_id"},
        {Training, "TrainningNum", Npc, "npc_id"},
        {ShopStep, "npc_category", Npc, "npc_category"},
        {Task, "npcs", Npc, "npc_id"},
        {Task, "furniture_kind", Furnitures, "Kind"},
        {Task, "sound", Sound, "SoundNum"},
        {Pet, "Pet_ObjectNum", Furnitures, "ObjectNum"},
        {ExpansionMap, "ObjectNum", Furnitures, "ObjectNum"},
        {LevelCap, "home_open", Room, "room_no"},
        {LevelCap, "company_open", Room, "room_no"},
        {BabyReward, "baby_ID", BabyTable, "type"},
        {BabyReward, "post", Post, "NUM"},
        {BabyReward, "reward_mtrlNum", Mtrl, "mtrlNum"},
    };
    // Demanding more than 0 keeps a link from passing because its column is absent, blank or
    // filtered away.
    for (const Link& link : links) EXPECT_GT(checkLink(store().rows(link.table), link), 0) << link.key;

    // What the conditions of the quests aim at, by their kind.
    using enum QUEST_KIND;
    // Pairs a kind of condition with the column its target number must occur in. Targets of kinds
    // not listed here go unchecked.
    const std::tuple<QUEST_KIND, Table, const char*> targets[]{
        {StartTask, Task, "task_num"},
        {BuyFurniture, Furnitures, "Kind"},
        {BuyNewFurniture, Furnitures, "Kind"},
        {UpgradeFurniture, Furnitures, "Kind"},
        {RepairFurniture, Furnitures, "Kind"},
        {GainMaterial, Mtrl, "mtrlNum"},
        {HireClerk, Npc, "npc_id"},
        {LevelUpClerk, Npc, "npc_id"},
        {CollectTask, Npc, "npc_category"},
        {StartClerkTask, Npc, "npc_category"},
    };
    // Summed over all the quest files, since a single file need not use each of these kinds.
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(files().filesDirectory() + "Plist")) {
        // Looks at the file name alone, so a directory name containing the same text can't let
        // other files in.
        if (file.path().filename().string().find("_quest") == std::string::npos) continue;
        const SharedTable quests = ZamUtility::getListFromXml(file.path());
        // Has to stop the test, because the rows are dereferenced just below.
        ASSERT_TRUE(quests) << file;
        // Ten kinds times two conditions make twenty passes over a file. Each target column is
        // paired with its own kind column, so the second condition is never judged by the kind of
        // the first.
        for (const auto& [kind, target, targetKey] : targets)
            for (const auto& [key, kindKey] : {std::pair{"story_quest01_target", "story_quest01_kind"},
                                               {"story_quest02_target", "story_quest02_kind"}})
                checked += checkLink(*quests, {{}, key, target, targetKey, kindKey, static_cast<int>(kind)});
    }
    EXPECT_GT(checked, 0);
}

// The queries that draw, divide, index or follow a link into another table.
void askEveryCatalogue() {
    // One level for the player and for the queries that take a level, so they ask about the same
    // stage of the game.
    constexpr int kLevel = 8;
    ZamRuleData::sharedData()->initData();
    ZamGameData& player = *ZamGameData::sharedData();
    player.setM_level(kLevel);
    player.addEXP(1, true);
    player.addWorkEXP(1, true);
    player.getDecoPopPointLevelMent();
    CmtrlItem::getData();
    CmtrlItem::codeOfRow(CmtrlItem::getRandomVaildMtrl());
    CmtrlItem::codeOfRow(CmtrlItem::getRandomVaildMtrlByGold());
    // The counts are dropped here; the call makes sure that the listed catalogues are all asked
    // with the table gone, even those with no query of their own below.
    recordCounts();

    FurnitureInven& owned = the<FurnitureInven>();
    // Gives the inventory a piece, so that the upgrade, random and update calls after it have
    // something to work on.
    owned.set(true, 1, 12001, 1, 0);
    owned.ableToUpgradeAll();
    owned.getRandomIdInInven(LIST_FURN_KIND::Functional);
    owned.getHighLevelFuncFurniture(LIST_FURN_KIND::All, false);
    // Three hundred updates of 1 run in a loop without any real waiting.
    for (int second = 0; second < 300; ++second) owned.furniture_update(1);
    // The drops are drawn at random, so a single draw could miss a branch; twenty make that less
    // likely.
    for (int draw = 0; draw < 20; ++draw) {
        the<MtrlDropManage>().getDropItemByLevel(kLevel, tItemDrop::Always);
        the<MtrlDropManage>().getDropCatItemByLevel(kLevel, tItemDrop::Always);
        the<NpcItemDropManager>().getDropItemByLevel(kLevel, NpcItemDropManager::Shop::Own);
    }
    the<CMtrlDropTable>().shakeMtrlRandom();
    the<FurnituresManager>().getListCategory(eDECOSHOP_TAB_KIND::Structure, 0, Place::Both, false);
    the<FurnituresManager>().getNextFurOpenLevel(kLevel);
    the<FurnitureSetManager>().getLastItemId();
    the<FurnitureSetInven>().getSortedList();
    the<LicenseSetInven>().add(1);
    the<LicenseManager>().getItemRandom();
    LicenseManager::getOwnListByRandomOne(0);
    the<AlbumInven>().getSortedList();
    the<CollectionSetManager>().getItemByName("nobody");
    the<CollectionSetManager>().updateCondition(eConditionType::Furniture, 10007, true);
    the<ShopClassManager>().getLastStep();
    the<ShopClassMentManager>().getRandomMentByLevel(kLevel, SHOPCLASS_MENT_TYPE::Low);
    the<BoxItemsDataManager>().getBoxList(1);
    the<BoxStackDataManager>().getDataByRandom();
    the<BoxStackDiffcultDataManager>().getDiffcultLevelByPlayerLevel(kLevel);
    the<BoxStackRewardDataManager>().getRewardValue(kLevel, 1);
    the<RecycleDataManager>().getLevelCut(2);
    the<CommManager>().getItemRandom();
    the<CommManager>().getItemByBabyType(1);
    the<CommPetManager>().getItemRandom(FurnitureKind::Cat);
    the<CommPetManager>().getItemRandom(FurnitureKind::Door);
    the<BabyManager>().judgeBaby(0);
    the<BreedingDataManager>().breedingSubCatList(1);
    the<ExtQuestInfoManger>().getItemByLevelNext(kLevel, 0);
    the<ChallengeQuestDataManager>().CgetItemByIndex(1);
    the<NpcManager>().getNextNpcOpenLevel(kLevel);
    the<TaskManager>().getCurrentNpcTask_ver2(21);
    the<TaskManager>().getCommonBabyCareTask(21);
    // Whatever getTask finds is handed straight on, so a failed lookup is tried on the reward
    // calculation as well.
    the<TaskManager>().getFinalReward(the<TaskManager>().getTask(10007), 1, 1, nullptr);
    the<WorkPointDataManager>().getRecommandGrade();
    the<RoomDataManager>().getIsZoneOpened(1, zone::kGarden);
    the<RoomDataManager>().getNextOpenRoomLevel(kLevel);
    the<OutNpcDataManager>().getRandomMoveOutNcp();
}

// A catalogue is built once a process, so each case runs in a child of its own, which an alarm ends if it hangs.
TEST(SampleTables, NoQueryCrashesOrHangsWithATableMissingOrEmpty) {
    // When the alarm goes off, its signal kills the child. That is no exit with code 0, so a hang
    // is reported as a failure of that table.
    constexpr int kPatienceSeconds = 60;
    // Loaded before the children start; what a child takes out of the store is gone only in its
    // own process, so the next case has all tables again.
    sandbox::loadTables();
    const auto runWithout = [](Table table, bool leaveEmpty) {
        alarm(kPatienceSeconds);
        // Leaves the slot without a table. The line below then puts back one without rows, which
        // is a different state for a reader to meet.
        store().take(table);
        if (leaveEmpty) store().setTable(table, {});
        askEveryCatalogue();
        // Ends the child at once without running static destructors, so the code 0 speaks for the
        // queries alone. Simply returning would count as a failure, since EXPECT_EXIT demands that
        // the statement ends the process.
        _exit(0);
    };
    for (int slot = 0; slot < kTablesWithAFile; ++slot)
        for (bool leaveEmpty : {false, true})
            EXPECT_EXIT(runWithout(Table(slot), leaveEmpty), testing::ExitedWithCode(0), "") << "table " << slot;
}

}  // namespace
