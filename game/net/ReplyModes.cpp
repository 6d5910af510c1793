// The table from a reply's mode to its handler.
#include <string_view>
#include <unordered_map>

#include "game/net/ZamCallBack.h"
#include "game/net/replies/ZamCallBackBaby.h"
#include "game/net/replies/ZamCallBackBeautyProducts.h"
#include "game/net/replies/ZamCallBackCare.h"
#include "game/net/replies/ZamCallBackCatSearch.h"
#include "game/net/replies/ZamCallBackClerk.h"
#include "game/net/replies/ZamCallBackClerkDressShop.h"
#include "game/net/replies/ZamCallBackCollection.h"
#include "game/net/replies/ZamCallBackCommunion.h"
#include "game/net/replies/ZamCallBackEmployees.h"
#include "game/net/replies/ZamCallBackEvent.h"
#include "game/net/replies/ZamCallBackItem.h"
#include "game/net/replies/ZamCallBackLicense.h"
#include "game/net/replies/ZamCallBackMagicBox.h"
#include "game/net/replies/ZamCallBackMtrl.h"
#include "game/net/replies/ZamCallBackPoppoint.h"
#include "game/net/replies/ZamCallBackPush.h"
#include "game/net/replies/ZamCallBackQuest.h"
#include "game/net/replies/ZamCallBackQuiz.h"
#include "game/net/replies/ZamCallBackSocial.h"
#include "game/net/replies/ZamCallBackTask.h"
#include "game/net/replies/ZamCallBackTraining.h"
#include "game/net/replies/ZamCallBackUser.h"
#include "game/net/requests/ZamSendDataCare.h"

namespace {

// The player's own furniture and a visited friend's come under one mode. A list that arrives after the player has
// left for a friend's, or come back, belongs to a map that is no longer on screen.
void callBackMyItem(const Reply& reply) {
    const bool isVisiting = ZamSendData::isVisitingFriend();
    if (isVisiting != ZamSendDataCare::takeFriendListRequest(reply.request())) return;
    isVisiting ? ZamCallBackCare::callBackFriendCareList(reply) : ZamCallBackItem::callBackMyShopItem(reply);
}

void callBackConfirmComplete(const Reply& reply) {
    ZamSendData::isConfirmingPlacedOrders() ? ZamCallBack::callBackConfirmCompleteOrder(reply)
                                            : ZamCallBack::callBackConfirmCompleteReceive(reply);
}

// The part-time orders and the friend orders share a mode; the request tells which list has come.
void callBackOrderList(const Reply& reply) {
    using enum ZamSendData::OrderList;
    switch (ZamSendData::takeOrderListRequest(reply.request())) {
        case Placed: return ZamCallBack::callBackOrderListO(reply);
        case Received: return ZamCallBack::callBackOrderListR(reply);
        case PartTime: return ZamCallBackTraining::callBackTrainingOrderList(reply);
    }
}

void callBackFreeMaterials(const Reply& reply) {
    ZamSendData::isFetchingDailyMaterials() ? ZamCallBack::callBackMaterialFreeDaily(reply)
                                            : ZamCallBack::callBackMaterialFree(reply);
}

}  // namespace

