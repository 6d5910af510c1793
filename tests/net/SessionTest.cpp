// The game's requests and reply handlers against the real local server, over HTTP, without a scene.
#include <gmock/gmock.h>

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/AppConfig.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/net/ActivityLedger.h"
#include "game/net/ZZSsl.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "server/Server.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScriptedServer.h"

namespace {

ZamGameData& record() { return *ZamGameData::sharedData(); }
std::string socialId() { return QmSocialUserData::sharedQmSocialUserData()->getSocialID(); }

class Session : public testing::Test {
protected:
    // The order matters: the address is set before the first request, the guest ID is settled
    // before a character is made for it, and the balances are read last, so that tests measure
    // only their own changes.
    void SetUp() override {
        sandbox::loadTables();
        appConfig().gameServerUrl = m_server.url();
        ZamSendDataUser::callGetGuestSocialID();
        settle();
        // Text outside ASCII, and two characters with a meaning of their own in form data: a name
        // that is not escaped properly would come back changed at the next login.
        ZMPManagerAndroid::getInstance()->setNickName("貓&狗+1");
        ZamSendDataUser::callNewCharacMake({});
        settle();
        m_start = *m_server.balances();
    }

    // Until no reply leads to another request.
    void settle() {
        // m_handled lasts across calls and counts the requests whose replies had their turn. A
        // handler may send a new request, so the transport is drained again before the count is
        // compared. A request that was sent twice counts twice, so pooling may also run with no
        // reply waiting.
        for (drainTransport(); m_handled < m_server.modesReceived().size(); ++m_handled) {
            ZZSsl::sharedZZSsl()->pooling();
            drainTransport();
        }
    }

    // As the game does it: at once in the record, and later to the server.
    static void gain(int gold, bool force = false, bool applyTotals = false) {
        record().setGold(record().getM_gold() + gold);
        ZamSendDataUser::callSaveActivityNew(gold, 0, 0, force, applyTotals);
    }
    std::int64_t goldCredited() const { return m_server.balances()->gold - m_start.gold; }

    server::Server m_server{{.home = sandbox::home() + "server", .content = sandbox::contentDirectory(), .seed = 1}};
    server::Balances m_start;
    std::size_t m_handled = 0;
};

TEST_F(Session, ALoginBringsWhatTheServerStored) {
    ZamSendDataMtrl::callMtrlBuy({{2, 3, MSG_BUY_FMTRL::Free}});
    settle();
    // The gold does not fit in 32 bits, so a narrowing anywhere on the way would show.
    m_server.setBalances({.gold = 5'000'000'000, .gems = 77, .hearts = 8, .level = 6, .exp = 41});
    const std::string id = socialId();
    // Without the old record, the values compared below can only have come from the login.
    ZamGameData::removesharedData();
    ZamSendDataUser::callGameInit(id);
    settle();

    EXPECT_EQ(std::tuple(record().getM_gold(), record().getM_cash(), record().m_socialHeart, record().getM_level(),
                         record().getM_Exp()),
              std::tuple(5'000'000'000, 77, 8, 6, 41));
    EXPECT_EQ(QmSocialUserData::sharedQmSocialUserData()->getServerNickName(), "貓&狗+1");
    EXPECT_EQ(MtrlInven::getInstance()->amountOf(2), 3);
    EXPECT_EQ(GiftBoxManager::getInstance()->m_waitingCount, 3);
    EXPECT_EQ(cFriendManager::GetInstance()->GetFriendInfoByMemberNo("101")->nUserID, 101);
}

TEST_F(Session, GainsGoWithEveryThousandthReportAndStopAtTheirCap) {
    // 999 reports of 11 credit nothing. The thousandth brings the sum to 11000, of which the
    // server credits 10000.
    for (int report = 1; report < 1000; ++report) gain(11);
    settle();
    EXPECT_EQ(goldCredited(), 0);
    gain(11);
    settle();
    EXPECT_EQ(goldCredited(), 10000);
}

TEST_F(Session, EachGainIsCreditedOnceWhileSavesOverlap) {
    // Nothing settles between these calls, so the second save goes out before the first reply is
    // handled. The server gets 100 + 20; the unforced 3 stays in the ledger, yet the record must
    // still show all 123.
    gain(100, true, true);
    gain(20, true, true);
    gain(3);
    settle();
    EXPECT_EQ(goldCredited(), 120);
    EXPECT_EQ(ActivityLedger::shared().unconfirmed().gold, 3);
    EXPECT_EQ(record().getM_gold(), m_start.gold + 123);
}

TEST_F(Session, GainsOfARefusedOrUndeliveredSaveGoWithALaterOne) {
    m_server.failNext("saveactivity");
    gain(100, true);
    settle();
    appConfig().gameServerUrl = "http://127.0.0.1:1";
    gain(20, true);
    // Lets the attempts run out against the dead address before the real one is restored.
    drainTransport();
    appConfig().gameServerUrl = m_server.url();
    for (int save = 0; save < 2; ++save) {
        gain(1, true);
        settle();
    }
    // 100 refused, 20 undelivered and 1 from each of the two later saves.
    EXPECT_EQ(goldCredited(), 122);
    EXPECT_EQ(ActivityLedger::shared().unconfirmed(), Gains{});
}

// The server carries the purchase out, and the connection breaks before its reply: the game asks again.
TEST_F(Session, APurchaseWhoseReplyIsLostIsPaidForOnce) {
    const server::Balances before = *m_server.balances();
    m_server.cutNext("buygold");
    ZamGameData::sharedData()->m_selectGold = 1;
    ZamSendDataUser::callBuyGold();
    settle();
    const server::Balances after = *m_server.balances();
    EXPECT_EQ(m_server.modesReceived().back(), "buygold");
    // The server saw the purchase twice, but the balances below move by one purchase only: 10 gems
    // for 2000 gold.
    EXPECT_EQ(std::ranges::count(m_server.modesReceived(), "buygold"), 2);
    EXPECT_EQ(before.gems - after.gems, 10);
    EXPECT_EQ(after.gold - before.gold, 2000);
    EXPECT_EQ(record().getM_cash(), after.gems);
}

}  // namespace
