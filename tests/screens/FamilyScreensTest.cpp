// The arithmetic behind the screens of babies, pets and cats, the cat event panel's countdown and the plays that the
// mini-game lobby saves up.
#include <gmock/gmock.h>

#include "game/core/cZamPlistManager.h"
#include "game/data/family/BabyManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/scene/Screens.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/family/PopupBabyDueDate.h"
#include "game/screens/family/PopupBabynote.h"
#include "game/screens/family/PopupMiniGameStart.h"
#include "game/screens/family/SwipeSequence.h"
#include "game/screens/family/cats/CPannelCatEvent.h"
#include "game/screens/family/cats/CatBreedingPopups.h"
#include "game/ui/PopupClever.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/Stage.h"

#include <cctype>
#include <ctime>

TEST(BabyNote, ARewardWaitsOnlyJustPastItsMilestoneExceptTheLast) {
    constexpr struct {
        int attribute, taken;
        bool waits;
    } kCases[] = {{-1, -1, false}, {49, 0, false},  {50, 0, true},   {60, 0, true},  {61, 0, false}, {55, 1, false},
                  {105, 1, true},  {105, 2, false}, {111, 0, false}, {190, 2, true}, {160, 3, false}};
    for (const auto& [attribute, taken, waits] : kCases)
        EXPECT_EQ(PopupBabynote::activateCheckRewardBtn(attribute, taken), waits) << attribute << " with " << taken;
}

TEST(FamilyPrices, FollowTheTimeLeft) {
    EXPECT_EQ(PopupBabyDueDate::instantPrice(2400, 1), 1);
    EXPECT_EQ(PopupBabyDueDate::instantPrice(2401, 1), 2);
    EXPECT_EQ(PopupBabyDueDate::instantPrice(2401, 5), 5);
    EXPECT_EQ(UICatBreedingTimePopup::priceOf(599), 5);
    EXPECT_EQ(UICatBreedingTimePopup::priceOf(3600), 11);
}

TEST(FamilyCountdowns, EachKeepsItsOwnLargestUnit) {
    EXPECT_EQ(TimeLeft(89999).clock(), "00:59:59");
    EXPECT_EQ(TimeLeft(-5).clock(), "00:00:00");
    EXPECT_EQ(TimeLeft(90061).inWords(), " 1日: 1小時: 1分");
    EXPECT_EQ(TimeLeft(3661).inWords(), " 1小時: 1分: 1秒");
    EXPECT_EQ(breedingTimeText(3600), "60:00");
}

TEST(CatEventPanel, PointsFillTheStepsInOrder) {
    constexpr int kLimits[] = {100, 200, 300, 400};
    constexpr int kAmounts[] = {100, 200, 50, 0};
    for (int step = 0; step < std::ssize(kLimits); ++step)
        EXPECT_EQ(CPannelCatEvent::amountInStep(350, kLimits, step), kAmounts[step]);
}

namespace {

class CatEventPanels : public Stage {
protected:
    // A time text of that many seconds from now, as the server writes the buff's end.
    static std::string timeTextIn(long long seconds) {
        const std::time_t moment = ZamUtility::getCurrentTimeSecond() + seconds;
        std::tm calendar{};
        localtime_r(&moment, &calendar);
        char text[16];
        std::strftime(text, sizeof text, "%y%m%d%H%M%S", &calendar);
        return text;
    }

    static std::vector<std::string> textsOf(Node* panel) {
        std::vector<std::string> texts;
        for (const Label* label : allVisible<Label>(panel)) texts.push_back(label->getString());
        return texts;
    }
};

// The number of an event that this game has no panel for.
TEST_F(CatEventPanels, AnEventWithoutAScriptStillCountsDownItsBuff) {
    CatEventDataManager& event = *CatEventDataManager::getInstance();
    event.set_iEventNumber(4);
    event.set_strEventBuffEndTime(timeTextIn(3725));
    auto panel = makeRef<CPannelCatEvent>();
    game->addChild(panel.get());
    EXPECT_THAT(textsOf(panel.get()), testing::ElementsAre("01:02:05"));
    sandbox::runSeconds(1.01f);
    EXPECT_THAT(textsOf(panel.get()), testing::ElementsAre("01:02:04"));
}

}  // namespace

TEST(Swipes, ACircleIsWonByGoingRoundClockwise) {
    constexpr Point kRound[] = {{9, -10}, {1, -10}, {-9, -10}, {-10, -1}, {-10, 9}, {0, 10}, {9, 10}, {10, -2}};
    SwipeSequence circle(static_cast<int>(SwipePattern::Circle));
    EXPECT_FALSE(circle.accept(MotionDir::Tap));
    for (int step = 0; step < SwipeSequence::kSteps; ++step) {
        EXPECT_FALSE(circle.isComplete());
        EXPECT_TRUE(circle.accept(motionBetween({}, kRound[step % std::size(kRound)]))) << step;
    }
    EXPECT_TRUE(circle.isComplete());
}