ZamCallBack::Handler ZamCallBack::handlerOf(std::string_view mode) {
    static const std::unordered_map<std::string_view, Handler> kHandlers{
        {"rdate", nullptr},
        {"myitem", &callBackMyItem},

        {"init", &ZamCallBackUser::callBackGameInit},
        {"initmap", &ZamCallBackUser::callBackInitMap},
        {"checkgarbagefinditem", &ZamCallBackUser::callBackGetAutoTrashInfo},
        {"buygarbagefinditem", &ZamCallBackUser::callBackBuyAutoTrash},
        {"getitem", &ZamCallBackUser::callBackBuyPakageItem},
        {"getmonthpay", &ZamCallBackUser::callBackGetMonthlyCash},
        {"getminigamedaily", &ZamCallBackUser::callBackBabyStamp},
        {"extendmap", &ZamCallBackUser::callBackExtendMap},
        {"buygold", &ZamCallBackUser::callBackBuyGold},
        {"siteuid", &ZamCallBackUser::callBackSiteUID},
        {"finit", &ZamCallBackUser::callBackFriendInit},
        {"addaccount", &ZamCallBackUser::callBackNewCharacMake},
        {"userlevelup", &ZamCallBackUser::callBackUserLevelUp},
        {"babyreturn", &ZamCallBackUser::callBackBabyReturn},
        {"puserlevelup", &ZamCallBackUser::callBackUserWorlLevelUp},
        {"roombuy", &ZamCallBackUser::callBackBuyRoom},
        {"chknickname", &ZamCallBackUser::callBackCheckNickName},
        {"getguestid", &ZamCallBackUser::callBackGetGuestSocialID},
        {"getpaymentkey", &ZamCallBackUser::callBackGetPaymentKey},
        {"checkitem", &ZamCallBackUser::callBackCheckItem},
        {"checkitemf", &ZamCallBackUser::callBackCheckItem},
        {"payinfo", &ZamCallBackUser::callBackPayinfo},

        {"product", &ZamCallBack::callBackMakeSave},
        {"saveactivity", &ZamCallBack::callBackSaveActivity},
        {"reinit", &ZamCallBack::callBackAppEnterForeground},
        {"inslicsale", &ZamCallBack::callBackSlicsale},
        {"addexpdp", &ZamCallBack::callBackUpdateDpGame},
        {"addlikerate", &ZamCallBack::callBackViralUpdate},
        {"savenoexp", &ZamCallBack::callBackSaveActivityNotLevelUp},
        {"getsystemalert", &ZamCallBack::callBackSystemAlert},
        {"checkpromotion", &ZamCallBack::callBackPromotion},
        {"setcacaoreward", &ZamCallBack::callBackKakaoAcceptReward},
        {"setcacaoinvite", &ZamCallBack::callBackKakaoReward},
        {"infocacaoreward", &ZamCallBack::callBackKakaoInfoReward},
        {"invitationcnt", &ZamCallBack::callbackGetInvitationcnt},
        {"invitationcode", &ZamCallBack::callbackGetInvitationreward},
        {"adview", &ZamCallBack::callbackADview},
        {"adviewcnt", &ZamCallBack::callbackADviewcnt},

        {"confirmcomplete", &callBackConfirmComplete},
        {"mfree", &callBackFreeMaterials},
        {"setusernm", &ZamCallBack::callBackChangeNickName},
        {"addfirstlic", &ZamCallBack::callBackFirstAddHanger},
        {"batchclothesset", &ZamCallBack::callBackBatchClothesSet},
        {"mmylist", &ZamCallBack::callBackMyMtrlLoad},
        {"dtileinfo", &ZamCallBack::callBackDefaultTileInfo},
        {"dmapinfo", &ZamCallBack::callBackDefaultFurnitureInfo},
        {"confirmlevelup", &ZamCallBack::callBackConfirmLevelUp},
        {"hirestaff", &ZamCallBack::callBackHireStaff},
        {"purchasefitem", &ZamCallBack::callBackPurchaseFunctionalItem},
        {"gblist", &ZamCallBack::callBackInbox},
        {"saveorder", &ZamCallBack::callBackSaveOrder},
        {"licenselist", &ZamCallBack::callBackMyLicense},
        {"hangerlist", &ZamCallBack::callBackHangerStackLoad},
        {"orderablelicenses", &ZamCallBack::callBackOrderable},
        {"receiveorder", &ZamCallBack::callBackAcceptOrder},
        {"refuseorder", &ZamCallBack::callBackRefuseOrder},
        {"addlicense", &ZamCallBack::callBackAddLicense},
        {"saveext", &ZamCallBack::callBackSaveExt},
        {"myclotheslist", &ZamCallBack::callBackMyClothesList},
        {"mpurchase", &ZamCallBack::callBackMaterialPurchase},
        {"mlevelup", &ZamCallBack::callBackMaterialLevelUp},
        {"saverating", &ZamCallBack::callBackSaveRating},
        {"saveviewerdata", &ZamCallBack::callBackSaveViewerData},
        {"addpushoption", &ZamCallBack::callBackPushDeviceToken},
        {"changepush", &ZamCallBack::callBackChangePush},
        {"insappushdata", &ZamCallBack::callBackInsappushdata},
        {"chktime", &ZamCallBack::callBackGetServerTime},
        {"vset", &ZamCallBack::callBackVisitBonus},
        {"gbbatch", &ZamCallBack::callBackLetterRemove},
        {"gbsave", &ZamCallBack::callBackLetterSend},
        {"addpopdeco", &ZamCallBack::callBackAddPopDeco},
        {"savestaff", &ZamCallBack::callBackSaveStaff},
        {"kickstaff", &ZamCallBack::callBackKickStaff},

        {"fallclean", &ZamCallBackSocial::callBackAllCleanFriendShop},
        {"fvisit", &ZamCallBackSocial::callBackFriendShopVisit},
        {"getcollectitem", &ZamCallBackSocial::callBackGetCollectItem},
        {"setcollectitem", &ZamCallBackSocial::callBackSetCollectItem},
        {"exchangecollectitem", &ZamCallBackSocial::callBackExchangeCollectItem},
        {"friends", &ZamCallBackSocial::callBackFriends},
        {"exitgame", &ZamCallBackSocial::callBackGameUnregisted},
        {"rejoingame", &ZamCallBackSocial::callBackGameRejoingame},
        {"getuserprofile", &ZamCallBackSocial::callBackGetUserProfile},
        {"saveuserprofile", &ZamCallBackSocial::callBackSaveUserProfile},
        {"findnickname", &ZamCallBackSocial::callBackFindNickName},
        {"addfriend", &ZamCallBackSocial::callBackAddFriend},
        {"setinvitefriend", &ZamCallBackSocial::callBackAddInviteFriend},
        {"setfriendreward", &ZamCallBackSocial::callBackAddAccrueFriend},
        {"delfriend", &ZamCallBackSocial::callBackDelFriend},
        {"setfavoritefriend", &ZamCallBackSocial::callBackSetFavoriteFriend},
        {"saveuserphoto", &ZamCallBackSocial::callBackSaveUserPhoto},
        {"getaddedfriends", &ZamCallBackSocial::callBackGetAddedFriends},
        {"getlastvisitfriends", &ZamCallBackSocial::callBackVisitFriends},
        {"getguestbook", &ZamCallBackSocial::callBackGuestBookList},
        {"setguestbook", &ZamCallBackSocial::callBackGuestBookSave},
        {"delguestbook", &ZamCallBackSocial::callBackGuestBookDelete},
        {"searchlastplay", &ZamCallBackSocial::callBackSearchLastPlay},
        {"linkplatform", &ZamCallBackSocial::callBackLinkSocialPlatform},

        {"mynpc", &ZamCallBackClerk::callBackCatList},
        {"npcalbumsee", &ZamCallBackClerk::callBackNpcAlbumSee},
        {"npclevelup", &ZamCallBackClerk::callBackNpcLevelUp},
        {"npcgrowup", &ZamCallBackClerk::callBackNpcNpcGrowUp},
        {"npcbreeding", &ZamCallBackClerk::callBackNpcBreeding},
        {"npcbreedingtm", &ZamCallBackClerk::callBackNpcBreedingTM},
        {"npcbreedingins", &ZamCallBackClerk::callBackNpcBreedingIns},
        {"npcbuy", &ZamCallBackClerk::callBackCatBuy},
        {"npcsale", &ZamCallBackClerk::callBackCatSale},
        {"npcplace", &ZamCallBackClerk::callBackNpcPlace},
        {"npcchnm", &ZamCallBackClerk::callBackCatRename},
        // The gift screen lives on the answers to its own requests.
        {"myclerkgift", &ZamCallBackClerk::callBackMyClerkGift},
        {"myclerkrewardlike", &ZamCallBackClerk::callBackMyClerkRewardlike},
        {"collitemmy", &ZamCallBackCollection::callBackCollitemMy},

        {"mytlicense", &ZamCallBackTraining::callBackMyTrainingList},
        {"tlicenselearn", &ZamCallBackTraining::callBackTrainingBuy},
        {"trainingorderlist", &ZamCallBackTraining::callBackTrainingOrderList},
        {"orderlist", &callBackOrderList},
        {"orderrequest", &ZamCallBackTraining::callBackTrainingOrder},
        {"orderaccept", &ZamCallBackTraining::callBackTrainingAccept},
        {"orderrefuse", &ZamCallBackTraining::callBackTrainingRefuse},
        {"orderreceipt", &ZamCallBackTraining::callBackTrainingGreceipt},
        {"ordercomplete", &ZamCallBackTraining::callBackTrainingComplete},

        {"npctaskset", &ZamCallBackTask::callBackNpcTaskSet},
        {"npctaskcollect", &ZamCallBackTask::callBackNpcTaskCollect},

        {"challengesave", &ZamCallBackQuest::callBackSaveChallenge},
        {"challengelist", &ZamCallBackQuest::callBackRewardedChallengeList},
        {"challengereward", &ZamCallBackQuest::callBackRewardChallenge},
        {"qcombostat", &ZamCallBackQuest::callBackGetDailyQuestComboCount},
        {"qcomboupdate", &ZamCallBackQuest::callBackGetDailyQuestComboReward},
        {"rewarddaily", &ZamCallBackQuest::callBackMyDailyBonus},
        {"dailycnt", &ZamCallBackQuest::callBackGameJoinDays},
        {"qstatus", &ZamCallBackQuest::callBackQuestState},
        {"qupdate", &ZamCallBackQuest::callBackGameQuestUpdate},
        {"qupdatem", &ZamCallBackQuest::callBackGameQuestUpdateMulti},

        {"itemdp", &ZamCallBackItem::callBackMyShopDP},
        {"mysetreward", &ZamCallBackItem::callBackMySpecialFur},
        {"setreward", &ZamCallBackItem::callBackSpecialFur},
        {"mymbox", &ZamCallBackItem::callBackGachaItem},
        {"resetcabinet", &ZamCallBackItem::callBackResetCabinet},
        {"installcfrm", &ZamCallBackItem::callBackInstallCfrm},
        {"fitemlevelup", &ZamCallBackItem::callBackFurUpgrade},

        {"geteventreward", &ZamCallBackEvent::callBackEventReward},
        {"geteventrewardlist", &ZamCallBackEvent::callBackEventRewardList},
        {"tnkreward", &ZamCallBackEvent::callBackTnkReward},
        {"eventpointview", &ZamCallBackEvent::callBackGetCatEventInfo},
        {"puteventpoint", &ZamCallBackEvent::callBackGetCatEventPoint},
        {"geteventgoldcat", &ZamCallBackEvent::callBackBuyCatEventBuff},
        {"eventbin", &ZamCallBackEvent::callBackButCatEventItem},
        {"getminireward", &ZamCallBackEvent::callBackGetMiniGameReward},
        {"partyevent", &ZamCallBackEvent::callBackEvnetCheckSerial},
        {"giftlist", &ZamCallBackEvent::callBackGiftBoxList},
        {"getgift", &ZamCallBackEvent::callBackGiftGet},

        {"getbabyinfo", &ZamCallBackBaby::callBackGetBabyInfo},
        {"putbabyinfo", &ZamCallBackBaby::callBackPutBabyInfo},
        {"babyrewardstate", &ZamCallBackBaby::callBackCheckBabyReward},
        {"updatebabyreward", &ZamCallBackBaby::callBackUpdateBabyReward},
        {"babytoadult", &ZamCallBackBaby::callBackBabyCompleteReward},
        {"buybabyslot", &ZamCallBackBaby::callBackBuyBabySlot},
        {"getbabystat", &ZamCallBackBaby::callBackGetBabyStat},
        {"updatebabyinfo", &ZamCallBackBaby::callBackGetUpdateBabyInfo},

        {"myfitemmtrl", &ZamCallBackMtrl::callBackMtrlList},
        {"mynpcmtrl", &ZamCallBackMtrl::callBackCatMtrlList},
        {"fmtrlbuy", &ZamCallBackMtrl::callBackMtrlBuy},
        {"npcmtrlbuy", &ZamCallBackMtrl::callBackCatMtrlBuy},
        {"baselicensematerial", &ZamCallBackMtrl::callBackBaseMtrl},
        {"todaymaterial", &ZamCallBackMtrl::callBackTodayMtrl},

        {"getgoldkey", &ZamCallBackMagicBox::callBackGetMagicBox},
        {"setgoldkey", &ZamCallBackMagicBox::callBackSetMagicBox},
        {"adddropgoldkey", &ZamCallBackMagicBox::callBackSetMagicBoxByIntruder},
        {"addmagicbox", &ZamCallBackMagicBox::callBackBuyMagicBox},

        {"licensemy", &ZamCallBackLicense::callBackLicenseList},
        {"licenselearn", &ZamCallBackLicense::callBackLicenseLearn},
        {"licenselevelup", &ZamCallBackLicense::callBackLicenseLevelup},
        {"rewardsetlist", &ZamCallBackLicense::callBackRewardSetList},

        {"csinfo", &ZamCallBackCatSearch::callBackCatSearchInfo},
        {"csreward", &ZamCallBackCatSearch::callBackCatSearchReward},
        {"csreg", &ZamCallBackCatSearch::callBackCatSearchRegister},
        {"csreq", &ZamCallBackCatSearch::callBackCatSearchRequest},

        {"carereq", &ZamCallBackCare::callBackFriendCareCall},
        {"carerecreward", &ZamCallBackCare::callBackFriendCareReward},

        {"bmorder", &ZamCallBackBeautyProducts::callBackBeautyProductsOrder},
        {"bmgather", &ZamCallBackBeautyProducts::callBackBeautyProductsgather},

        {"myclerkdp", &ZamCallBackClerkDressShop::callBackBeautyClerkDressBuy},
        {"myclothes", &ZamCallBackClerkDressShop::callBackBeautyClerkDressList},

        {"myclerkhire", &ZamCallBackEmployees::callBackEmployees},
        {"myclerkjob", &ZamCallBackEmployees::callBackClerkJobChange},

        {"npccommune", &ZamCallBackCommunion::callBackCommLv},
        {"npccommunedo", &ZamCallBackCommunion::callBackCommReward},

        {"updatepoppoint", &ZamCallBackPoppoint::callBackPopPoint},
        {"rewardpoppoint", &ZamCallBackPoppoint::callBackRewardPopPoint},

        {"savepushtoken", &ZamCallBackPush::callBackSavePushToken},
        {"getpushoption", &ZamCallBackPush::callBackGetPushOption},
        {"setpushoption", &ZamCallBackPush::callBackSetPushOption},

        {"requestquizreward", &ZamCallBackQuiz::callBackGetQuizReward},
        {"getquizreward", &ZamCallBackQuiz::callBackRequestQuizReward},
    };
    const auto found = kHandlers.find(mode);
    return found == kHandlers.end() ? nullptr : found->second;
}
