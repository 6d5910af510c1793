#include <gmock/gmock.h>

#include "game/data/player/ZamGameData.h"
#include "game/net/ZamCallBack.h"
#include "game/net/ZamSendData.h"
#include "tests/net/ScriptedServer.h"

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

}  // namespace
