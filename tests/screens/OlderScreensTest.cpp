// The rules of the older calendar, shops and mystery boxes.
#include <gtest/gtest.h>

#include "game/character/CharacterTypes.h"
#include "game/core/ZamUtility.h"
#include "game/data/older/CmtrlItem.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcManager.h"
#include "game/screens/legacy/clothes/PopupCustomizing.h"
#include "game/screens/legacy/shops/CPannelMTRLDP.h"
#include "game/screens/legacy/shops/CPannelMagicBoxItem.h"
#include "game/screens/legacy/shops/GameSceneMTRL.h"
#include "game/screens/legacy/small/CPannelMBox.h"
#include "game/screens/legacy/small/GameLogoScene.h"
#include "game/screens/legacy/small/PopupDailyBonus.h"
#include "tests/support/BakedTables.h"
#include "tests/support/MapFixture.h"
#include "tests/ui/Stage.h"

// A count from 1 to 7 marks that many days, so 3 marks days 0, 1 and 2. Counts outside that range,
// here 0, 12 and -1, mark the whole week instead of none.
TEST(OlderDailyBonus, MarksTheDaysReachedWithinTheWeekAndAllOutsideIt) {
    constexpr struct {
        int count;
        int marked;  // days from the first that are marked
    } kCases[] = {{0, 7}, {1, 1}, {3, 3}, {6, 6}, {7, 7}, {12, 7}, {-1, 7}};
    for (const auto& [count, marked] : kCases) {
        for (int day = 0; day < PopupDailyBonus::kDays; ++day)
            EXPECT_EQ(PopupDailyBonus::isDayShown(day, count), day < marked) << "day " << day << " of " << count;
    }
}

// The clerks are cats: a new player must not begin in one's fur, without hair and with a tail.
TEST(OlderCustomizing, ANewPlayerStartsAsAPersonAndNotInAClerksLook) {
    constexpr int kHair = 3, kOrnament = 5;
    // The clerks' looks come from the tables; with an empty clerk list the inner loop would
    // compare nothing.
    sandbox::loadTables();
    for (const int sex : {kMan, kWoman}) {
        const ClothIds look = defaultLook(sex);
        EXPECT_NE(look[kHair], 0) << sex;
        EXPECT_EQ(look[kOrnament], 0) << sex;
        for (const NpcData* clerk : NpcManager::getInstance()->getList())
            EXPECT_NE(look, clerk->cloth) << clerk->npc_id;
    }
}

// The bucket, the buy type and today's list are static, so the test sets all three before using
// them and empties the bucket at the end. The fourth material is refused and leaves the three rows
// as they were.
TEST(OlderMaterialBucket, HoldsThreeAndMarksTodaysMaterials) {
    CmtrlManager::g_toDayItem = {"3", "5", ""};
    GameSceneMTRL::removeBuyBucketList();
    GameSceneMTRL::setBuyType(GameSceneMTRL::kGems);
    EXPECT_TRUE(GameSceneMTRL::addBuyBucket({3, 1}));
    EXPECT_TRUE(GameSceneMTRL::addBuyBucket({7, 2}));
    EXPECT_TRUE(GameSceneMTRL::addBuyBucket({5, 1}));
    EXPECT_FALSE(GameSceneMTRL::addBuyBucket({9, 1}));
    // A row holds the material's id, then its amount. The last column tells today's materials from
    // the rest: 3 and 5 are on today's list and have 1, while 7 is not and has 2.
    const std::vector<std::vector<std::string>> rows = {
        {"3", "1", "2", "1"}, {"7", "2", "2", "2"}, {"5", "1", "2", "1"}};
    EXPECT_EQ(GameSceneMTRL::bucketRows(), rows);
    // An empty slot of today's list is no material.
    EXPECT_FALSE(GameSceneMTRL::isTodayMaterial(0));
    GameSceneMTRL::removeBuyBucketList();
    EXPECT_TRUE(GameSceneMTRL::bucketRows().empty());
}

using OlderMaterialShop = Stage;

// The shop has no gem prices by level, and its boxes once showed 0 for every material but today's, which then cost 5.
TEST_F(OlderMaterialShop, EachBoxShowsTheGemsThatBuyingItTakes) {
    // The tables must be loaded before the materials are read from them, and both must be there
    // before the shop builds its boxes.
    sandbox::loadTables();
    CmtrlItem::getData();
    CmtrlManager::g_toDayItem = {"3", "5", ""};
    auto* shop = make<GameSceneMTRL>();
    game->addChild(shop);
    shop->onBtnShop();
    sandbox::runFrames(1);
    int built = 0;  // the boxes of the first page, whose sprites are loaded
    for (CPannelMTRLDP* box : allVisible<CPannelMTRLDP>(shop)) {
        const std::vector<Label*> texts = allVisible<Label>(box);
        // A box without a visible label has not been built yet and shows no price to compare.
        if (texts.empty()) continue;
        ++built;
        // The price is the last visible label of the box; a new label placed after it would be
        // read in its stead.
        const int shown = leadingInt(texts.back()->getString());
        // The bucket is emptied for each box and given one piece, so the gems spent are the price
        // of that piece alone.
        GameSceneMTRL::removeBuyBucketList();
        GameSceneMTRL::addBuyBucket({box->getMaterialId(), 1});
        GameSceneMTRL::setBuyType(GameSceneMTRL::kGems);
        const int before = ZamGameData::sharedData()->getM_cash();
        shop->MtrlBuySuccess();
        EXPECT_EQ(before - ZamGameData::sharedData()->getM_cash(), shown) << box->getMaterialId();
        EXPECT_GT(shown, 0) << box->getMaterialId();
    }
    // Guards the skip above: if no box had labels, the loop would end without comparing anything.
    EXPECT_GT(built, 3);
}

