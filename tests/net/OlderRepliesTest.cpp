#include <gmock/gmock.h>

#include "game/core/ClicenseData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/ZamCallBack.h"
#include "game/net/ZamSendData.h"
#include "game/screens/social/CPannelOrder.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/screens/social/CPannelOrderCompleteO.h"
#include "game/screens/social/CPannelOrderCompleteR.h"
#include "tests/net/ScriptedServer.h"
#include "tests/support/BakedTables.h"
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

class OrderAnswers : public Stage {
protected:
    template <class Panel>
    Panel* build(Ref<Panel>& panel) {
        panel = makeRef<Panel>();
        panel->initWithScene(game.get());
        return panel.get();
    }
};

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

}  // namespace
