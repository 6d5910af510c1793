// The rules behind the offer, gift, quiz, beauty-order, collection and screenshot screens. The journeys play the
// screens.
#include <gtest/gtest.h>

#include "game/data/furniture/FurnitureData.h"
#include "game/data/items/CollectDataManager.h"
#include "game/data/player/FixedTables.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/shop/CashDataManager.h"
#include "game/data/shop/GoldDataManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/screens/shop/CPannelLevelUp.h"
#include "game/screens/shop/CPannelScreenShot.h"
#include "game/screens/shop/PopupBeautyProductsCbc.h"
#include "game/screens/shop/PopupBeautyProductsQuickBuy.h"
#include "game/screens/shop/PopupCashAccessTerms.h"
#include "game/screens/shop/PurchaseOffer.h"
#include "game/screens/shop/UIBeautyProducts.h"
#include "game/screens/shop/UICashGoldShop.h"
#include "game/screens/shop/UICollectItem.h"
#include "game/screens/shop/UICollectItemDP.h"
#include "game/screens/social/GameSceneGiveGift.h"
#include "game/screens/social/PopupInteriorQuizResult.h"
#include "game/screens/social/UIFriendShop.h"
#include "tests/support/BakedTables.h"
#include "tests/ui/Stage.h"

namespace {

// The tm structure counts months from 0, so January is written 01 and December 12. Every part
// takes two digits, which makes 2 January 03:04:05 into 0102030405. The folder is put in front as
// given, with its closing slash.
TEST(Screenshot, TheFileIsNamedByMonthDayAndTimeWithMonthsFromOne) {
    const std::pair<std::tm, const char*> cases[] = {
        {{.tm_sec = 5, .tm_min = 4, .tm_hour = 3, .tm_mday = 2, .tm_mon = 0}, "/pics/Purrloft_0102030405.PNG"},
        {{.tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11}, "/pics/Purrloft_1231235959.PNG"},
    };
    for (const auto& [when, name] : cases) EXPECT_EQ(CPannelScreenShot::fileName("/pics/", when), name);
}

// kKinds is one past the last kind, so it and -1 test both ends of the range. An unknown kind
// yields an empty string, not a null pointer.
TEST(CashTerms, EachKindHasItsTitleAndAnUnknownOneNone) {
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(PopupCashAccessTerms::kCurrencyTerms), "ルビー利用規約");
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(PopupCashAccessTerms::kPrivacyPolicy), "プライバシ-ポリシ-");
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(PopupCashAccessTerms::kKinds), "");
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(-1), "");
}

// Day 0 means that no day was stored yet, and view 2 hides the offer for the stored day. On a
// later day the offer is due again and the view returns to 1: {11, 2} on day 12 becomes {12, 1}.
// On the first day the view is kept, so {0, 2} becomes {12, 2}, which is refused if asked again
// that day.
TEST(PurchaseOffers, ComeOnceADayUnlessHiddenForTheDayAndTheFirstTimeNoteOnlyTheDay) {
    using Record = PurchaseOffer::DailyRecord;
    constexpr int kToday = 12;
    const struct {
        Record stored;
        bool due;
        Record kept;
    } kCases[] = {
        // The first time ever, the choice of the day is left alone.
        {{0, 0}, true, {kToday, 0}},
        {{0, 2}, true, {kToday, 2}},
        // Hidden yesterday.
        {{11, 2}, true, {kToday, 1}},
        {{kToday, 0}, true, {kToday, 1}},
        // Closed without the check.
        {{kToday, 1}, true, {kToday, 1}},
        {{kToday, 2}, false, {kToday, 2}},
    };
    for (const auto& [stored, due, kept] : kCases) {
        // The rule writes the new day and view into the record it is given, so it works on a copy
        // and the stored values remain for the messages.
        Record record = stored;
        EXPECT_EQ(PurchaseOffer::passesDailyRule(record, kToday), due) << stored.day << "/" << stored.view;
        EXPECT_EQ(record.day, kept.day) << stored.day << "/" << stored.view;
        EXPECT_EQ(record.view, kept.view) << stored.day << "/" << stored.view;
    }
}