TEST(Swipes, OnlyStrokesAcrossAStraightPatternAndTapsAreMisses) {
    using enum MotionDir;
    const SwipeSequence upAndDown(static_cast<int>(SwipePattern::UpAndDown));
    for (const MotionDir motion : {Left, Right, Tap}) EXPECT_TRUE(upAndDown.isMiss(motion));
    for (const MotionDir motion : {Down, UpLeft}) EXPECT_FALSE(upAndDown.isMiss(motion));
    EXPECT_EQ(SwipeSequence(5).expected(), End);
}

TEST(CatBreeding, TheLastCapBeforeAnEmptyRowHoldsAndWithoutRulesNoLevelBreeds) {
    const PlistRow cap10{{"breeding_cap", "10"}}, cap20{{"breeding_cap", "20"}}, other{{"max_level", "30"}};
    const struct {
        PlistTable rules;
        int level;
        bool breeds;
    } kCases[] = {{{}, 150, false},     {{cap10, cap20}, 19, false}, {{cap10, cap20}, 20, true},
                  {{other}, 99, false}, {{other}, 100, true},        {{cap10, {}, cap20}, 10, true}};
    for (const auto& [rules, level, breeds] : kCases) {
        cZamPlistManager::GetInstance()->setTable(Table::GameData, rules);
        ZamGameData::sharedData()->setM_level(level);
        EXPECT_EQ(CatBreedingMng::getUserBreedingLevel(), breeds) << rules.size() << " rows, level " << level;
    }
}

TEST(CatBreeding, TheWaitDropsOnceInAFrameInWhichTheClockMovedOnAndPausesAFrameWhenItGoesBack) {
    sandbox::showScene();
    CatBreedingMng& breeding = *CatBreedingMng::sharedBreedingMng();
    std::int64_t& clock = ZamGameData::sharedData()->m_serverTotalSec;
    breeding.setBreedingTime(10);
    const struct {
        std::int64_t clock;
        int frames, left;
    } kSteps[] = {{1000, 1, 9}, {1000, 3, 9}, {1030, 1, 8}, {1031, 1, 7}, {500, 1, 7}, {500, 1, 6}};
    for (const auto& [now, frames, left] : kSteps) {
        clock = now;
        sandbox::runFrames(frames);
        EXPECT_EQ(breeding.getBreedingTime(), left) << "at " << now;
    }
}

namespace {

class MiniGameLobby : public Stage {
protected:
    MiniGameLobby() {
        ZamRuleData& rules = *ZamRuleData::sharedData();
        rules.recycle_time = {60, 60, 60};
        rules.box_time = 60;
        rules.recycle_count = rules.box_count = 5;
        ZamGameData::sharedData()->setM_level(20);
    }

    // Opens the place's lobby with its timer standing exactly at the interval, and tells the plays saved up when it
    // opens and a tick of its gauge later.
    std::pair<int, int> savedAtOpeningAndATickLater(Place place) {
        ZamGameData::sharedData()->m_place = place;
        const MiniGameOffer offer(place);
        offer.setStack(0);
        game->setMiniGameTime(place, static_cast<float>(offer.interval()));
        auto* lobby = tryOpenScreen<PopupMiniGameStart>(GAME_POPUP_STATE::MiniGameLobby, zorder::kPopup, Entrance::None,
                                                        offer.kind());
        if (!lobby) return {-1, -1};
        const int atOpening = offer.stack();
        sandbox::runSeconds(1.01f);
        const int aTickLater = offer.stack();
        lobby->onBtnClose();
        return {atOpening, aTickLater};
    }
};

// At home the play is saved up once the interval is reached, at the salon only once it is passed.
TEST_F(MiniGameLobby, TheIntervalReachedExactlySavesAPlayAtHomeAtOnceAndAtTheSalonATickLater) {
    EXPECT_EQ(savedAtOpeningAndATickLater(Place::Home), std::pair(1, 1));
    EXPECT_EQ(savedAtOpeningAndATickLater(Place::Salon), std::pair(0, 1));
}

}  // namespace

