#include <gmock/gmock.h>

#include "game/core/ClicenseData.h"
#include "game/core/Saturating.h"
#include "game/data/older/CmtrlItem.h"
#include "game/data/older/CmyMtrlInven.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/TrainingInven.h"
#include "game/net/ZZSsl.h"
#include "game/net/ZamCallBack.h"
#include "game/net/ZamSendData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ZamCallBackUser.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/CPannelAddAngel.h"
#include "game/screens/shop/CPannelLevelUp.h"
#include "game/screens/social/CPannelOrder.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/screens/social/CPannelOrderCompleteO.h"
#include "game/screens/social/CPannelOrderCompleteR.h"
#include "game/screens/social/KakaoLink.h"
#include "game/screens/staff/ZGameData.h"
#include "game/ui/PopupManager.h"
#include "game/ui/cUIButton.h"
#include "tests/support/BakedTables.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/Stage.h"

namespace {

using testing::ElementsAre;

ZamGameData& record() { return *ZamGameData::sharedData(); }

Reply replyOf(const std::string& json) { return {*ReplyValue::decode(msgpackOf(json)), 1}; }

void dispatch(const std::string& mode, const std::string& verdict, const std::string& data = "null") {
    const Reply reply =
        replyOf(R"({"retCode":0,"rdata":")" + mode + R"(","return":")" + verdict + R"(","data":)" + data + "}");
    ZamCallBack::sharedCallBack()->processWithRecivedData(&reply);
}

// The older saves set the totals that an OK names, an absent one as 0; a level is only ever raised, and then confirmed
// with the server. Any other verdict changes nothing.
TEST(OlderReplies, SavesSetTheTotalsOnlyOnOkAndOnlyRaiseTheLevel) {
    const struct {
        const char* mode;
        const char* verdict;
        const char* data;
        std::int64_t gold;
        int gems, exp, level;
    } cases[]{
        {"product", "OK", R"(["5000000000","40","300","7"])", 5'000'000'000, 40, 300, 7},
        {"product", "OK", R"(["80","40","300","2"])", 80, 40, 300, 5},
        {"product", "OK", R"(["80","40","300","-1"])", 80, 40, 300, 5},
        {"product", "OK", R"(["80"])", 80, 0, 0, 5},
        {"product", "NOT_ENOUGH_GOLD", R"(["80","40","300","7"])", 100, 10, 50, 5},
        {"product", "OK", "[]", 100, 10, 50, 5},
        {"savenoexp", "OK", "[-80,300]", -80, 10, 300, 5},
        {"savenoexp", "FAIL", "[80,300]", 100, 10, 50, 5},
    };
    ScriptedServer server;
    record().setSesskey("SESSION");
    int levelUps = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.verdict << " " << c.data);
        record().setGold(100);
        record().setCash(10);
        record().setEXP(50);
        record().setM_level(5);
        dispatch(c.mode, c.verdict, c.data);
        EXPECT_EQ(record().getM_gold(), c.gold);
        EXPECT_EQ(record().getM_cash(), c.gems);
        EXPECT_EQ(record().getM_Exp(), c.exp);
        EXPECT_EQ(record().getM_level(), c.level);
        if (c.level != 5) ++levelUps;
    }
    // The raised level is the one request these replies make.
    EXPECT_EQ(std::ssize(server.posts()), levelUps);
}

// An invitation or promotion reward, or a hire, sets the gems that an OK names; without them, or on another verdict,
// they stay. A hire that names none, or 0, leaves them too, and a count past 32 bits stops at the largest.
TEST(OlderReplies, RewardsAndHiresSetTheGemsTheyNameOnlyOnOk) {
    const struct {
        const char* mode;
        const char* verdict;
        const char* data;
        int gems;
    } cases[]{
        {"setcacaoinvite", "OK", R"({"cash":"45"})", 45},
        {"checkpromotion", "OK", R"({"cash":45})", 45},
        {"setcacaoinvite", "FAIL", R"({"cash":"45"})", 10},
        {"checkpromotion", "NOT_OK", R"({"cash":45})", 10},
        {"checkpromotion", "OK", R"({"gold":45})", 10},
        {"hirestaff", "OK", R"({"cash":"45"})", 45},
        {"hirestaff", "NOT_ENOUGH_CASH", R"({"cash":45})", 10},
        {"hirestaff", "INVALID_DATE", R"({"cash":45})", 10},
        {"hirestaff", "OK", R"({"cash":0})", 10},
        {"hirestaff", "OK", "{}", 10},
        {"hirestaff", "OK", R"({"cash":"5000000000"})", kLargestOutsideInt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.verdict << " " << c.data);
        record().setCash(10);
        dispatch(c.mode, c.verdict, c.data);
        EXPECT_EQ(record().getM_cash(), c.gems);
    }
}