// Row 0 is never a destination: the step right from the last row, 4, goes to 1, and the step left
// from 1 goes to 4. Starting on row 0 still works and leads to 1 or 4.
TEST(ClerkGifts, StepsGoRoundTheClerksFromTheSecondRow) {
    constexpr int kLast = 4;
    const std::tuple<int, int, int> cases[] = {{0, 1, 4}, {1, 2, 4}, {3, 4, 2}, {4, 1, 3}};
    for (const auto& [row, right, left] : cases) {
        EXPECT_EQ(GameSceneGiveGift::nextRow(row, kLast), right) << row;
        EXPECT_EQ(GameSceneGiveGift::previousRow(row, kLast), left) << row;
    }
    // With a single clerk both steps stay on row 1.
    EXPECT_EQ(GameSceneGiveGift::nextRow(1, 1), 1);
    EXPECT_EQ(GameSceneGiveGift::previousRow(1, 1), 1);
}

// Seconds are dropped, so 4259, which is 1 hour, 10 minutes and 59 seconds, shows 1:10. Hours are
// not padded and do not wrap at a day. Under a full minute the text is empty instead of 0:00.
TEST(ClerkGifts, TheRestShowsHoursAndTwoDigitMinutesAndNothingUnderAMinute) {
    const std::pair<long long, const char*> cases[] = {{61, "0:01 후 선물주기 가능"},
                                                       {3600, "1:00 후 선물주기 가능"},
                                                       {86'400, "24:00 후 선물주기 가능"},
                                                       {4'259, "1:10 후 선물주기 가능"},
                                                       {59, ""},
                                                       {0, ""}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameSceneGiveGift::coolDownText(seconds), text) << seconds;
}

// The full width is 86, so 25 of 50 gives 43. Points above the maximum are not clamped but give
// -1, and so does a maximum of zero.
TEST(ClerkGifts, TheGaugeGrowsWithThePointsUpToItsWidth) {
    const std::tuple<int, int, float> cases[] = {{0, 50, 0}, {25, 50, 43}, {50, 50, 86}, {51, 50, -1}, {10, 0, -1}};
    for (const auto& [points, maximum, width] : cases)
        EXPECT_FLOAT_EQ(GameSceneGiveGift::gaugeWidth(points, maximum), width) << points << "/" << maximum;
}

TEST(ClerkGifts, EachMoodHasItsOwnLinesAndAnUnknownClerkNone) {
    sandbox::loadTables();
    const auto usual = GameSceneGiveGift::talkLines(21, 0, 0);
    // Stops the test before the lines are indexed if the list has another length.
    ASSERT_EQ(usual.size(), 3u);
    EXPECT_EQ(usual[0], "謝謝你。");
    EXPECT_EQ(GameSceneGiveGift::talkLines(21, 1, 1)[2], "心意我收下了。");
    EXPECT_EQ(GameSceneGiveGift::talkLines(21, 2, 0)[0], "哇！");
    EXPECT_EQ(GameSceneGiveGift::talkLines(21, 7, 1)[0], "太開心了！");
    EXPECT_TRUE(GameSceneGiveGift::talkLines(9999, 0, 0).empty());
}

// The clerk's name stands in the middle of the face of the ribbon under it, clear of its stitches; the ribbon's
// face is its upper part, the tails hanging below it, and it is found as the run of the picture's middle column that
// shows.
TEST_F(Stage, TheClerksNameStandsOnTheFaceOfItsRibbon) {
    sandbox::loadTables();
    // The given name is the text by which the clerk's label is looked up below, so it must differ
    // from the other labels on the screen.
    NpcInven::getInstance()->addInvenCat(21, 1, Place::Home)->name = "小梅";
    auto* screen = make<GameSceneGiveGift>();
    game->addChild(screen);
    sandbox::runFrames(2);
    const std::vector<Label*> labels = allVisible<Label>(screen);
    const auto name = std::ranges::find(labels, std::string("小梅"), &Label::getString);
    ASSERT_NE(name, labels.end());
    const Rect text = (*name)->nodeToWorld().apply((*name)->textRect());

    // Larger pictures behind the ribbon contain the middle of the name too, so the narrowest one
    // that contains it is taken.
    const Sprite* ribbon = nullptr;
    for (const Sprite* picture : allVisible<Sprite>(screen)) {
        const Rect box = picture->worldBox();
        if (box.contains(text.center()) && (!ribbon || box.width < ribbon->worldBox().width)) ribbon = picture;
    }
    ASSERT_NE(ribbon, nullptr);
    const Rect frame = ribbon->getTextureRect();
    // The texture rectangle is in points and the image in pixels, hence the scaling. The row
    // counts from the top of the ribbon's own frame, which may lie anywhere within a shared
    // texture.
    const auto shows = [&](int row) {
        const int column = static_cast<int>((frame.x + frame.width / 2) * kContentScale);
        return ribbon->getTexture()->image().pixel(column, static_cast<int>(frame.y * kContentScale) + row).a > 0;
    };
    const int rows = static_cast<int>(frame.height * kContentScale);
    // Clear rows above the ribbon are skipped first, then the run of visible rows is followed. It
    // ends at the first clear pixel between the tails, so bottom is one past the face. Both loops
    // stop at the frame's last row.
    int top = 0;
    while (top < rows && !shows(top)) ++top;
    int bottom = top;
    while (bottom < rows && shows(bottom)) ++bottom;
    // Rows of the picture run down from its top.
    const float faceMiddle = ribbon->worldBox().top() - (top + bottom) / 2.0f / kContentScale;
    // At a content scale of 2, a face from row 4 to row 44 would have its middle 12 points below
    // the ribbon's top. The name may stand three quarters of a point off it.
    EXPECT_NEAR(text.center().y, faceMiddle, 0.75f);
    EXPECT_GE((bottom - top) / kContentScale, 18.0f) << "a face so low leaves ten-point letters touching its stitches";
}

// A quarter must be exceeded to reach the next tier: 25 of 100 is still tier 0 and 26 is tier 1.
// The whole cap gives 4, and more than the cap stays there. With a cap of 0, any points shown here
// give the top tier and no points give 0.
TEST(InteriorQuiz, TheTierIsTheShareOfTheLevelsCap) {
    const std::tuple<int, int, int> cases[] = {{76, 100, 3},  {75, 100, 2},  {26, 100, 1}, {25, 100, 0}, {51, 100, 2},
                                               {100, 100, 4}, {250, 100, 4}, {0, 100, 0},  {5, 0, 4},    {0, 0, 0}};
    for (const auto& [points, cap, tier] : cases)
        EXPECT_EQ(UIFriendShop::decorationTier(points, cap), tier) << points << "/" << cap;
}

// The roll must be below the chance, so with 10 a roll of 9 passes and 10 does not. Host 101 is
// refused even at roll 0. Only the count of the place visited matters: 19 at home passes despite
// 30 at the salon, and 20 at home stops it. Place::Any is held back by neither count.
TEST(InteriorQuiz, OfferedByChanceButNeverByTheQuizlessFriendNorPastTwentyQuizzes) {
    struct Case {
        int roll, host;
        Place place;
        int homeQuizzes, salonQuizzes;
        bool offered;
    };
    const Case cases[] = {{9, 102, Place::Home, 0, 0, true},    {10, 102, Place::Home, 0, 0, false},
                          {0, 101, Place::Home, 0, 0, false},   {0, 102, Place::Home, 19, 30, true},
                          {0, 102, Place::Home, 20, 0, false},  {0, 102, Place::Salon, 30, 19, true},
                          {0, 102, Place::Salon, 0, 20, false}, {0, 102, Place::Any, 99, 99, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIFriendShop::offersQuiz(c.roll, 10, c.host, c.place, c.homeQuizzes, c.salonQuizzes), c.offered)
            << c.roll << " " << c.host << " " << c.homeQuizzes << " " << c.salonQuizzes;
    }
}

TEST(InteriorQuiz, AWrongAnswerNamesTheRightOneAndEarnsTheLesserReward) {
    sandbox::loadTables();
    EXPECT_EQ(PopupInteriorQuizResult::rightAnswerText(3), "正確的答案是 '還不錯喔！'。");
    EXPECT_EQ(PopupInteriorQuizResult::rightAnswerText(0), "正確的答案是 '這是蝦米'。");
    // An answer number without a text falls back to the plain message that the answer was wrong.
    EXPECT_EQ(PopupInteriorQuizResult::rightAnswerText(5), "答錯了！");
    EXPECT_EQ(PopupInteriorQuizResult::rewardOf(true, 1), std::pair(3, 60));
    EXPECT_EQ(PopupInteriorQuizResult::rewardOf(false, 1), std::pair(1, 12));
    // A level without a reward in the tables earns nothing, even for a right answer.
    EXPECT_EQ(PopupInteriorQuizResult::rewardOf(true, 9999), std::pair(0, 0));
}

// The rest below the chosen unit is dropped, not rounded: 1439 minutes is one short of a day and
// reads 23 hours, while 1440 reads 1 day.
TEST(BeautyOrders, ADeliveryTimeIsWrittenInItsLargestWholeUnit) {
    const std::pair<int, const char*> cases[] = {{59, "59分"},  {60, "1時間"}, {1439, "23時間"},
                                                 {1440, "1日"}, {4320, "3日"}, {0, "0分"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(UIBeautyProducts::deliveryTimeText(minutes), text) << minutes;
}

// 90061 seconds are a day, an hour, a minute and a second, and show as 01:01:01. Zero is still
// written as a time; the delivered text begins below zero.
TEST(BeautyOrders, TheCountdownDropsTheDaysAndEndsInDelivered) {
    const std::pair<int, const char*> cases[] = {
        {86'400 + 3600 + 61, "01:01:01"}, {3660, "01:01:00"}, {59, "00:00:59"}, {0, "00:00:00"}, {-1, "配送完成"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PopupBeautyProductsQuickBuy::remainingText(seconds), text);
    // The share is the first number over the second, held at 1, and a total of zero gives an empty
    // gauge instead of a division.
    EXPECT_FLOAT_EQ(PopupBeautyProductsQuickBuy::gaugeShare(150, 300), 0.5f);
    EXPECT_FLOAT_EQ(PopupBeautyProductsQuickBuy::gaugeShare(150, 0), 0);
    EXPECT_FLOAT_EQ(PopupBeautyProductsQuickBuy::gaugeShare(400, 300), 1);
}

TEST(BeautyOrders, FinishingAndRestoringSpendAGemAndRefusingIsCancelling) {
    using Gather = PopupBeautyProductsCbc::Gather;
    // The second number is the gems spent. Restore and Cancel share the first number, 3, so the
    // gem alone tells them apart.
    EXPECT_EQ(PopupBeautyProductsCbc::gatherOf(POPUP_BP_TYPE::BuyNow), (Gather{1, 1}));
    EXPECT_EQ(PopupBeautyProductsCbc::gatherOf(POPUP_BP_TYPE::Restore), (Gather{3, 1}));
    EXPECT_EQ(PopupBeautyProductsCbc::gatherOf(POPUP_BP_TYPE::Cancel), (Gather{3, 0}));
}

TEST(BeautyOrders, EachOfTwelveRowsHasABrandAndNoOtherRow) {
    EXPECT_EQ(UIBeautyProductsDP::brandImage(0), "UI_Resources/brand_petal.png");
    // Row 11 is the last of the twelve; 12 and -1 check that the lookup stops at both ends with an
    // empty name.
    EXPECT_FALSE(UIBeautyProductsDP::brandImage(11).empty());
    EXPECT_TRUE(UIBeautyProductsDP::brandImage(12).empty());
    EXPECT_TRUE(UIBeautyProductsDP::brandImage(-1).empty());
}

// The pair is the previous and the next collection, with -1 where there is none. The expected
// values rely on the loaded tables holding 1 and 2 as the two ends of the list.
TEST(CollectionPage, TheEndsOfTheListHaveOneNeighbourAndAnUnknownOneNone) {
    sandbox::loadTables();
    EXPECT_EQ(UICollectItem::neighboursOf(1), std::pair(-1, 2));
    EXPECT_EQ(UICollectItem::neighboursOf(2), std::pair(1, -1));
    EXPECT_EQ(UICollectItem::neighboursOf(99), std::pair(-1, -1));
}

// The scale is the points over 500 and is not capped here, so 1000 points give 2.
TEST(CollectionPage, TheTowerIsFullAtFiveHundredPoints) {
    const std::pair<int, float> cases[] = {{250, 0.5f}, {500, 1}, {0, 0}, {1000, 2}};
    for (const auto& [points, scale] : cases) EXPECT_FLOAT_EQ(UICollectItem::towerScale(points), scale) << points;
}

TEST(CollectionPage, APieceIsReadyOnceThePointsCoverItsCost) {
    CollectData collection;
    // Slot 5 has no reward and costs 0, so points alone would make it ready; the missing id has to
    // be checked as well. Slots 6 and -1 lie outside the list. Points equal to the cost are
    // enough, as 10 for slot 0 shows.
    collection.rewards = {5001, 5004, 5005, 5007, 5008, kNoId};
    collection.rewardValues = {10, 30, 60, 100, 150, 0};
    const std::tuple<int, int, bool> cases[] = {{0, 10, true},   {0, 9, false},   {1, 30, true},   {4, 149, false},
                                                {5, 999, false}, {6, 999, false}, {-1, 999, false}};
    for (const auto& [slot, points, ready] : cases)
        EXPECT_EQ(UICollectItemDP::isReady(collection, slot, points), ready) << slot << " " << points;
}

// Each box of a collection's page holds all it shows inside its card, clear of the card's rim: the piece, the petal
// that pays for it, the heart of its popularity and its button, with their downloaded pictures in place.
TEST_F(Stage, EachBoxOfACollectionsPageHoldsItsMarksInsideItsCard) {
    constexpr float kRim = 2;
    sandbox::loadTables();
    sandbox::installPatched({"/Icon_Resources/Image_Collection", "/Icon_Resources/Icon_Furniture"});
    for (const CollectData* collection : CollectDataManager::getInstance()->getListCollect()) {
        // The box is given its slot only and takes the collection from this shared field, so the
        // field must be set before the box is built.
        ZamGameData::sharedData()->m_collectId = collection->id;
        for (int slot = 0; slot < static_cast<int>(CollectData::kRewards); ++slot) {
            auto* box = make<UICollectItemDP>();
            box->initDPBox(slot, {100, 200});
            game->addChild(box);
            sandbox::runFrames(2);
            const std::vector<Sprite*> pictures = allVisible<Sprite>(box);
            ASSERT_GT(pictures.size(), 3u) << collection->id << " " << slot;
            // The card is the first visible picture, and the pictures after it are measured
            // against it. Drawing something before the card would make that the measure.
            const Rect card = pictures.front()->worldBox();
            for (const Sprite* picture : std::span(pictures).subspan(1)) {
                const Rect drawn = picture->worldBox();
                // A card whose left edge is at 100 needs its pictures to begin at 102 or further
                // right, and the other three sides keep the same distance.
                EXPECT_TRUE(drawn.x >= card.x + kRim && drawn.right() <= card.right() - kRim &&
                            drawn.y >= card.y + kRim && drawn.top() <= card.top() - kRim)
                    << "collection " << collection->id << ", box " << slot << ": a picture from " << drawn.x << ", "
                    << drawn.y << " to " << drawn.right() << ", " << drawn.top() << " leaves its card";
            }
            box->removeFromParent();
        }
    }
}

// Every picture that a gem or gold row puts on its picture's well stands wholly on the well, clear of its rim and
// of the card round it: the pack's picture, its bonus badge and, pack by pack as the offer moves on, the first
// purchase's tag. The well shades from top to bottom, so a point lies on it where the row's picture there has the
// colour of the well's middle column at that height, and not the card's.
TEST_F(Stage, TheStickersOfAShopRowStandOnItsPicturesWell) {
    sandbox::loadTables();
    // Reads the colour of a picture's image under a point of the world. Node heights grow upwards
    // and image rows downwards, so the height is subtracted from the frame's: in a frame 40 points
    // high that starts at 0, a point 10 up lies in row 30 before scaling.
    const auto colourAt = [](const Sprite& picture, Point world) {
        const Point local = picture.convertToNodeSpace(world);
        const Rect frame = picture.getTextureRect();
        return picture.getTexture()->image().pixel(
            static_cast<int>((frame.x + local.x) * kContentScale),
            static_cast<int>((frame.y + frame.height - local.y) * kContentScale));
    };
    // Builds one row for the record, checks its stickers and takes the row away again, so that
    // each pack is measured in the same place. The name only serves the messages.
    const auto check = [&](UICashGoldShop::Record record, tCashShop kind, const std::string& name) {
        auto* row = make<UICashGoldShop>(kind);
        row->initDPBox(record, {100, 60});
        game->addChild(row);
        sandbox::runFrames(2);
        const std::vector<Sprite*> pictures = allVisible<Sprite>(row);
        ASSERT_GT(pictures.size(), 2u) << name;
        const Sprite& card = *pictures.front();
        const Rect box = card.worldBox();
        // The card's own colour, taken three points inside its left edge at half height, where the
        // well does not reach.
        const Color plain = colourAt(card, {box.x + 3, box.center().y});
        // Comparing with the middle column at the same height follows the shading of the well. The
        // comparison with the plain colour is needed too, since above and below the well the
        // middle column shows the card and would match itself.
        const auto onWell = [&](Point at) {
            const Color colour = colourAt(card, at);
            return box.contains(at) && colour == colourAt(card, {box.center().x, at.y}) && !(colour == plain);
        };
        int stickers = 0;
        for (const Sprite* picture : std::span(pictures).subspan(1)) {
            const Rect drawn = picture->nodeToWorld().apply(picture->drawnBox());
            // Pictures centred elsewhere on the row, outside the well, are not stickers and are
            // left out.
            if (!onWell(drawn.center())) continue;
            ++stickers;
            // The middles of the four sides are tested, not the corners of the drawn box.
            for (const Point edge : {Point{drawn.x, drawn.center().y}, Point{drawn.right(), drawn.center().y},
                                     Point{drawn.center().x, drawn.y}, Point{drawn.center().x, drawn.top()}}) {
                EXPECT_TRUE(onWell(edge)) << name << ": a picture from " << drawn.x - box.x << ", " << drawn.y - box.y
                                          << " to " << drawn.right() - box.x << ", " << drawn.top() - box.y
                                          << " leaves the well at " << edge.x - box.x << ", " << edge.y - box.y;
            }
        }
        // Without this, a row whose stickers were all centred off the well would be skipped over
        // and count as right.
        EXPECT_GE(stickers, 1) << name;
        row->removeFromParent();
    };
    for (const GoldData_Qm* pack : GoldDataManager::getInstance()->getList())
        check(pack, tCashShop::Gold, "gold pack " + std::to_string(pack->rowIndex));
    // Goes one step beyond the last step of the offer, so the rows are also checked after it has
    // run out.
    for (int step = 0; step <= ZamGameData::kLastFirstPayStep + 1; ++step) {
        // Set before the rows are built, since the first purchase's tag depends on the step.
        ZamGameData::sharedData()->setm_firstpayStep(step);
        for (const CashData_Qm* pack : CashDataManager::getInstance()->getList()) {
            check(pack, tCashShop::Gems,
                  "gem pack " + std::to_string(pack->rowIndex) + " at offer step " + std::to_string(step));
        }
    }
}

// 202 is 128 + 64 + 8 + 2, so its lowest layout bit is 2; 6 is 4 + 2 and also gives 2. 256 holds
// none of the layout bits 1, 2 and 4 and gives 0.
TEST(OlderLevelUp, TheLowestLayoutBitWinsAndTheItemsStandInTheirOrder) {
    const std::pair<int, int> layouts[] = {{1, 1}, {202, 2}, {50, 2}, {4, 4}, {6, 2}, {0, 0}, {256, 0}};
    for (const auto& [flags, layout] : layouts) EXPECT_EQ(CPannelLevelUp::layoutOf(flags), layout) << flags;
    const std::vector<const char*> icons = CPannelLevelUp::itemIconsOf(202);
    EXPECT_EQ(std::vector<std::string>(icons.begin(), icons.end()),
              (std::vector<std::string>{"icon_employee", "icon_hanger"}));
    // Four item bits give four icons. 202 has two of them, 8 and 128, and accordingly gives two
    // icons; its 2 and 64 add none.
    EXPECT_EQ(CPannelLevelUp::itemIconsOf(8 | 16 | 32 | 128).size(), 4u);
    EXPECT_TRUE(CPannelLevelUp::itemIconsOf(1).empty());
    EXPECT_EQ(FixedTables::getLevelUpPopupState(5), 202);
    // 74 is 64 + 8 + 2: the same layout as 202, without the item of bit 128.
    EXPECT_EQ(FixedTables::getLevelUpPopupState(8), 74);
}

// What a level brings is what the shop starts to sell at it: not an upgrade, nor a set's reward.
TEST(OlderLevelUp, NewFurnitureIsWhatTheShopSellsFromThatLevel) {
    sandbox::loadTables();
    // Reduces the furniture of a level to its object numbers, keeping duplicates so that they can
    // be counted.
    const auto numbers = [](int level) {
        std::vector<int> found;
        for (const FurnitureData* piece : CLevelUpNewItem::newFurniture(level)) found.push_back(piece->ObjectNum);
        return found;
    };
    const struct {
        int level, object;
        bool brought;
    } kCases[] = {{11, 12001, true},  {11, 12003, true}, {11, 12021, false}, {13, 12101, true},
                  {13, 12121, false}, {1, 5001, true},   {1, 12031, false},  {1, 12131, false}};
    // A piece that is brought must be listed exactly once, so a duplicate fails as well as a gap.
    for (const auto& [level, object, brought] : kCases)
        EXPECT_EQ(std::ranges::count(numbers(level), object), brought ? 1 : 0) << object << " at level " << level;
}

// The argument is the page shown before, and the result is the range of the next one, with its end
// excluded. For 10 pieces, -1 opens 0 to 4, page 0 leads to 4 to 8, page 1 to the short rest 8 to
// 10, and page 2 back to the start. Three pieces fit on one page, so the range stays 0 to 3.
TEST(OlderLevelUp, PagesOfFourGoRoundAndAShortListStaysWhole) {
    EXPECT_EQ(CLevelUpNewItem::pageRange(-1, 3), std::pair(0, 3));
    EXPECT_EQ(CLevelUpNewItem::pageRange(0, 3), std::pair(0, 3));
    EXPECT_EQ(CLevelUpNewItem::pageRange(-1, 10), std::pair(0, 4));
    EXPECT_EQ(CLevelUpNewItem::pageRange(0, 10), std::pair(4, 8));
    EXPECT_EQ(CLevelUpNewItem::pageRange(1, 10), std::pair(8, 10));
    EXPECT_EQ(CLevelUpNewItem::pageRange(2, 10), std::pair(0, 4));
}

}  // namespace
