// The rules of the friend orders: amounts, countdowns, which panel lists which order, and how the answers change the
// lists. The journey plays the panels themselves.
#include <gtest/gtest.h>

#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/screens/social/CPannelOrderCompleteR.h"
#include "game/screens/social/CPannelOrderManage.h"
#include "game/screens/social/CPannelOrderMessage.h"
#include "game/screens/social/OrderRules.h"
#include "tests/ui/Stage.h"

namespace {

using namespace orders;

// Builds the smallest order row the rules read. PlistRow holds text, so numbers go in as strings,
// and OrderUser is derived from the id: order 3 belongs to user 103.
PlistRow order(int id, int state, int confirm = 0) {
    return {{"OrderID", std::to_string(id)},
            {"OrderState", std::to_string(state)},
            {"Confirm", std::to_string(confirm)},
            {"OrderUser", std::to_string(100 + id)}};
}

PlistRow licence(int number, int level, int kind) {
    return {{"LicenseNum", std::to_string(number)}, {"Level", std::to_string(level)}, {"Kind", std::to_string(kind)}};
}

// Reads one numeric column in row order, so a single comparison checks both which rows are present
// and how they are sorted. A row without the key makes at() throw, and text that doesn't start
// with a number makes stoi throw, which fails the test.
std::vector<int> numbersOf(const PlistTable& rows, const char* key) {
    std::vector<int> numbers;
    for (const PlistRow& row : rows) numbers.push_back(std::stoi(row.at(key)));
    return numbers;
}

TEST(FriendOrders, SetsFollowTheFriendshipGradeAndHowTheLicenceIsBought) {
    constexpr struct {
        int friendship, option, buyType, sets;
    } kCases[] = {{150, 0, 1, 8},  {150, 1, 1, 10}, {150, 2, 1, 12}, {150, 0, 2, 12}, {150, 1, 2, 15},
                  {150, 2, 2, 18}, {250, 0, 2, 16}, {0, 0, 1, 4},    {999, 2, 1, 24}};
    for (const auto& [friendship, option, buyType, sets] : kCases)
        EXPECT_EQ(setsOf(friendship, option, buyType), sets) << friendship << " " << option << " " << buyType;
}

TEST(FriendOrders, TheFirstLicenceGradeEarnsFiveTimesTheSetsAndOthersThree) {
    const int sets = 10, price = 20, exp = 4;
    EXPECT_EQ(earningsFactor(1) * price * sets, 1000);
    EXPECT_EQ(earningsFactor(1) * exp * sets, 200);
    // Grade 0 takes the lower factor too, so 1 is the one grade here that earns five: 3 * 20 * 10
    // = 600 coins' worth of price against 5 * 20 * 10 = 1000.
    for (const int grade : {0, 2, 3}) {
        EXPECT_EQ(earningsFactor(grade) * price * sets, 600);
        EXPECT_EQ(earningsFactor(grade) * exp * sets, 120);
    }
}

TEST(FriendOrders, TextsOfCountsAndCountdowns) {
    EXPECT_EQ(orderCountText(0), "衣服訂做次數： 0 / 30");
    EXPECT_EQ(orderCountText(29), "衣服訂做次數： 29 / 30");
    // The hours wrap at a full day: 90,061 seconds are 25 hours, 1 minute and 1 second, yet the
    // text shows 01 hours. 3,725 seconds split into 1 hour, 2 minutes and 5 seconds, each padded
    // to two digits.
    const std::pair<long long, const char*> kCountdowns[] = {{3725, "剩下01小時02分05秒"},
                                                             {0, "剩下00小時00分00秒"},
                                                             {43'199, "剩下11小時59分59秒"},
                                                             {90'061, "剩下01小時01分01秒"}};
    for (const auto& [seconds, text] : kCountdowns) EXPECT_EQ(countdownText(seconds), text) << seconds;
}

TEST(FriendOrders, ListsBuildThirtyCardsRoundWhereTheyStand) {
    constexpr struct {
        int remembered, current, first;
    } kCases[] = {{0, 0, 0}, {0, 19, 0}, {0, 20, 5}, {0, 25, 10}, {21, 25, 6}, {19, 40, 25}};
    for (const auto& [remembered, current, first] : kCases)
        EXPECT_EQ(firstLoadedCard(remembered, current), first) << remembered << " " << current;
}

TEST(FriendOrders, EachPanelListsTheOrdersInItsOwnStates) {
    constexpr struct {
        int state, confirm;
        long long remaining;
        // An order is open in states 1 to 3. States 1 and 2 await the maker; in state 3 the
        // confirm value decides: 0 means still to be sent, and 1 means arrived once the remaining
        // time is zero or less. Confirm 2 stays open but belongs to neither list, however long ago
        // its time ran out.
        bool open, awaitsMaker, toSend, arrived;
    } kCases[] = {
        {1, 0, 0, true, true, false, false},    {2, 0, 0, true, true, false, false},
        {3, 0, -5, true, false, true, false},   {3, 1, 1, true, false, false, false},
        {3, 1, 0, true, false, false, true},    {3, 1, -60, true, false, false, true},
        {3, 2, -60, true, false, false, false}, {4, 1, -60, false, false, false, false},
        {5, 0, 0, false, false, false, false},
    };
    for (const auto& [state, confirm, remaining, open, awaits, toSend, arrived] : kCases) {
        const PlistRow row = order(1, state, confirm);
        EXPECT_EQ(isOpen(row), open) << state << " " << confirm;
        EXPECT_EQ(awaitsMaker(row), awaits) << state << " " << confirm;
        EXPECT_EQ(waitsToBeSent(row), toSend) << state << " " << confirm;
        EXPECT_EQ(hasArrived(row, remaining), arrived) << state << " " << confirm << " " << remaining;
    }
}

TEST(FriendOrders, BuiltInPlayersShowTheirOwnPictures) {
    EXPECT_EQ(npcPicture(2), "Pic_39x39/pic_npc_3_32");
    EXPECT_EQ(npcPicture(3), "Pic_39x39/pic_npc_3_32");
    EXPECT_EQ(npcPicture(4), "Pic_39x39/pic_npc_5_32");
    EXPECT_EQ(npcPicture(5), "Pic_39x39/pic_npc_5_32");
    EXPECT_EQ(npcPicture(11), "Pic_39x39/pic_npc_1_32");
    // Players without a picture of their own get an empty result, which tests as false. The
    // numbers sit next to valid ones, such as 1 before 2 and 10 before 11, to catch a range drawn
    // too wide.
    for (const int player : {0, 1, 6, 10, 1004}) EXPECT_FALSE(npcPicture(player)) << player;
}

TEST(FriendOrders, TheCatalogueSortsByLevelThenNumberAndKeepsStrangeKindsInAllOnly) {
    const PlistTable licences{licence(3, 5, 1), licence(7, 5, 2), licence(1, 9, 1),
                              licence(4, 2, 0), licence(5, 5, 6), licence(6, 1, 5)};
    const OrderCategories categories = sortIntoCategories(licences);
    // Both sort keys run downwards: level 9 comes first, then the three licences of level 5 as 7,
    // 5, 3, then levels 2 and 1.
    EXPECT_EQ(numbersOf(categories[0], "LicenseNum"), (std::vector{1, 7, 5, 3, 4, 6}));
    // Category 0 holds every licence, and categories 1 to 5 hold those of the matching kind.
    // Licence 4 of kind 0 and licence 5 of kind 6 fit none of these, so they appear in category 0
    // alone.
    EXPECT_EQ(numbersOf(categories[1], "LicenseNum"), (std::vector{1, 3}));
    EXPECT_EQ(numbersOf(categories[2], "LicenseNum"), (std::vector{7}));
    EXPECT_TRUE(categories[3].empty());
    EXPECT_TRUE(categories[4].empty());
    EXPECT_EQ(numbersOf(categories[5], "LicenseNum"), (std::vector{6}));
}

TEST(FriendOrders, RefusalMessagesOpenWithABreakAndNameTheFriendWhoHasAnOpenOrder) {
    using Kind = CPannelOrderMessage::Kind;
    for (const Kind kind : {Kind::FriendUsedUp, Kind::OwnUsedUp, Kind::AlreadyTaken})
        EXPECT_TRUE(CPannelOrderMessage::messageText(kind, "小咪").starts_with('\n'));
    EXPECT_EQ(CPannelOrderMessage::messageText(Kind::StillOpen, "小咪"), "已向 小咪玩家\n委託訂做。");
}

TEST(FriendOrders, ManagementShowsReceivedOrdersFirstThenPlacedOnesFromTheLast) {
    const std::pair<bool, int> kRows[] = {{true, 0}, {true, 1}, {false, 2}, {false, 1}, {false, 0}};
    for (int row = 0; row < std::ssize(kRows); ++row) {
        // The arguments are the row, the number of received orders and the total of both lists.
        // With 2 received of 5, rows 0 and 1 keep their index, while a placed row counts back from
        // the end: row 2 gives 5 - 1 - 2 = 2 and row 4 gives 0.
        const auto [received, index] = CPannelOrderManage::assignmentOf(row, 2, 5);
        EXPECT_EQ(received, kRows[row].first) << row;
        EXPECT_EQ(index, kRows[row].second) << row;
    }
}

class FriendOrderPanels : public Stage {
protected:
    // The order lists live in shared game data that outlasts the fixture, so they are emptied
    // after each test; otherwise the next one would start with these orders.
    ~FriendOrderPanels() override {
        player().getM_orderListO().clear();
        player().getM_orderListR().clear();
    }
    static ZamGameData& player() { return *ZamGameData::sharedData(); }
};

TEST_F(FriendOrderPanels, OnlyOrdersBelowClosedCountAgainstTheLimit) {
    player().getM_orderListO() = {order(1, 1), order(2, 3, 1), order(3, 4), order(4, 7)};
    player().getM_orderListR() = {order(5, 2), order(6, 3), order(7, 4)};
    auto manage = makeRef<CPannelOrderManage>();
    manage->initWithScene(game.get());
    manage->TotalOrderCount();
    // Two placed orders (states 1 and 3) and two received ones (states 2 and 3) are below state 4,
    // which makes 4.
    EXPECT_EQ(manage->openOrderTotal(), 4);
    player().getM_orderListR().clear();
    // Counting again starts from zero instead of adding to the earlier total, so with the received
    // list gone only the two open placed orders remain.
    manage->TotalOrderCount();
    EXPECT_EQ(manage->openOrderTotal(), 2);
}

TEST_F(FriendOrderPanels, AnswersChangeOnlyTheLockedOrder) {
    PlistTable received{order(1, 1), order(2, 1), order(3, 2)};
    auto check = makeRef<CPannelOrderCheck>();
    check->initWithScene(game.get());
    // The panel gets a pointer and writes its answers straight into this table, which is why the
    // checks below read the local variable. The table has to outlive the panel's use of it.
    check->setOrderList(&received);
    EXPECT_EQ(numbersOf(check->shownOrders(), "OrderID"), (std::vector{1, 2, 3}));

    // Accepting with no order locked changes nothing.
    check->AcceptOrder();
    EXPECT_EQ(numbersOf(received, "OrderState"), (std::vector{1, 1, 2}));
    check->LockOrder(2);
    // The first lock holds: locking order 1 while order 2 is locked is ignored until an answer
    // releases it.
    check->LockOrder(1);
    EXPECT_EQ(check->lockedOrder(), 2);
    check->AcceptOrder();
    // Accepting moves the locked order from state 1 to 2 and releases the lock, so the next order
    // can be locked.
    EXPECT_EQ(numbersOf(received, "OrderState"), (std::vector{1, 2, 2}));
    EXPECT_EQ(check->lockedOrder(), CPannelOrderCheck::kNoOrder);

    check->LockOrder(1);
    // Rejecting removes the row itself instead of changing its state.
    check->RejectOrder();
    EXPECT_EQ(numbersOf(received, "OrderID"), (std::vector{2, 3}));
    // An id that is not in the list leaves the rows alone, and no lock remains afterwards.
    check->LockOrder(9);
    check->RejectOrder();
    check->AcceptOrder();
    EXPECT_EQ(numbersOf(received, "OrderID"), (std::vector{2, 3}));
    EXPECT_EQ(check->lockedOrder(), CPannelOrderCheck::kNoOrder);
}

TEST_F(FriendOrderPanels, TheSendingPanelTakesMadeOrdersOnceAndNamesThemForTheRequest) {
    const PlistTable received{order(1, 3), order(2, 3, 1), order(3, 2), order(4, 3)};
    auto sending = makeRef<CPannelOrderCompleteR>();
    sending->initWithScene(game.get());
    sending->setOrderList(received);
    // Only state 3 with confirm 0 is taken: order 2 is already confirmed and order 3 is still in
    // state 2.
    EXPECT_EQ(numbersOf(sending->listed(), "OrderID"), (std::vector{1, 4}));
    const RequestList ids = sending->getOrderIDs();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ZamSendData::getJsonString(ids[1]), R"({"id":"4","msg":"none"})");
    // Going back empties the list, so the same orders are not named in a second request.
    sending->BackToGamePlay();
    EXPECT_TRUE(sending->listed().empty());
}

}  // namespace

namespace {

class OrderManageRows : public FriendOrderPanels {
protected:
    CPannelOrderManage* openWith(int orders) {
        PlistTable placed;
        for (int id = 1; id <= orders; ++id) placed.push_back(order(id, 1));
        return openWith(std::move(placed));
    }
    // The placed orders are stored before the panel is built and opened. The game's panel slot
    // keeps the panel alive, so the raw pointer returned stays valid while that slot holds it.
    CPannelOrderManage* openWith(PlistTable placed) {
        player().getM_orderListO() = std::move(placed);
        game->orderPanels().manage = makeRef<CPannelOrderManage>();
        game->orderPanels().manage->initWithScene(game.get());
        CPannelOrderManage::open();
        sandbox::runSeconds(0.1f);
        return game->orderPanels().manage.get();
    }
    // How far the rows have been dragged up: the first row rests at height 190, so an untouched
    // list gives 0.
    static float lift(const CPannelOrderManage& panel) {
        const auto& first = panel.rows().front();
        return first->boxPosition().y - 190;
    }
    /// The status texts of the rows, in drawing order.
    static std::vector<std::string> statuses() {
        std::vector<std::string> texts;
        for (const Label* label : allVisible<Label>()) {
            const std::string& text = label->getString();
            // Keeps only the three forms a status can take and drops names and captions. Each row
            // shows one status, so an index into the result is also the row's index.
            if (text.starts_with("剩下") || text == "配送完成" || text == "等待中") texts.push_back(text);
        }
        return texts;
    }
    // A negative distance drags downwards. The start point is relative to the canvas, so it
    // follows wherever the canvas stands.
    static void dragUp(float points) {
        const Point from = orders::canvasOrigin() + Point(240, 100);
        sandbox::drag(from, from + Point(0, points), 10);
    }
};

TEST_F(OrderManageRows, MoveUpAsFarAsTheLastRowAndNeverBelowTheirStart) {
    CPannelOrderManage* panel = openWith(5);
    ASSERT_EQ(panel->rows().size(), 5u);
    ASSERT_EQ(state(), GAME_POPUP_STATE::OrderManage);
    dragUp(60);
    EXPECT_NEAR(lift(*panel), 60, 1);
    dragUp(100);
    // The drags add up to 160, but the rows must stop below a limit that grows with their number.
    // The lower bound of 100 proves that the second drag still moved them.
    EXPECT_LT(lift(*panel), 5 * CPannelOrderManageDP::kRowStep - 186);
    EXPECT_GT(lift(*panel), 100);
    dragUp(-400);
    EXPECT_GE(lift(*panel), 0);
}

TEST_F(OrderManageRows, StandStillWithThreeOrFewer) {
    CPannelOrderManage* panel = openWith(3);
    dragUp(60);
    EXPECT_EQ(lift(*panel), 0);
}

TEST_F(OrderManageRows, ClothesOnTheirWayCountDownToTheirArrivalAndThenSayTheyHaveArrived) {
    // Server date and arrival are written as year, month, day, hour, minute and second in two
    // digits each, so 261231120002 is two seconds after 261231120000.
    player().m_serverDate = "261231120000";
    auto sent = [](int id, const char* arrival) {
        PlistRow row = order(id, 3, 1);
        row["MakeStartTime"] = arrival;
        return row;
    };
    // Shown from the last placed order to the first: one arriving this very second, one waiting for its maker, one
    // two seconds away and one arrived a minute ago.
    CPannelOrderManage* panel =
        openWith({sent(1, "261231115900"), sent(2, "261231120002"), order(3, 2), sent(4, "261231120000")});
    ASSERT_EQ(panel->rows().size(), 4u);
    // Rows run from the last placed order to the first, so index 2 is order 2, the one two seconds
    // from arriving.
    const auto& onItsWay = *panel->rows()[2];
    EXPECT_EQ(statuses(), (std::vector<std::string>{"配送完成", "等待中", "剩下00小時00分02秒", "配送完成"}));
    EXPECT_TRUE(panel->rows()[0]->isExpired() && panel->rows()[3]->isExpired()) << "arrived when the panel opened";

    sandbox::runSeconds(1.0f);
    EXPECT_EQ(statuses()[2], "剩下00小時00分01秒");
    sandbox::runSeconds(1.0f);
    EXPECT_EQ(statuses()[2], "剩下00小時00分00秒");
    // A running countdown shows zero for a full second and expires on the next tick, at -1. An
    // order already at zero when the panel opens, like order 4, counts as arrived at once.
    EXPECT_FALSE(onItsWay.isExpired());
    sandbox::runSeconds(1.0f);
    EXPECT_EQ(statuses(), (std::vector<std::string>{"配送完成", "等待中", "配送完成", "配送完成"}));
    EXPECT_TRUE(onItsWay.isExpired());
    sandbox::runSeconds(2.0f);
    EXPECT_EQ(statuses()[2], "配送完成") << "the countdown stops at the arrival";
    // Two more seconds have passed, yet the value is still -1: an expired row no longer counts.
    EXPECT_EQ(onItsWay.remaining(), -1);
}

}  // namespace