TEST(OlderReplies, FindEachLicenceNumberOnce) {
    EXPECT_THAT(ZamCallBack::getLicenseNumInDPinfo({{{"cur_dp", "ab9"}}, {{"user_dp", "ab3^5|cd5^7|x"}}}),
                ElementsAre("3", "5", "7"));
}

TEST(OlderReplies, KeepOnlyUnreadLettersAndOnlyWhenOk) {
    dispatch("gblist", "OK", R"({"li":[{"r":0,"msg":"a"},{"r":1,"msg":"b"},{"r":"0","msg":"c"}]})");
    dispatch("gblist", "ERROR", R"({"li":[]})");
    ASSERT_EQ(record().m_inboxList.size(), 2u);
    EXPECT_EQ(record().m_inboxList[1].at("msg"), "c");
}

TEST(OlderReplies, FindViewerDataEmptyWithoutAConfigText) {
    EXPECT_TRUE(ZamCallBack::isEmptyViewerData(nullptr));
    for (const auto& [json, empty] :
         {std::pair{"{}", true}, {R"({"ConfigData":""})", true}, {R"({"ConfigData":"3/260101"})", false}}) {
        const Reply reply = replyOf(json);
        EXPECT_EQ(ZamCallBack::isEmptyViewerData(&reply), empty) << json;
    }
}

// A visit brings the friend bonus unless the friend was last visited today, or never by this record's count; the
// visit is then noted. A friend the record does not know brings none and is not noted.
TEST(OlderReplies, AFriendBonusIsDueOnceADayForAFriendTheRecordKnows) {
    record().m_serverDate = "260101120000";
    record().m_strLastVisitDate = "260101123000";
    const struct {
        const char* visited;
        const char* lastVisit;
        bool due;
    } cases[]{
        {"701", "0", true}, {"701", "251231235959", true}, {"701", "260101080000", false}, {"stranger", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visited << " " << c.lastVisit);
        record().m_myFriends = {{"701", {{"vdt", c.lastVisit}}}};
        record().m_visitMemberNo = c.visited;
        EXPECT_EQ(ZamCallBack::checkBonusFriend(), c.due);
        EXPECT_EQ(record().m_myFriends.at("701").at("vdt"),
                  c.visited == std::string("701") ? "260101123000" : c.lastVisit);
        EXPECT_EQ(record().m_myFriends.size(), 1u);
    }
}

// The server's time, and the gold, gems and hearts of a reply that only the older flow brought, are taken on success
// only; a balance of -1 is no balance.
TEST(OlderReplies, TheServersTimeAndBalancesAreTakenOnlyOnSuccess) {
    record().m_serverDate = "260101120000";
    record().setGold(100);
    record().setCash(10);
    record().m_socialHeart = 3;
    ZamCallBackUser::callBackServerTime(replyOf(R"({"retCode":1,"data":["260102080000"]})"));
    ZamCallBackUser::callBackGameExistUserData(replyOf(R"({"retCode":1,"sdata":["t",5000000000,40,0,0,7]})"));
    EXPECT_EQ(record().m_serverDate, "260101120000");
    EXPECT_EQ(std::tuple(record().getM_gold(), record().getM_cash(), record().m_socialHeart), std::tuple(100, 10, 3));

    ZamCallBackUser::callBackServerTime(replyOf(R"({"retCode":0,"data":["260102080000"]})"));
    EXPECT_EQ(std::tuple(record().m_serverDate, record().m_sYYMMDD), std::tuple("260102080000", "260102"));
    EXPECT_EQ(record().m_serverTotalSec, ZamUtility::calcTotalSec("260102080000"));
    ZamCallBackUser::callBackGameExistUserData(replyOf(R"({"retCode":0,"sdata":["t",5000000000,-1,0,0,7]})"));
    EXPECT_EQ(std::tuple(record().getM_gold(), record().getM_cash(), record().m_socialHeart),
              std::tuple(5'000'000'000, 10, 7));
}

TEST(OlderReplies, TellTheTwoConfirmationsApartByTheLastRequest) {
    ScriptedServer server;
    const auto asksForPlacedOrders = [] {
        ZamSendData::initSendData();
        dispatch("confirmcomplete", "OK");
        return !ZamSendData::olderRecords().empty();
    };
    ZamSendData::callConfirmCompleteOrder();
    EXPECT_TRUE(asksForPlacedOrders());
    ZamSendData::callConfirmCompleteReceive();
    EXPECT_FALSE(asksForPlacedOrders());
}

TEST(OlderReplies, ReadAnOrderByPosition) {
    const Reply reply =
        replyOf(R"({"return":"OK","data":[[9,3,1001,2002,7,2,0,50,5,1,3,4,0,0,"260101120000",1,null,"777"]]})");
    ZamCallBack::callBackOrderListO(reply);
    ZamCallBack::callBackOrderListR(reply);
    const PlistRow& placed = record().getM_orderListO().at(0);
    EXPECT_THAT(placed, testing::IsSupersetOf(PlistRow{{"ReceiveUser", "2002"},
                                                       {"Gold", "50"},
                                                       {"NickName", "NULL"},
                                                       {"MakeStartTime", "260101120000"},
                                                       {"site_id", "777"}}));
    EXPECT_FALSE(record().getM_orderListR().at(0).contains("ReceiveUser"));
}

std::vector<std::string> orderIds(const PlistTable& orders) {
    std::vector<std::string> ids;
    for (const PlistRow& order : orders) ids.push_back(order.at("OrderID"));
    return ids;
}

// The friend orders and the part-time orders share a mode: the request tells which list a reply fills, and each
// reply of a friend-order list takes the place of the list before and brings the server's time.
TEST(OlderReplies, AnOrderListFillsTheListThatItsRequestAskedFor) {
    const auto orderList = [](const char* id) {
        return msgpackOf(R"({"retCode":0,"rdata":"orderlist","return":"OK","sdata":["260101110000"],"data":[[")" +
                         std::string(id) + R"(",3,1001,2002,7,2,0,50,5,1,0,0,0,0,"260101120000",1,"Coco","101"]]})");
    };
    const std::string answers[] = {
        orderList("r1"),
        orderList("p1"),
        orderList("p2"),
        msgpackOf(
            R"({"retCode":0,"rdata":"orderlist","data":[[],[["t1",50,41,0,1,0,"250615","","","x","",0,0,"55",0,0]]]})"),
    };
    ScriptedServer server([&](int earlier) { return ScriptedServer::Answer{answers[earlier]}; });
    record().m_sesskey = "SESSION";
    record().getM_orderListO().push_back({{"OrderID", "old"}});
    ZamSendData::callOrderListR(0);
    ZamSendData::callOrderListO();
    ZamSendData::callOrderListO();
    ZamSendDataTraining::callDataTrainingOrderList();
    ASSERT_EQ(server.posts().size(), std::size(answers));
    for (std::size_t i = 0; i < std::size(answers); ++i) ZZSsl::sharedZZSsl()->pooling();
    EXPECT_THAT(orderIds(record().getM_orderListR()), ElementsAre("r1"));
    EXPECT_THAT(orderIds(record().getM_orderListO()), ElementsAre("p2"));
    EXPECT_EQ(TrainingInven::getInstance()->getReceiveRequestList().size(), 1u);
    EXPECT_EQ(record().m_serverDate, "260101110000") << "the deliveries count down to the server's time";
}

