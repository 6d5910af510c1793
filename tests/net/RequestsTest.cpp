/*
 * Calls the functions that build requests and compares what reaches a scripted server, down to the
 * exact text of the body. Two tables pair a call with its expected post, one for the current
 * protocol and one for the older, and the tests run a table from top to bottom before matching
 * posts to rows by index. A row must therefore send exactly one request. The builders take
 * identities, session key and friend from shared singletons that the fixture fills, and some rows
 * of the older table change that state for those after them. Further tests cover retries,
 * encodings, requests held back, the log and a paid finish.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "game/data/items/BeautyMtrlManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestData.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/net/ZZCurl.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/net/requests/ZamSendDataBeautyProducts.h"
#include "game/net/requests/ZamSendDataCare.h"
#include "game/net/requests/ZamSendDataCatSearch.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/net/requests/ZamSendDataClerkDressShop.h"
#include "game/net/requests/ZamSendDataCommunion.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/net/requests/ZamSendDataMagicBox.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/net/requests/ZamSendDataPush.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/net/requests/ZamSendDataTask.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/family/CPannelAddAngel.h"
#include "game/screens/quest/PopupTaskNotice.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/Stage.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Social = ZamSendDataSocial;
using User = ZamSendDataUser;

// Gives a test a known player, friend and gift to build requests from, and a server that records
// the posts.
class Requests : public testing::Test {
protected:
    // The values set here reappear literally in the expected bodies, so changing one means
    // changing the tables too.
    void SetUp() override {
        ZamGameData* record = ZamGameData::sharedData();
        record->setM_userID("1001");
        record->m_originalUserID = "1001";
        record->setSesskey("SESSION");
        record->m_visitMemberNo = "777";
        // The friend is known by member number "777", but several requests carry the user id 2002.
        // They find it through the member being visited, so that number and this friend have to
        // agree.
        cFriendManager::GetInstance()->AddFriend("Mimi", "777")->nUserID = 2002;
        QmSocialUserData::sharedQmSocialUserData()->setSocialID("SOCIAL");
        QmSocialUserData::sharedQmSocialUserData()->setDevicePushToken("TOKEN");
        // The index lies beyond 32 bits on purpose. Fetching this gift must send it whole, with
        // its kind and value beside it: ["5000000000","2","9","0"].
        GiftBoxManager::getInstance()->addGift({.index = 5'000'000'000, .kind = eGIFT_KIND::Cash, .value = 9});
    }

    // Built before SetUp() runs and new for every test, so the posts start out empty.
    ScriptedServer m_server;
};

// One row of the current protocol: the call, and the parts from which its expected post is put
// together.
struct Case {
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // from constants or the singletons.
    void (*build)();
    std::string script;
    std::string mode;
    std::string data;
    // Expected under "rdata2". An empty text means that the field is absent, which differs from a
    // list holding an empty text.
    std::string echo = "";
    // False for the calls made without a session, such as the login; "sesskey" is then left out
    // altogether and not sent empty.
    bool hasSession = true;

    // Bodies are compared as text, so the order of the fields matters: it is alphabetical. The
    // mode appears twice, the second time as "rdata", the name by which a reply is told apart. For
    // getmonthpay this gives
    // req={"data":[1001],"mode":"getmonthpay","os_gubun":"2","rdata":"getmonthpay","sesskey":"SESSION"}.
    std::string body() const {
        return R"(req={"data":)" + data + R"(,"mode":")" + mode + R"(","os_gubun":"2","rdata":")" + mode + '"' +
               (echo.empty() ? "" : R"(,"rdata2":)" + echo) + (hasSession ? R"(,"sesskey":"SESSION")" : "") + "}";
    }
};

// callBuyGold() takes no argument: the amount chosen travels through the player record and decides
// the product code, "bs105" for 150 and "bs000" for 30.
void buyGoldFor(int gems) {
    ZamGameData::sharedData()->setM_selectGold(gems);
    User::callBuyGold();
}

// The way of paying is sent as a number after the material and the amount, so these become [3,1,2]
// and [4,2,3]. The purchase for cats sends the same lines but echoes only the materials, [3,4].
const std::vector<MtrlUnit> kLines{{3, 1, MSG_BUY_FMTRL::Gems}, {4, 2, MSG_BUY_FMTRL::Free}};

// Sets only some of the fields; the places of the others are expected as -1 or 0. The single
// update writes 13 entries, ending in -1, and the update of several quests leaves that last one
// out.
const QuestData kQuest{
    .slot = 4, .s_episode_num = 601, .questNumber = 2, .readFlag = 1, .completedFlag = 0, .gemsPaid = 3};

// clang-format off
const Case kCases[] = {
    {[] { User::callGameInit("42"); }, "user", "init", R"(["42",""])", "", false},
    {[] { User::callGetGuestSocialID(); }, "user", "getguestid", R"([""])", "", false},
    {[] { User::callCheckNickName("貓&\"狗"); }, "user", "chknickname", R"(["貓%26\"狗"])", "", false},
    {[] { User::callNewCharacMake({0, 1}); }, "user", "addaccount", R"(["SOCIAL","",0,[0,1]])", "", false},
    {[] { User::callInitMap(Place::Salon); }, "user", "initmap", R"([1001,2,"0"])"},
    {[] { User::callBuyRoom(2); }, "user", "roombuy", "[1001,2,2,2]"},
    {[] { User::callUserLevelUp(); }, "user", "userlevelup", "[1001]"},
    {[] { User::callSaveActivityNew(5, 6, 7, true, true); }, "user", "saveactivity", "[1001,5,6,7]", "[1]"},
    {[] { buyGoldFor(150); }, "user", "buygold", R"([1001,"bs105"])"},
    {[] { buyGoldFor(30); }, "user", "buygold", R"([1001,"bs000"])"},
    {[] { User::callGetPaymentKey("p", "30"); }, "user", "getpaymentkey", R"(["SOCIAL","p","30"])", R"(["SOCIAL","p","30","AOS"])"},
    {[] { User::callCheckItem("a", nullptr, "c", nullptr); }, "user", "checkitem",
     R"(["SOCIAL","0",2,"a","0","","0","10000000000000001","c","0",0])", R"(["",0])"},
    {[] { ZamSendData::callADviewCnt(true); }, "event", "adviewcnt", "[1001,0]"},
    {[] { ZamSendData::callButCatEventItem(7); }, "event", "eventbin", "[1001,-1]"},
    {[] { ZamSendData::callEventReward(2, "a&b"); }, "event", "geteventreward", R"([1001,"2","a%26b"])"},
    {[] { ZamSendData::callEventReward(3, nullptr); }, "event", "geteventreward", R"([1001,"3"])"},
    {[] { ZamSendData::callGetGift(0, true); }, "event", "getgift", R"([1001,"0","1"])", R"(["0","0","0","1"])"},
    {[] { ZamSendData::callGetGift(5'000'000'000, false); }, "event", "getgift", R"([1001,"5000000000","0"])", R"(["5000000000","2","9","0"])"},
    {[] { ZamSendDataBaby::callZamSendDataGetBabyInfo(BabyListPurpose::Letters); }, "baby", "getbabyinfo", R"([1001,"1"])", "4"},
    {[] { ZamSendDataBaby::callZamSendDataGetBabyInfo(BabyListPurpose::Home); }, "baby", "getbabyinfo", "[1001]", "5"},
    {[] { ZamSendDataBaby::callZamSendDataPutBabyInfo(1, "A&B", 8, 0); }, "baby", "putbabyinfo",
     R"([1001,"A%26B",1,0,0,"DISABLED",0,0,0,"BABYNOTE COMMENT AND TITLE WAS DISABLED",8,0])", "8"},
    {[] { ZamSendDataMagicBox::callBuyMagicBox(2, MagicBoxPayment::Gems, 12); }, "magicbox", "addmagicbox", "[1001,2,3]", "[3,12,2]"},
    {[] { ZamSendDataMtrl::callMtrlBuy(kLines); }, "item", "fmtrlbuy", "[1001,[[3,1,2],[4,2,3]]]", "[[3,1,2],[4,2,3]]"},
    {[] { ZamSendDataMtrl::callCatMtrlBuy(kLines); }, "npc", "npcmtrlbuy", "[1001,[[3,1,2],[4,2,3]]]", "[3,4]"},
    {[] { ZamSendDataMtrl::callMtrlBuy({}); }, "item", "fmtrlbuy", "[1001,null]", "null"},
    {[] { ZamSendDataMtrl::callTodayMtrl(); }, "license", "todaymaterial", "[1001]"},
    {[] { ZamSendDataCare::callFriendCareList(); }, "item", "myitem", R"(["2002",0])", R"(["0"])"},
    {[] { ZamSendDataCare::callFriendCareReward({"1", "2", "3"}); }, "social", "carerecreward", R"([1001,"1,2,3"])"},
    {[] { ZamSendDataBeautyProducts::callDataBeautyProductsOrder(9, {.name = "", .minutes = 5, .gold = 100, .material = 4}); },
     "item", "bmorder", "[1001,9,1,100,4,300,5]"},
    {[] { ZamSendDataCommunion::callCommReward(21); }, "npc", "npccommunedo", R"([1001,"21"])", "[21]"},
    {[] { ZamSendDataClerk::callCatBuy(41, 2, true); }, "npc", "npcbuy", R"([1001,"41","1"])", "[2,41,1]"},
    {[] { ZamSendDataClerk::callDataNpcPlace(21, Place::Salon); }, "npc", "npcplace", "[1001,21,2]", "[21,0,2]"},
    {[] { ZamSendDataTask::callDataNpcTaskSet(7, 31, 5, 10007, FurnitureKind{30}); },
     "npc", "npctaskset", "[1001,7,31,5,10007,0]", "[7,31,30,5,10007]"},
    {[] { ZamSendDataQuest::callGameQuestUpdate(&kQuest); }, "quest", "qupdate",
     "[1001,[4,601,2,1,-1,-1,-1,-1,0,3,0,0,-1]]", "[4,601,2,1,-1,-1,-1,-1,0,3,0,0,-1]"},
    {[] { ZamSendDataQuest::callGameQuestUpdateMulti({&kQuest}); }, "quest", "qupdatem", "[1001,[[4,601,2,1,-1,-1,-1,-1,0,3,0,0]]]"},
    {[] { ZamSendDataQuest::callSaveChallenge(ChallengeSet::Weekly); }, "quest", "challengesave", "[1001,[0,0,0,0,0],1]", "[1]"},
    {[] { ZamSendDataTraining::callDataTrainingAccept(2002, "9"); }, "social", "orderaccept", R"([1001,2002,"9"])"},
    {[] { ZamSendDataPush::callSetPushOption(); }, "push", "setpushoption", "[1001,1,1]"},
    {[] { Social::callFriendShopVisit(); }, "social", "fvisit", R"(["1001",2002])"},
    {[] { Social::callSetInviteFriend("123"); }, "kakao", "setinvitefriend", R"(["1001","-123"])"},
    {[] { Social::callSetCollectItem(3, 1); }, "kakao", "setcollectitem", R"(["1001","SOCIAL",3,1])", R"([3,"SOCIAL"])"},
    {[] { Social::callGusetBookSave(2002, 1, "a&b"); }, "guest", "setguestbook", R"(["1001","2002","1","a%26b"])"},
    {[] { Social::callLinkPlatfrom("99"); }, "user", "linkplatform", R"(["SOCIAL","99"])", "", false},
    {[] { Social::callMtrlRestoreFriendShop(); }, "kakao", "revivemtrlshelf", R"(["1001",2002])"},
    {[] { Social::callMtrlRestoreAccept(4, 5); }, "kakao", "setrevivemtrlshelf", R"(["1001",4])", "[5]"},
    {[] { Social::callTotalRanking(); }, "social", "getranking", R"(["1001"])"},
    {[] { Social::callSetFriendReward(2); }, "kakao", "setfriendreward", R"(["1001",2])"},
    {[] { Social::callFindNaddFriends("a&b"); }, "kakao", "findnaddfriends", R"(["1001","a%26b"])"},
    {[] { Social::callSetKakakoStoryCnt(); }, "kakao", "setkakaostorycnt", R"(["1001"])"},
    {[] { Social::callGetKakakoStoryCnt(); }, "kakao", "getkakaostorycnt", R"(["1001"])"},
    {[] { Social::callGameRejoingame(); }, "social", "rejoingame", R"(["SOCIAL"])", "", false},
    {[] { User::callFriendInit(); }, "user", "finit", R"([1001,"777"])"},
    {[] { User::callGetMonthlyCash(); }, "user", "getmonthpay", "[1001]"},
    {[] { User::callBuyPakageItem(3); }, "user", "getitem", "[1001,3]"},
    {[] { User::callTest(); }, "license", "licensematerialmy", "[1001]"},
    {[] { ZamSendDataClerk::callClerkHire(); }, "npc", "myclerkhire", "[1001,2,2]"},
    {[] { ZamSendDataClerk::callCatSale(7); }, "npc", "npcsale", R"([1001,"7"])", "[7]"},
    {[] { ZamSendDataClerk::callNpcAlbumSee(3, 4); }, "npc", "npcalbumsee", "[1001,3,4]", "[1001,3,4]"},
    {[] { ZamSendDataClerk::callNpcGrowUp(7); }, "npc", "npcgrowup", "[1001,7]", "[1001,7]"},
    {[] { ZamSendData::callTnkReward(5'000'000'000, "a&b"); }, "event", "tnkreward", R"([1001,"a%26b",5000000000])"},
    {[] { ZamSendData::callCheckSerial("A&B"); }, "event", "partyevent", R"([1001,"A%26B"])"},
    {[] { ZamSendDataClerkDressShop::callLicenseBeautyClerkDressList(); }, "npc", "myclothes", "[1001]"},
    {[] { ZamSendDataClerkDressShop::callDataBeautyClerkDressBuy({{"1", 2}}, 3, 4); }, "npc", "myclerkdp",
     R"([1001,3,4,{"1":2},0])"},
    {[] { ZamSendDataItem::callMyFuncItem(); }, "item", "myfitem", "[1001]"},
    {[] { ZamSendDataItem::callMySpecialFur(); }, "item", "mysetreward", "[1001]"},
    {[] { ZamSendDataItem::callResetCabinet(142); }, "item", "resetcabinet", "[1001,142]"},
    {[] { ZamSendDataMagicBox::callSetMagicBoxByIntruder(3); }, "magicbox", "adddropgoldkey", "[1001,3]"},
    {[] { ZamSendDataMagicBox::callGetMagicBox(); }, "magicbox", "getgoldkey", "[1001]"},
    {[] { ZamSendDataCatSearch::callDataCatSearchInfo(1); }, "social", "csinfo", "[1001]", "[1]"},
    {[] { ZamSendDataCatSearch::callDataCatSearchReward(9); }, "social", "csreward", "[1001,9]", "[1001,9]"},
    {[] { ZamSendDataCatSearch::callDataCatSearchRequest(3, "a&%s"); }, "social", "csreq", R"([1001,3,"a%26%s"])",
     R"([1001,3,"a%26%s"])"},
};
// clang-format on

TEST_F(Requests, HaveTheirExactBodies) {
    // All requests are built before the first is checked, so the order of the posts has to be the
    // order of the table.
    for (const Case& request : kCases) request.build();
    const auto posts = m_server.posts();
    // Stops here if a call sent nothing or sent twice, since from that row on posts and rows would
    // no longer match and the index could run past the table.
    ASSERT_EQ(posts.size(), std::size(kCases));
    for (std::size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(posts[i].path, "/" + kCases[i].script + ".php");
        // Whether an id is quoted counts too: fvisit expects ["1001",2002] but finit [1001,"777"].
        // An ampersand inside a text must arrive as %26, because a bare one would end the form
        // field "req", while the percent sign in "a&%s" goes out unchanged.
        EXPECT_EQ(posts[i].body, kCases[i].body());
    }
}

// One identity for each request, which its retries keep: the first attempt breaks off half way through its reply.
TEST_F(Requests, CarryAnIdentityOfTheirOwnThatARetryKeeps) {
    // The answer depends on how many requests came earlier: only the very first, with none before
    // it, has its reply cut off.
    ScriptedServer server([](int earlier) {
        return ScriptedServer::Answer{.body = msgpackOf(R"({"retCode":0,"rdata":"giftlist"})"),
                                      .breaksOff = earlier == 0};
    });
    ZamSendData::callGiftList();
    ZamSendData::callGiftList();
    const auto posts = server.posts();
    // Two calls make three posts: the broken attempt, its retry, and the second call.
    ASSERT_EQ(posts.size(), 3u);
    // Sixteen lower-case hex digits, a dash and a decimal number.
    EXPECT_THAT(posts[0].identity, testing::MatchesRegex("[0-9a-f]{16}-[0-9]+"));
    EXPECT_EQ(posts[1].identity, posts[0].identity);
    EXPECT_EQ(posts[1].body, posts[0].body);
    // The second call asks for the same thing again, yet it is a request of its own and must not
    // be taken for another retry of the first.
    EXPECT_NE(posts[2].identity, posts[0].identity);
}

// One row of the older protocol, where a call notes its arguments on the client and, for most
// modes, sends none of them.
struct OlderCase {
    void (*build)();
    // The noted arguments as "key=value" pairs in the order of the call, starting with the mode,
    // from which the test also cuts the expected name.
    std::string records;
    // What the orders between friends carry as "data"; the others carry nothing.
    std::string data = {};
};

// clang-format off
const OlderCase kOlderCases[] = {
    {[] { ZamSendData::saveAP(false); }, "mode=saveap user_id=1001 ap=100"},
    {[] { ZamSendData::callOrderListR(0); }, "mode=orderlist user_id=1001 type=receive CallType=receive",
     R"({"CallType":"receive","type":"receive","user_id":"1001"})"},
    {[] { ZamSendData::callOrderListR(2); }, "mode=orderlist user_id=1001 type=receive CallType=receive status=2",
     R"({"CallType":"receive","status":"2","type":"receive","user_id":"1001"})"},
    {[] { ZamSendData::callSaveOrder("7", 3, "", 1); },
     "mode=saveorder ouser_id=1001 ruser_id=2002 license_cd=7 order_num=3 order_type=1",
     R"({"license_cd":"7","order_num":"3","order_type":"1","ouser_id":"1001","ruser_id":2002})"},
    {[] { ZamSendData::callRefuseOder(12); }, "mode=refuseorder order_id=12 ruser_id=1001",
     R"({"order_id":"12","ruser_id":1001})"},
    {[] { ZamSendData::callSlicsale({{"3", "5"}, {"7", "1"}}); }, "mode=inslicsale user_id=1001 sales=3^5_7^1"},
    {[] { ZamSendData::callSlicsale({}); }, "mode=inslicsale user_id=1001"},
    {[] { ZamSendData::callMaterialFreeDaily({{"4", "1", "x"}, {"5", "1"}}); }, R"(mode=mfree user_id=1001 finfo=[["4","1"]])"},
    {[] { ZamSendData::callDPSave(2, {{"cur_dp", "a"}}); }, "mode=savedp user_id=1001 id=2 cset=a"},
    {[] { ZamSendData::saveEtcFuncs(); }, R"(mode=saveviewerdata site_id=SOCIAL data={"ConfigData":""})"},
    {[] { ZamSendData::callLetterSend("hi", 1); }, "mode=gbsave rid=777 wid=SOCIAL msg=hi mtype=1"},
    {[] { ZamSendData::callShopGrade("9", true); }, "mode=getrating uid=9 CallSubType=MyShop"},
    {[] { ZamSendData::callSystemAlert(); }, "mode=getsystemalert"},
    {[] { ZamSendData::callSaveActivityNotLevelUp(80, -3); }, "mode=savenoexp user_id=1001 gold=80 exp=-3"},
    {[] { ZamSendData::callUpdateTutorialSetp(4); }, "mode=updatetstep user_id=1001 step=4"},
    {[] { ZamSendData::callChangeNickName("小貓"); }, "mode=setusernm site_id=SOCIAL user_id=1001 nickname=小貓"},
    {[] { ZamSendData::callSaveStaff("9", "Coco", "2"); }, "mode=savestaff user_id=1001 staff_id=9 nickname=Coco job=2"},
    {[] { ZamSendData::callKickStaff("9"); }, "mode=kickstaff user_id=1001 staff_id=9"},
    {[] { ZamGameData::sharedData()->setM_level(12); ZamSendData::callAddLicense(7, true); },
     "mode=addlicense user_id=1001 license_cd=7 isfree=1 uplevel=12"},
    {[] { ZamSendData::callAddLicense(8, false); }, "mode=addlicense user_id=1001 license_cd=8 isfree=0 uplevel=12"},
    {[] { ZamSendData::callMakeSave(listOf(listOf("3", "1")), 0); },
     R"(mode=product user_id=1001 site_id=SOCIAL ap=100 orders=[["3","1"]])"},
    {[] { ZamGameData::sharedData()->setLoginKey("KEY"); ZamSendData::callMakeSave(RequestList{}, 5'000'000'000); },
     "mode=product user_id=1001 site_id=SOCIAL ap=100 orders=null aptime=5000000000 login_key=KEY"},
    {[] { ZamSendData::callSaveExt(12, 9); }, "mode=saveext user_id=1001 hsize=12^9"},
    {[] { ZamSendData::callShopExtendMap(2, listOf(listOf(1, 2)), RequestList{}); },
     "mode=expandmap user_id=1001 furniture_map=[[1,2]] tile_map=null typeflag=2"},
    {[] { ZamSendData::callBatchShopDPSetBuyingItem(listOf(listOf(5, 6))); },
     "mode=batchshopdpset user_id=1001 batchinfo=[[5,6]]"},
    {[] { ZamGameData::sharedData()->setM_FitemCode(44); ZamSendData::callPurchaseFunctionalItem(CPannelAddAngel::kWingPurchase); },
     "mode=purchasefitem user_id=1001 fitem_cd=44"},
    {[] { ZamSendData::callPurchaseFunctionalItem(1); }, "mode=purchasefitem user_id=1001 fitem_cd=0"},
    {[] { ZamSendData::callAddPopDeco(1); }, "mode=addpopdeco user_id=1001 exp=1 resetflag=1"},
    {[] { ZamSendData::callSaveVisitBonus(3, 5); }, "mode=vset site_id=SOCIAL fsite_id=777 ap=3 exp=5"},
    {[] { ZamSendData::callKakaoInfoReward(); }, "mode=infocacaoreward site_uid=SOCIAL"},
    {[] { ZamSendData::callKakaoInviteReward(); }, "mode=setcacaoinvite site_uid=SOCIAL"},
    {[] { ZamSendData::callKakaoAcceptReward(5'000'000'000); }, "mode=setcacaoreward site_uid=SOCIAL s_site_uid=5000000000"},
    {[] { ZamSendData::callCGPromotion(4); }, "mode=checkpromotion site_id=SOCIAL promotion_no=4 game_no=10103"},
    {[] { ZamSendData::callDefaultTileInfo(); }, "mode=dtileinfo"},
};
// clang-format on

TEST_F(Requests, OfTheOlderProtocolKeepTheirArgumentsAtHomeSaveThoseAboutOrders) {
    // The rows depend on their order. Level 12 is set by the first addlicense row and expected
    // again in the second, and the login key is set only after the product row that expects none.
    for (const OlderCase& request : kOlderCases) {
        request.build();
        // Read straight after the call, because the text holds the arguments of the latest call
        // alone. Empty input is noted in different ways: an empty sale list drops its argument,
        // while an empty order list is written as null.
        EXPECT_EQ(olderRecordsText(), request.records);
    }
    const auto posts = m_server.posts();
    ASSERT_EQ(posts.size(), std::size(kOlderCases));
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const std::string& data = kOlderCases[i].data;
        // Skips the five characters of "mode=" and takes what follows up to the first space:
        // "mode=saveorder ouser_id=1001" gives "saveorder". Where there is no space, as in
        // "mode=dtileinfo", the length becomes huge and substr() stops at the end of the text.
        const std::string mode = kOlderCases[i].records.substr(5, kOlderCases[i].records.find(' ') - 5);
        EXPECT_EQ(posts[i].path, "/user.php");
        // Without order data the post holds just the platform and session fields, so not even the
        // mode leaves the client. The order rows use the layout of the current protocol.
        EXPECT_EQ(posts[i].body, data.empty()
                                     ? R"(req={"os_gubun":"2","sesskey":"SESSION"})"
                                     : R"(req={"data":)" + data + R"(,"mode":")" + mode +
                                           R"(","os_gubun":"2","rdata":")" + mode + R"(","sesskey":"SESSION"})");
    }
}

// Percent-encoding keeps letters, digits and ! ' ( ) * ~ and writes every other byte as two upper-case hex digits;
// the exclusive-or cipher needs a key, no longer than the buffer.
TEST(Encodings, EscapeEveryOtherByteAndCipherOnlyWithAKeyThatFits) {
    // The dot in a file name is encoded like the space, and 貓 becomes three groups because it is
    // three bytes in UTF-8. The texts in request bodies are treated differently: there the same
    // character stays as it is.
    for (const auto& [text, encoded] :
         {std::pair{"aZ9!'()*~", "aZ9!'()*~"}, {"cat one.png", "cat%20one%2Epng"}, {"貓", "%E8%B2%93"}, {"", ""}}) {
        EXPECT_EQ(urlencode(text), encoded);
    }
    // The length is given because the text begins with a zero byte and would otherwise end up
    // empty. Byte 00 must keep both digits, and FF must not grow longer where char is signed.
    EXPECT_EQ(ZZCurl::binToHexaStr(std::string("\x00\x7f\xff", 3)), "007FFF");

    std::string buffer = "abcd";
    // The buffer is changed in place and the key repeats along it: "abcd" against "abab" gives 0,
    // 0, 2 and 6, as 0x63 ^ 0x61 is 2 and 0x64 ^ 0x62 is 6.
    EXPECT_EQ(ZamSendData::XorCrypto("ab", 2, buffer.data(), 4), 0);
    EXPECT_EQ(buffer, std::string("\0\0\x02\x06", 4));
    // A key of length 0 has nothing to repeat, and one of 5 is longer than the 4 bytes of the
    // buffer. Both return -1 and must leave the buffer as the first call left it.
    for (const int keyLength : {0, 5}) {
        EXPECT_EQ(ZamSendData::XorCrypto("abcde", keyLength, buffer.data(), 4), -1) << keyLength;
        EXPECT_EQ(buffer, std::string("\0\0\x02\x06", 4)) << keyLength;
    }
}

TEST_F(Requests, AreNotSentWithoutWhatTheyNeed) {
    // The fixture holds a single gift, with index 5,000,000,000, so there is no gift 1 whose kind
    // and value could be sent.
    ZamSendData::callGetGift(1, false);
    ZamSendDataBaby::callZamSendDataCheckBabyReward(1);
    ZamSendDataCatSearch::callDataCatSearchRegister(99);  // no such cat
    // No friend has this member number, so there is no user id to put into the visit.
    ZamGameData::sharedData()->m_visitMemberNo = "stranger";
    Social::callFriendShopVisit();
    // Cleared last: with the key already gone, the calls before it could be held back for that
    // reason and would prove nothing about their own.
    ZamGameData::sharedData()->m_sesskey.clear();
    ZamSendDataMtrl::callMtrlList();
    EXPECT_THAT(m_server.posts(), testing::IsEmpty());
}

TEST_F(Requests, LeaveNoSecretInTheLog) {
    const std::string path = sandbox::home() + "requests.log";
    ASSERT_TRUE(openLog(path, false));
    // This body carries the social id and the next one concerns the device token, while both
    // belong to a session, so each of the three words looked for below has a chance to be logged.
    User::callGetPaymentKey("p", "30");
    ZamSendDataPush::callSavePushToken();
    // The log is read only after the transport has finished, so that what it writes along the way
    // is included.
    drainTransport();

    const std::string log = (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    // Shows that requests are logged at all; with an empty log the checks below would pass without
    // meaning anything. The mode is in lower case and the comparison minds case, so it does not
    // count as "TOKEN".
    EXPECT_THAT(log, HasSubstr("savepushtoken"));
    for (const char* secret : {"SESSION", "SOCIAL", "TOKEN"}) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

// A Stage with a logged-in player who has 50 gems to pay with, and a server to catch the request.
class FinishNow : public Stage {
protected:
    FinishNow() {
        ZamGameData::sharedData()->setM_userID("1001");
        ZamGameData::sharedData()->setSesskey("SESSION");
        ZamGameData::sharedData()->setCash(50);
    }

    ScriptedServer m_server;
};

// Opened for a furniture delivery, the question pays for the installation, not for a clerk's task.
TEST_F(FinishNow, ADeliveryAsksToFinishItsInstallationPaid) {
    constexpr int kFurnitureKey = 142;
    // Opened under the TaskPopup state, so finding Play at the end shows that buying has given the
    // screen back.
    auto* question = openScreen<PopupTaskNotice>(GAME_POPUP_STATE::TaskPopup, zorder::kPopup, Entrance::None,
                                                 kFurnitureKey, 1, true);
    question->onBuy();
    const auto posts = m_server.posts();
    // Needed before the first post is read, and it also rules out a second request for a clerk's
    // task.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/item.php");
    // The furniture key 142 follows the player's id, and comes back in "rdata2" so that the reply
    // can be tied to the piece of furniture.
    EXPECT_THAT(posts[0].body, HasSubstr(R"({"data":[1001,142,1],"mode":"installcfrm")"));
    EXPECT_THAT(posts[0].body, HasSubstr(R"("rdata2":[142])"));
    EXPECT_EQ(state(), GAME_POPUP_STATE::Play);
}

}  // namespace