namespace {

using NewbornRoom = Stage;

// Until its first tick the newborn room asks the fixed price and shows none: a player holding fewer gems is offered
// the gem shop. From that tick on the price follows the time left, and the same gems fetch the baby.
TEST_F(NewbornRoom, TheFixedPriceHoldsUntilTheFirstTick) {
    sandbox::loadTables();
    ZamGameData::sharedData()->setCash(PopupBabyDueDate::instantPrice(24000, 1));
    const auto open = [this] {
        auto* room = make<PopupBabyDueDate>(0);
        room->setSecondsLeft(24001);
        game->addChild(room);
        return room;
    };
    const auto buyNow = [](Node* room) {
        for (const cUIButton* button : allVisible<cUIButton>(room))
            if (button->getName() == "btn_BuyNow") return sandbox::tap(button->worldBox().center());
        FAIL() << "no buy-now button";
    };
    const auto price = [](Node* room) {
        std::vector<std::string> figures;
        for (const Label* label : allVisible<Label>(room))
            if (!label->getString().empty() && std::isdigit(static_cast<unsigned char>(label->getString()[0])))
                figures.push_back(label->getString());
        return figures;
    };

    PopupBabyDueDate* room = open();
    sandbox::runFrames(1);
    EXPECT_THAT(price(room), testing::IsEmpty());
    buyNow(room);
    sandbox::runFrames(2);
    EXPECT_EQ(state(), GAME_POPUP_STATE::Clever);

    game->removeAllChildren();
    room = open();
    sandbox::runSeconds(1.01f);
    EXPECT_THAT(price(room), testing::ElementsAre("10"));
    buyNow(room);
    sandbox::runFrames(2);
    EXPECT_EQ(state(), GAME_POPUP_STATE::BabyAdoption);
}

}  // namespace

namespace {

class BabyNoteSlots : public Stage {
protected:
    BabyNoteSlots() {
        sandbox::loadTables();
        ZamRuleData::sharedData()->initData();
        ZamGameData::sharedData()->setSesskey("SESSION");
    }

    /// The texts of the topmost general popup, if one shows.
    static std::vector<std::string> popupTexts() {
        const std::vector<PopupClever*> popups = allVisible<PopupClever>();
        std::vector<std::string> texts;
        if (popups.empty()) return texts;
        for (const Label* label : allVisible<Label>(popups.back()))
            if (!label->getString().empty()) texts.push_back(label->getString());
        return texts;
    }
    static int buySlotRequests(ScriptedServer& server) {
        return static_cast<int>(std::ranges::count_if(server.posts(), [](const ScriptedServer::Post& post) {
            return post.body.find(R"("mode":"buybabyslot")") != std::string::npos;
        }));
    }

    ScriptedServer m_server;
};

// Turning past the last slot the player owns offers the next one at its own price, up to the third; yes buys it when
// the gems suffice and otherwise offers the gem shop instead.
TEST_F(BabyNoteSlots, TurningPastTheLastOwnedSlotOffersTheNextAtItsPrice) {
    constexpr struct {
        int slots;
        int ZamRuleData::*price;  // none at the limit
        bool gemsShort;
    } kCases[] = {
        {1, &ZamRuleData::grownote_1, false},
        {2, &ZamRuleData::grownote_2, true},
        {2, &ZamRuleData::grownote_2, false},
        {3, nullptr, false},
    };
    int bought = 0;
    for (const auto& [slots, price, gemsShort] : kCases) {
        const int cost = price ? ZamRuleData::sharedData()->*price : 0;
        SCOPED_TRACE(testing::Message() << slots << " slots, " << (gemsShort ? "short of gems" : "gems enough"));
        game->setGamePopupState(GAME_POPUP_STATE::Play);
        BabyManager::setBabySlotCount(slots);
        ZamGameData::sharedData()->setCash(gemsShort ? cost - 1 : cost);
        ASSERT_TRUE(tryShowPopup(make<PopupBabynote>(), GAME_POPUP_STATE::BabyNote));
        sandbox::runSeconds(1);  // it pops in
        for (int slot = 1; slot < slots; ++slot) tap("btn_arrowBoxR");
        EXPECT_EQ(state(), GAME_POPUP_STATE::BabyNote) << "every owned slot can be looked at";

        tap("btn_arrowBoxR");
        ASSERT_EQ(state(), GAME_POPUP_STATE::Clever);
        const std::vector<std::string> texts = popupTexts();
        if (!price) {
            EXPECT_THAT(texts, testing::Contains("可同時養育3名小孩。"));
            tap("btn_one_ok");
        } else {
            EXPECT_THAT(texts, testing::Contains(testing::StartsWith("已沒有空間養育小孩")));
            EXPECT_THAT(texts, testing::Contains(std::to_string(cost)));
            tap("btn_cash");
            sandbox::runFrames(1);
            bought += gemsShort ? 0 : 1;
        }
        if (gemsShort) EXPECT_THAT(popupTexts(), testing::Contains("寶石不足，是否要儲值？"));
        EXPECT_EQ(buySlotRequests(m_server), bought) << "the requests to buy a slot so far";
        // This stage has no frame loop to hand the answer on: what a purchase brings is the reply's business.
        game->setNetworkLock(false);
        game->removeAllChildren();
        sandbox::runFrames(1);
    }
}

}  // namespace