class OrderAnswers : public Stage {
protected:
    template <class Panel>
    Panel* build(Ref<Panel>& panel) {
        panel = makeRef<Panel>();
        panel->initWithScene(game.get());
        return panel.get();
    }

    // The older material holdings, as (id, count) in their order.
    std::vector<std::pair<int, int>> held() const {
        std::vector<std::pair<int, int>> rows;
        for (const SmyMtrl& material : game->get_myMtrlInven()->getOwned())
            rows.emplace_back(material.id, material.count);
        return rows;
    }
};

// Free materials join the older holdings on OK: a new one with the count sent, one already held with exactly one more;
// the scene's clean count follows. Anything else changes neither.
TEST_F(OrderAnswers, FreeMaterialsJoinTheHoldingsOnlyOnOk) {
    game->setCleanCount(1);
    dispatch("mfree", "FAIL", R"({"cleancnt":7,"mtrl":[[3,2]]})");
    EXPECT_THAT(held(), ElementsAre());
    EXPECT_EQ(game->getCleanCount(), 1);
    dispatch("mfree", "OK", R"({"cleancnt":7,"mtrl":[[3,2],[3,5],[4,1]]})");
    EXPECT_THAT(held(), ElementsAre(std::pair{3, 3}, std::pair{4, 1}));
    EXPECT_EQ(game->getCleanCount(), 7);
}

TEST_F(OrderAnswers, ChangeTheLockedOrderOnlyWhenTheyAreOk) {
    PlistTable received{{{"OrderID", "1"}, {"OrderState", "1"}}, {{"OrderID", "2"}, {"OrderState", "1"}}};
    CPannelOrderCheck* check = build(game->orderPanels().check);
    check->setOrderList(&received);
    check->LockOrder(2);
    dispatch("receiveorder", "ERROR");
    EXPECT_EQ(check->lockedOrder(), CPannelOrderCheck::kNoOrder);
    EXPECT_EQ(received[1].at("OrderState"), "1");
    check->LockOrder(2);
    dispatch("receiveorder", "OK");
    EXPECT_EQ(received[1].at("OrderState"), "2");
    check->LockOrder(1);
    dispatch("refuseorder", "OK");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].at("OrderID"), "2");
}