// Step A rounds the level down to tens and step B to fives, with 1 below the first step: 59 gives
// 50 and 55. From 60 on, A and B are the level itself. The licence step follows the tens but stays
// at 50 for level 60, and moves to 61 only at 61.
TEST(OlderMysteryBox, StepsFollowThePlayersLevel) {
    constexpr struct {
        int level, a, b, licence;
    } kCases[] = {{1, 1, 1, 1},     {4, 1, 1, 1},     {5, 1, 5, 1},     {9, 1, 5, 1},     {10, 10, 10, 10},
                  {14, 10, 10, 10}, {15, 10, 15, 10}, {59, 50, 55, 50}, {60, 60, 60, 50}, {61, 61, 61, 61}};
    for (const auto& [level, a, b, licence] : kCases) {
        EXPECT_EQ(CPannelMagicBoxItem::stepA(level), a) << level;
        EXPECT_EQ(CPannelMagicBoxItem::stepB(level), b) << level;
        EXPECT_EQ(CPannelMagicBoxItem::stepLicence(level), licence) << level;
    }
}

TEST(OlderMysteryBox, ContentsAreThoseOfTheBoxAtTheLevelsSteps) {
    const auto row = [](int box, int itemLevel, int type1, const char* name) {
        return PlistRow{{"BoxID", std::to_string(box)},
                        {"ItemLevel", std::to_string(itemLevel)},
                        {"Type1", std::to_string(type1)},
                        {"ItemName", name}};
    };
    // At level 17 step A is 10 and step B is 15; step B counts only for kinds 0 and 7.
    const PlistTable contents = {row(1, 10, 5008, "a"), row(1, 15, 0, "b"), row(1, 15, 5006, "c"),
                                 row(2, 10, 5005, "d"), row(1, 15, 7, "e"), row(1, 20, 0, "f")};
    // For box 1 at level 17, "a" passes by step A, and "b" and "e" by step B with kinds 0 and 7.
    // "c" is at step B with another kind, "d" belongs to box 2, and "f" lies on neither step. The
    // chosen rows keep the order of the table.
    std::vector<std::string> names;
    for (const PlistRow& chosen : CPannelMagicBoxItem::MagicBoxItemList(contents, 1, 17))
        names.push_back(ZamUtility::valueForKey("ItemName", chosen));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "e"}));
}

// A count below zero is treated as having no key.
TEST(OlderMysteryBox, TheKeyButtonPaysInGemsWithoutAKey) {
    EXPECT_EQ(CPannelMagicBoxItem::keyPayment(2), CPannelMagicBoxItem::kGoldKey);
    EXPECT_EQ(CPannelMagicBoxItem::keyPayment(0), CPannelMagicBoxItem::kGemsForKey);
    EXPECT_EQ(CPannelMagicBoxItem::keyPayment(-1), CPannelMagicBoxItem::kGemsForKey);
}

TEST(OlderLogoScene, ShowsBothLogosForTwoAndAHalfSecondsEachAndDropsTheirPictures) {
    constexpr const char* kFirst = "Intro/phone/kakao_1280x720.png";
    constexpr const char* kSecond = "Intro/phone/intro_ci.png";
    sandbox::showScene();
    // Set beforehand, so that finding it false later proves that the logo scene cleared it.
    ZamGameData::sharedData()->m_bGameInit = true;
    director().replaceScene(GameLogoScene::scene());
    // Starts the scene and also puts the later checks a tenth of a second past each change: at
    // about 2.6 and 5.1 seconds, not exactly on 2.5 and 5.
    sandbox::runSeconds(0.1f);
    const auto logoShows = [] {
        const Scene* stage = director().getRunningScene();
        return stage && stage->childByTag<GameLogoScene>(110) != nullptr;
    };
    ASSERT_TRUE(logoShows());
    EXPECT_FALSE(ZamGameData::sharedData()->m_bGameInit);  // the game starts anew
    EXPECT_NE(textureCache().find(kFirst), nullptr);
    // The second picture is not loaded ahead while the first logo shows.
    EXPECT_EQ(textureCache().find(kSecond), nullptr);
    sandbox::runSeconds(GameLogoScene::kLogoSeconds);
    EXPECT_TRUE(logoShows());
    EXPECT_NE(textureCache().find(kSecond), nullptr);
    sandbox::runSeconds(GameLogoScene::kLogoSeconds);
    EXPECT_FALSE(logoShows());
    // Both pictures must have left the cache by the time the logo scene is gone, not merely be
    // hidden.
    EXPECT_EQ(textureCache().find(kFirst), nullptr);
    EXPECT_EQ(textureCache().find(kSecond), nullptr);
}

using OlderGiftBox = sandbox::MapFixture;

TEST_F(OlderGiftBox, LandsOnlyOnAFreeTileOfARoom) {
    add(sandbox::piece(sandbox::kPlant, sandbox::cell(2, 2)));
    add(sandbox::piece(sandbox::kBed, sandbox::cell(4, 4)));
    // A single draw could miss the plant's tile by luck, so the choice is repeated on the same
    // unchanged map.
    for (int draw = 0; draw < 40; ++draw) {
        const std::optional<TilePos> tile = CPannelMBox::chooseTile(map);
        ASSERT_TRUE(tile.has_value());
        EXPECT_TRUE(map.isRealShopTile2(*tile)) << tile->x << "," << tile->y;
        EXPECT_NE(*tile, sandbox::cell(2, 2));
    }
}