TEST_F(OrderAnswers, RefusedConfirmationsNeitherPayNorReloadTheLists) {
    build(game->orderPanels().arrived);
    build(game->orderPanels().toSend);
    const int exp = record().getM_Exp();
    for (const char* verdict :
         {"INVALID_ORDER_ID", "INVALID_ORDER_STATUS", "ALREADY_CONFIRMED", "INVALID_JSON_FORMAT"}) {
        for (void (*confirm)() : {&ZamSendData::callConfirmCompleteOrder, &ZamSendData::callConfirmCompleteReceive}) {
            SCOPED_TRACE(verdict);
            confirm();
            ZamSendData::initSendData();
            dispatch("confirmcomplete", verdict, R"({"gold":50,"exp":5})");
            EXPECT_TRUE(ZamSendData::olderRecords().empty());
            EXPECT_EQ(record().getM_Exp(), exp);
        }
    }
}

TEST_F(OrderAnswers, OrderableLicencesFillTheOpenCatalogueFromTheLicenceTable) {
    sandbox::loadTables();
    ClicenseData::getDataOnce();
    CPannelOrder* catalogue = build(game->orderPanels().catalogue);
    dispatch("orderablelicenses", "OK", R"([[3,""],[1,"777"]])");
    EXPECT_TRUE(catalogue->categories()[0].empty());
    game->addChild(catalogue);
    dispatch("orderablelicenses", "OK", R"([[3,""],[1,"777"]])");
    const PlistTable& all = catalogue->categories()[0];
    ASSERT_EQ(all.size(), 2u);
    EXPECT_THAT(all[0], testing::IsSupersetOf(PlistRow{{"LicenseNum", "3"}, {"Name", "法式美甲"}, {"UserID", ""}}));
    EXPECT_THAT(all[1], testing::IsSupersetOf(PlistRow{{"LicenseNum", "1"}, {"Name", "浪漫捲髮"}, {"UserID", "777"}}));
}

TEST_F(OrderAnswers, AngelWingsRunOnFromNowOrFromTheirEnd) {
    constexpr std::int64_t kNow = 1'000'000;
    constexpr std::int64_t kWeek = 604'800;
    struct Case {
        const char* verdict;
        int code;
        std::int64_t wingsBefore;
        std::int64_t wingsAfter;
        SystemPopup message;
    };
    const Case cases[] = {
        {"OK", 44, 0, kNow + kWeek, SystemPopup::WingsBought},
        {"OK", 44, kNow + 60, kNow + 60 + kWeek, SystemPopup::WingsBought},
        {"OK", 41, kNow - 5, kNow + 3600, SystemPopup::WingsBought},
        {"OK", 42, kNow - kWeek, kNow + 28'800, SystemPopup::WingsBought},
        {"OK", 2, 0, 0, SystemPopup::None},
        {"NOT_ENOUGH_CASH", 44, 0, 0, SystemPopup::NotEnoughGems},
        {"FREE_LIMIT", 41, 0, 0, SystemPopup::FreeWingsLimit},
        {"INVALID_DATE", 44, 0, 0, SystemPopup::None},
    };
    PopupManager& messages = *PopupManager::sharedManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verdict) + " " + std::to_string(c.code));
        game->onStartAddAngel();
        ASSERT_NE(ZamUtility::findScreen<CPannelAddAngel>(GAME_POPUP_STATE::AngelWings), nullptr);
        record().m_serverTotalSec = kNow;
        record().setM_remainWing(c.wingsBefore);
        record().setGold(100);
        record().setCash(50);

        dispatch("purchasefitem", c.verdict, R"({"fitem_cd":")" + std::to_string(c.code) + R"(","gold":90,"cash":42})");
        const bool isPaid = std::string(c.verdict) == "OK";
        EXPECT_EQ(record().getM_remainWing(), c.wingsAfter);
        EXPECT_EQ(record().getM_gold(), isPaid ? 90 : 100);
        EXPECT_EQ(record().getM_cash(), isPaid ? 42 : 50);
        EXPECT_EQ(messages.getCurrentPopupKind(), c.message);
        messages.removeAllPopupWindow();
        game->removeChildByTag(tagOf(GAME_POPUP_STATE::AngelWings));
        game->setGamePopupState(GAME_POPUP_STATE::Play);
    }
}

// Gems that a purchase brought but that never arrived: an OK that names them sets them, and says so over the gem shop.
TEST_F(OrderAnswers, UndeliveredGemsArriveOnlyOnOk) {
    using enum GAME_POPUP_STATE;
    const struct {
        const char* verdict;
        const char* data;
        GAME_POPUP_STATE below, open;
        int gems;
        SystemPopup message;
    } cases[]{
        {"OK", R"({"cash":"45"})", Play, CashShop, 45, SystemPopup::GemsCharged},
        {"OK", R"({"cash":45})", CashShop, Confirm, 45, SystemPopup::GemsCharged},
        {"OK", R"({"cash":45})", Play, Play, 45, SystemPopup::None},
        {"OK", R"({"cash":0})", Play, Play, 0, SystemPopup::None},
        {"OK", "{}", Play, CashShop, 10, SystemPopup::None},
        {"FAIL", R"({"cash":45})", Play, CashShop, 10, SystemPopup::None},
    };
    PopupManager& messages = *PopupManager::sharedManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verdict << " " << c.data);
        record().setCash(10);
        game->setGamePopupState(c.below);
        game->setGamePopupState(c.open);
        ZamCallBack::callBackUndelivereProducts(
            replyOf(R"({"return":")" + std::string(c.verdict) + R"(","data":)" + c.data + "}"));
        EXPECT_EQ(record().getM_cash(), c.gems);
        EXPECT_EQ(messages.getCurrentPopupKind(), c.message);
        messages.removeAllPopupWindow();
    }
}

// The material list sets the clean count, adds each row it lists to the holdings and names today's three materials,
// a shorter list leaving the rest empty; a refusal changes none of it.
TEST_F(OrderAnswers, TheMaterialListFillsTheHoldingsAndTodaysMaterialsOnlyOnOk) {
    using Today = std::array<std::string, 3>;
    game->setCleanCount(1);
    dispatch("mmylist", "FAIL", R"({"cleancnt":4,"mlist":[[3,2]],"mtoday":[7,8,9]})");
    EXPECT_THAT(held(), ElementsAre());
    EXPECT_EQ(game->getCleanCount(), 1);
    EXPECT_EQ(CmtrlManager::g_toDayItem, (Today{"", "", ""}));

    dispatch("mmylist", "OK", R"({"cleancnt":4,"mlist":[[3,2],["5","1"]],"mtoday":[7,8,9]})");
    EXPECT_THAT(held(), ElementsAre(std::pair{3, 2}, std::pair{5, 1}));
    EXPECT_EQ(game->getCleanCount(), 4);
    EXPECT_EQ(CmtrlManager::g_toDayItem, (Today{"7", "8", "9"}));
    EXPECT_THAT(ZGameData::sharedData()->m_saleMaterials, ElementsAre("7", "8", "9"));

    dispatch("mmylist", "OK", R"({"cleancnt":0,"mlist":[],"mtoday":[6]})");
    EXPECT_THAT(held(), ElementsAre(std::pair{3, 2}, std::pair{5, 1}));
    EXPECT_EQ(game->getCleanCount(), 0);
    EXPECT_EQ(CmtrlManager::g_toDayItem, (Today{"6", "", ""}));
    EXPECT_THAT(ZGameData::sharedData()->m_saleMaterials, ElementsAre("6"));
}

// The day's free materials join the holdings once the server has them, and the day is noted with the server. A
// repeated answer brings nothing more, and a refusal brings nothing.
TEST_F(OrderAnswers, TheDailyFreeMaterialsJoinTheHoldingsOnceOnOk) {
    CmyMtrlInven& holdings = *game->get_myMtrlInven();
    const auto answer = [](const char* verdict) {
        ZamSendData::callMaterialFreeDaily({{"3", "1"}});
        ZamSendData::initSendData();
        dispatch("mfree", verdict, "{}");
    };
    record().m_nDailyBonusCombo = 3;
    record().m_sYYMMDD = "260101";
    holdings.addMtrl({4, 1});
    holdings.setFreeMtrl({3, 1});
    holdings.setFreeMtrl({4, 1});
    answer("FAIL");
    EXPECT_THAT(held(), ElementsAre(std::pair{4, 1}));
    EXPECT_EQ(olderRecordsText(), "");

    answer("OK");
    EXPECT_THAT(held(), ElementsAre(std::pair{4, 2}, std::pair{3, 1}));
    EXPECT_EQ(record().getM_getFreeItemString(), "3/260101");
    EXPECT_EQ(olderRecordsText(), R"(mode=saveviewerdata site_id= data={"ConfigData":"3/260101"})");
    answer("OK");
    EXPECT_THAT(held(), ElementsAre(std::pair{4, 2}, std::pair{3, 1}));
}

// The level-up confirmation closes what is open, and a question with the screen that asked it, then shows the level
// reached; on a visit it waits for the way home. A refusal, or an OK without data, leaves the screen as it was.
TEST_F(OrderAnswers, AConfirmedLevelUpClosesWhatIsOpenAndShowsTheLevel) {
    using enum GAME_POPUP_STATE;
    const struct {
        const char* verdict;
        const char* data;
        GAME_POPUP_STATE open, below;
        bool visiting;
        GAME_POPUP_STATE after;
        bool shown, closed;
    } cases[]{
        {"OK", "{}", AngelWings, Play, false, SystemMessage, true, true},
        {"OK", "{}", Confirm, AngelWings, false, SystemMessage, true, true},
        {"OK", "{}", Play, Play, false, SystemMessage, true, false},
        {"OK", "{}", AngelWings, Play, true, Visiting, false, true},
        {"OK", "[]", AngelWings, Play, false, AngelWings, false, false},
        {"FAIL", "{}", AngelWings, Play, false, AngelWings, false, false},
    };
    game->init();
    game->getGameUI()->hideLoadingUI();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verdict << " " << c.data << " " << tagOf(c.open) << " " << c.visiting);
        for (GAME_POPUP_STATE screen : {c.open, c.below}) {
            if (screen != Play) game->addChild(make<Node>(), zorder::kPopup, tagOf(screen));
        }
        game->setGamePopupState(c.below);
        game->setGamePopupState(c.open);
        game->setVisiting(c.visiting);
        game->setLevelUpPending(false);
        dispatch("confirmlevelup", c.verdict, c.data);
        EXPECT_EQ(state(), c.after);
        EXPECT_EQ(allVisible<CPannelLevelUp>(game.get()).size(), c.shown ? 1u : 0u);
        EXPECT_EQ(game->getM_isLvUpEffect(), c.visiting && c.closed);
        EXPECT_EQ(game->childByTag<Node>(tagOf(c.open)) == nullptr, c.closed || c.open == Play);
        if (c.below != Play) EXPECT_EQ(game->childByTag<Node>(tagOf(c.below)) == nullptr, c.closed);
        for (CPannelLevelUp* panel : allVisible<CPannelLevelUp>(game.get())) panel->removeFromParent();
        for (GAME_POPUP_STATE screen : {c.open, c.below}) game->removeChildByTag(tagOf(screen));
        PopupManager::sharedManager()->removeAllPopupWindow();
    }
}

// The older default layout comes in two answers: each OK asks for the next, the furniture after the tiles for the
// first clerk's gender, then the player's own data. A refusal asks for nothing.
TEST_F(OrderAnswers, TheDefaultLayoutAsksForWhatComesNextOnlyOnOk) {
    QmSocialUserData::sharedQmSocialUserData()->setSocialID("SOCIAL");
    game->clerkRows() = {{"21", "Coco", "3", "1", "2"}};
    const struct {
        const char* mode;
        const char* verdict;
        const char* next;
    } cases[]{
        {"dtileinfo", "OK", "mode=dmapinfo gender=2"},
        {"dmapinfo", "OK", "mode=uinfo site_id=SOCIAL"},
        {"addfirstlic", "OK", "mode=hangerlist user_id=0"},
        {"dtileinfo", "FAIL", ""},
        {"dmapinfo", "", ""},
        {"addfirstlic", "ERROR", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.verdict);
        ZamSendData::initSendData();
        dispatch(c.mode, c.verdict);
        EXPECT_EQ(olderRecordsText(), c.next);
    }
}

// The friends who play: an OK builds the list anew, friends with a game id apart from those without; a repeat gives the
// same list. Any other verdict keeps it, and asks again for the friend being visited.
TEST_F(OrderAnswers, PlayingFriendsRebuildTheListOnlyOnOk) {
    ScriptedServer server;
    record().setSesskey("SESSION");
    QmSocialUserData::sharedQmSocialUserData()->setSocialID("SOCIAL");
    cFriendManager& friends = *cFriendManager::GetInstance();
    const auto friendsOf = [](const std::string& data) {
        ZamCallBack::callBackAppPlayFriendInfo(replyOf(R"({"return":"OK","data":)" + data + "}"));
    };
    const std::string two = R"([{"site_id":"701","nickname":"Mimi","level":"12","fv_user_id":2002,"gender":1,)"
                            R"("like_rate":"30","vget":0,"vdt":"260101120000","person_accept_remain":"2",)"
                            R"("last_vdt":"251231"},{"site_id":"702","nickname":"Nana","fv_user_id":0,"vget":1}])";
    friendsOf(two);
    friendsOf(two);
    ASSERT_EQ(friends.gameFriends().size(), 1u);
    ASSERT_EQ(friends.nonGameFriends().size(), 1u);
    const tFriendInfo& mimi = *friends.gameFriends()[0];
    EXPECT_EQ(mimi.strMemberNo, "701");
    EXPECT_EQ(std::tuple(mimi.nLevel, mimi.nUserID, mimi.nGender, mimi.nViral, mimi.bHeart),
              std::tuple(12, 2002, 1, 30, true));
    EXPECT_EQ(mimi.strLastVisit, "260101120000");
    EXPECT_THAT(record().m_myFriends.at("701"),
                testing::IsSupersetOf(PlistRow{{"person_accept_remain", "2"}, {"last_vdt", "251231"}}));
    const tFriendInfo& nana = *friends.nonGameFriends()[0];
    EXPECT_EQ(std::tuple(nana.nLevel, nana.bHeart, nana.strLastVisit), std::tuple(0, false, std::string(12, '0')));
    EXPECT_TRUE(server.posts().empty()) << "the player's own data was there";

    const auto refused = [] { ZamCallBack::callBackAppPlayFriendInfo(replyOf(R"({"return":"FAIL","data":[]})")); };
    record().m_bUserDataLoaded = false;
    refused();
    EXPECT_EQ(friends.gameFriends().size(), 1u);
    EXPECT_EQ(olderRecordsText(), "mode=uinfo site_id=SOCIAL") << "the player's own data was missing";
    record().m_bUserDataLoaded = true;
    record().m_visitMemberNo = "701";
    game->setVisiting(true);
    refused();
    EXPECT_EQ(olderRecordsText(), "mode=uinfo site_id=701");
}

// A batch of the shop's decorations saved leaves decoration mode, and only from decoration mode and only on OK.
TEST_F(OrderAnswers, ASavedShopBatchLeavesDecorationModeOnlyOnOk) {
    const struct {
        const char* verdict;
        GameState state;
        bool stillDecorating;
    } cases[]{
        {"OK", GameState::Decorating, false}, {"FAIL", GameState::Decorating, true}, {"OK", GameState::Playing, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verdict << " " << static_cast<int>(c.state));
        game->setGameState(c.state);
        game->setM_isInteriorMode(true);
        game->setM_isRelocateMode(true);
        ZamCallBack::callBackBatchShopDPSet(replyOf(R"({"return":")" + std::string(c.verdict) + R"(","data":{}})"));
        EXPECT_EQ(game->getM_isInteriorMode(), c.stillDecorating);
        EXPECT_EQ(game->getM_isRelocateMode(), c.stillDecorating);
    }
}

// The messenger's invitation rewards: whether the reward has been had follows the server, and an accepted invitation
// sets the gems it names and says what it brought. A refused acceptance changes nothing.
TEST_F(OrderAnswers, InvitationRewardsFollowTheServer) {
    const struct {
        const char* mode;
        const char* verdict;
        const char* data;
        bool hadBefore, hadAfter;
        int gems;
        SystemPopup message;
    } cases[]{
        {"infocacaoreward", "ALREADY_REWARD", "{}", false, true, 10, SystemPopup::None},
        {"infocacaoreward", "OK", R"({"cacaoreward":0})", true, false, 10, SystemPopup::None},
        {"infocacaoreward", "FAIL", R"({"cacaoreward":"1"})", false, true, 10, SystemPopup::None},
        {"infocacaoreward", "OK", "{}", true, true, 10, SystemPopup::None},
        {"setcacaoreward", "OK", R"({"cash":"30","cacaocash":2})", false, true, 30, SystemPopup::InvitationReward},
        {"setcacaoreward", "OK", R"({"cacaocash":2})", false, true, 10, SystemPopup::InvitationReward},
        {"setcacaoreward", "FAIL", R"({"cash":"30","cacaocash":2})", false, false, 10, SystemPopup::None},
    };
    PopupManager& messages = *PopupManager::sharedManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.verdict << " " << c.data);
        record().setCash(10);
        KakaoLink::getInstance()->setAcceptReward(c.hadBefore);
        dispatch(c.mode, c.verdict, c.data);
        EXPECT_EQ(KakaoLink::getInstance()->getAcceptReward(), c.hadAfter);
        EXPECT_EQ(record().getM_cash(), c.gems);
        EXPECT_EQ(messages.getCurrentPopupKind(), c.message);
        messages.removeAllPopupWindow();
    }
}

// An instant sale sets the totals it names, has the action points saved and says it is done; a refusal leaves gold
// and gems as they were, and so does an OK without totals, which cannot be read.
TEST_F(OrderAnswers, AnInstantSaleSetsItsTotalsOnlyWhenItNamesThemOnOk) {
    const struct {
        const char* verdict;
        const char* data;
        std::int64_t gold;
        int gems;
        bool done;
    } cases[]{
        {"OK", R"(["5000000000","40","300","5"])", 5'000'000'000, 40, true},
        {"OK", "[]", 100, 10, false},
        {"NOT_ENOUGH_CASH", R"(["80","40","300","5"])", 100, 10, false},
    };
    PopupManager& messages = *PopupManager::sharedManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verdict << " " << c.data);
        record().setGold(100);
        record().setCash(10);
        ZamSendData::initSendData();
        dispatch("inslicsale", c.verdict, c.data);
        EXPECT_EQ(record().getM_gold(), c.gold);
        EXPECT_EQ(record().getM_cash(), c.gems);
        EXPECT_EQ(messages.getCurrentPopupKind(), c.done ? SystemPopup::InstantSaleDone : SystemPopup::None);
        EXPECT_EQ(olderRecordsText().starts_with("mode=saveap "), c.done);
        messages.removeAllPopupWindow();
    }
}

// The coordination game's experience follows each OK, and its level only ever rises, with a word when it does.
TEST_F(OrderAnswers, TheCoordinationGameLevelOnlyRisesOnOk) {
    const struct {
        const char* verdict;
        const char* data;
        int level, exp;
        SystemPopup message;
    } cases[]{
        {"OK", R"({"dp_level":3,"dp_exp":"40"})", 3, 40, SystemPopup::CodyGameLevelUp},
        {"OK", R"({"dp_level":1,"dp_exp":5})", 2, 5, SystemPopup::None},
        {"OK", R"({"dp_exp":5})", 2, 5, SystemPopup::None},
        {"FAIL", R"({"dp_level":3,"dp_exp":40})", 2, 10, SystemPopup::None},
    };
    PopupManager& messages = *PopupManager::sharedManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verdict << " " << c.data);
        record().m_nDPGameLevel = 2;
        record().m_nDPGameExp = 10;
        dispatch("addexpdp", c.verdict, c.data);
        EXPECT_EQ(record().getm_nDPGameLevel(), c.level);
        EXPECT_EQ(record().m_nDPGameExp, c.exp);
        EXPECT_EQ(messages.getCurrentPopupKind(), c.message);
        messages.removeAllPopupWindow();
    }
}

// Like rates go to the friends with those game ids, and only on OK; an operators' notice is kept from an OK only.
TEST_F(OrderAnswers, LikeRatesAndNoticesAreKeptOnlyOnOk) {
    tFriendInfo* mimi = cFriendManager::GetInstance()->AddFriend("Mimi", "701");
    mimi->nUserID = 2002;
    mimi->nViral = 1;
    dispatch("addlikerate", "FAIL", "[[2002,30]]");
    EXPECT_EQ(mimi->nViral, 1);
    dispatch("addlikerate", "OK", "[[9999,5],[2002,30]]");
    EXPECT_EQ(mimi->nViral, 30);

    dispatch("getsystemalert", "FAIL", R"([[1,0,0,"a","b","c"]])");
    EXPECT_FALSE(game->eventNotice().pending);
    dispatch("getsystemalert", "OK", "[]");
    EXPECT_FALSE(game->eventNotice().pending);
    dispatch("getsystemalert", "OK", R"([[1,0,0,"週末限定活動","經驗值加倍！","https://example.org"]])");
    const EventNotice& notice = game->eventNotice();
    EXPECT_TRUE(notice.pending);
    EXPECT_EQ(std::tuple(notice.firstLine, notice.secondLine, notice.link, notice.type),
              std::tuple("週末限定活動", "經驗值加倍！", "https://example.org", EventNotice::Type::Link));
}

// The away-sales message is left out while the event notice is the window on top, and only then.
TEST_F(OrderAnswers, AwaySalesAreLeftOutUnderTheEventNotice) {
    PopupManager& messages = *PopupManager::sharedManager();
    const auto comeBack = [] {
        const Reply reply = replyOf(R"({"retCode":0,"rdata":"reinit","return":"OK","last_vdt":"260101120000",)"
                                    R"("data":{"gold":"40","exp":"3"}})");
        ZamCallBack::sharedCallBack()->processWithRecivedData(&reply);
    };
    game->init();  // the notice opens over the HUD
    game->eventNotice() = {.firstLine = "週末限定活動", .secondLine = "經驗值加倍！", .link = {}};
    showSystemPopup(SystemPopup::EventNotice);
    ASSERT_NE(messages.getCurrentPopupLayer(), nullptr);
    comeBack();
    EXPECT_EQ(messages.getCurrentPopupKind(), SystemPopup::None);  // the notice is still on top

    showSystemPopup(SystemPopup::WingsBought);
    comeBack();
    EXPECT_EQ(messages.getCurrentPopupKind(), SystemPopup::AwaySales);
    messages.removeAllPopupWindow();
    comeBack();
    EXPECT_EQ(messages.getCurrentPopupKind(), SystemPopup::AwaySales);
}

// OK pays what was sold while away together with its coordination bonus, read from the record at the tap.
TEST_F(OrderAnswers, AwaySalesArePaidWithTheirBonusOnOK) {
    game->init();
    game->getGameUI()->hideLoadingUI();  // in play
    record().setM_level(10);
    record().setEXP(0);
    const std::int64_t gold = record().getM_gold();
    const Reply reply = replyOf(R"({"retCode":0,"rdata":"reinit","return":"OK","last_vdt":"260101120000",)"
                                R"("data":{"gold":"100","exp":"20","bonus_gold":"5","bonus_exp":"1"}})");
    ZamCallBack::sharedCallBack()->processWithRecivedData(&reply);
    PopupManager& messages = *PopupManager::sharedManager();
    ASSERT_EQ(messages.getCurrentPopupKind(), SystemPopup::AwaySales);
    EXPECT_EQ(record().getM_gold(), gold) << "nothing is paid before OK";
    const std::vector<cUIButton*> ok = allVisible<cUIButton>(messages.getCurrentPopupLayer());
    ASSERT_EQ(ok.size(), 1u);
    sandbox::tap(ok[0]->worldBox().center());
    sandbox::runFrames(1);
    EXPECT_EQ(messages.getCurrentPopupKind(), SystemPopup::None);
    EXPECT_EQ(record().getM_gold(), gold + 105);
    EXPECT_EQ(record().getM_Exp(), 21);
}

}  // namespace
