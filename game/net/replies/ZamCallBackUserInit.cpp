// The reply to "init", which starts the game for a new or a returning player.
#include "game/net/replies/ZamCallBackUser.h"

#include "game/app/patch/cPatchManager.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/TitleLook.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/furniture/shop/UIDecoShopCategory.h"
#include "game/map/CIsometricMap.h"
#include "game/net/ActivityLedger.h"
#include "game/net/SettingKeys.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/net/requests/ZamSendDataPush.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/shop/CPannelEventNotice.h"
#include "game/ui/PopupClever.h"

namespace {

// Starts the game from the reply to init: the return code leads to an existing account, a new
// player, the rejoin popup or an error notice. For an existing account the lists are first read
// into a local Account; helpers then copy them into the shared player, social and friend records,
// while requests for the map, friends and counters go out in between. startSession runs before
// those requests because it stores the session key, the date and the user id. Less urgent requests
// wait for CallSeverAfterLoadResource.
constexpr int kRetCodeNoAccount = 5;
constexpr int kRetCodeAccountClosed = 181;
constexpr int kNoCatEvent = -1;

// Replaces only the kMissing marker; a 0 that was really sent is kept. With a default of 1, a
// missing baby slot count becomes 1 while a sent 0 stays 0.
int orDefault(const ReplyValue& value, int whenMissing) {
    return value.asInt() == ReplyValue::kMissing ? whenMissing : value.asInt();
}

// The "user" list. Its numbers may come as text.
struct UserValues {
    // Position 6, Unused, is skipped, so hearts come from position 7 and the work values from 8
    // and 9.
    explicit UserValues(const ReplyValue& user)
        : id(user[UserField::Id].toText()),
          nickname(user[UserField::Nickname].toText()),
          gold(user[UserField::Gold].toLong()),
          gems(user[UserField::Gems].toInt()),
          level(user[UserField::Level].toInt()),
          exp(user[UserField::Exp].toInt()),
          hearts(user[UserField::Hearts].toInt()),
          workExp(user[UserField::WorkExp].toInt()),
          workLevel(user[UserField::WorkLevel].toInt()) {}

    std::string id;
    std::string nickname;
    // Wider than the other numbers, so gold beyond the range of int is kept whole.
    std::int64_t gold;
    int gems, level, exp, hearts, workExp, workLevel;
};

// The lists of the reply, read before anything is changed.
struct Account {
    struct MonthlyCard {
        int daysLeft;
        bool isTakenToday;
    };
    struct CatEvent {
        int number;
        std::string start;
        std::string end;
        std::optional<std::string> buffEnd;
    };

    explicit Account(const Reply& reply);

    // Can be set even when the reply has no user, because it is read before the constructor's
    // early return.
    std::optional<MonthlyCard> monthlyCard;
    // Empty when the reply names no player; the members below then keep their defaults and
    // callBackGameInitExistUser stops early.
    std::optional<UserValues> user;
    std::string serverTime;
    std::vector<QuizDataStruct> quizzes;
    std::optional<CatEvent> catEvent;
};

Account::Account(const Reply& reply) {
    const ReplyValue& data = reply.data();
    if (const ReplyValue& card = data["monthpay"]; !card.empty()) monthlyCard = {card[0].asInt(), card[1].asInt() != 0};
    // A list whose first entry, the id, has no text counts as no player at all.
    if (data["user"].empty() || !data["user"][0].hasText()) return;

    user.emplace(data["user"]);
    serverTime = reply.state()[StateField::Time].toText();
    for (const ReplyValue& quiz : data["quizguest"]) {
        quizzes.push_back({quiz[0].toInt(), static_cast<Place>(quiz[1].toInt())});
    }
    enum EventField { Number, Start, End, BuffEnd };
    // An empty list is ruled out before its number is read, and kNoCatEvent in that place also
    // means that no event runs.
    if (const ReplyValue& event = data["eventinfo"]; !event.empty() && event[Number].toInt() != kNoCatEvent) {
        constexpr std::size_t kCenturyLength = 2;
        catEvent = {event[Number].toInt(), event[Start].toText(), event[End].toText(), std::nullopt};
        // The buff's end alone is shortened: the cut starts at position 2, so a text beginning
        // with 2031 goes on from 31. The event's start and end are kept as sent.
        if (event.has(BuffEnd)) catEvent->buffEnd = spliteStr(event[BuffEnd].toText(), kCenturyLength, kTimeLength);
    }
}

void applySocialCounters(const ReplyValue& data) {
    socialRecord().setTodayVisitor(data["todaycnt"].asInt());
    socialRecord().setNewGuestBook(data["gbnew"].asInt() != 0);
    socialRecord().set_BabyGameCount(data["mgame_today_cnt"].asInt());

    // Without text in the reply the earlier invite count stays.
    if (data["invitecnt"].hasText()) friends().m_nInviteCount = data["invitecnt"].toInt();
    // Cleared first, so that rewards marked by an earlier login do not survive beside those of
    // this reply.
    friends().clearFriendRewards();
    for (const int number : integersOf(data["friendreward"])) friends().markFriendRewardTaken(number);
}

void applyOffers(const ReplyValue& data, const Account& account) {
    constexpr int kOfferOver = 8;
    ZamGameData& record = playerRecord();
    record.setm_BabyPostChecked(data["babypostcheck"].asInt());
    record.setm_babySlotCount(orDefault(data["babyslot"], 1));
    // A missing step becomes 8, the value for an offer that is over. The button below is made only
    // for steps up to kLastFirstPayStep.
    record.setm_firstpayStep(orDefault(data["firstpaystep"], kOfferOver));
    if (mainMenu() && record.getm_firstpayStep() <= ZamGameData::kLastFirstPayStep) mainMenu()->createBtnFirstBuy();
    // Without a card in the reply, the card values already in the record are left alone.
    if (!account.monthlyCard) return;
    record.setm_iMonthlyRemain(account.monthlyCard->daysLeft);
    record.setm_bMonthlyCashReceived(account.monthlyCard->isTakenToday);
    if (mainMenu()) mainMenu()->createBtnMonthlyCash();
}

void restoreMiniGameTimes() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    // The times live in the scene, so without one there is nothing to restore; the stored settings
    // are not changed.
    if (!scene) return;
    scene->setMiniGameTime(Place::Home, static_cast<float>(settings().getInt(setting::kHomeGameCheckTime)));
    scene->setMiniGameTime(Place::Salon, static_cast<float>(settings().getInt(setting::kWorkGameCheckTime)));
}

// Runs only on a new day after an earlier login was stored. The table holds the count before
// today's is added: with 6 stored, the setting becomes 7 and ad_7retention is reported. Since the
// count grows with each call and must match exactly, passing a milestone reports it once.
void countLoginDay() {
    struct Milestone {
        int earlierDays;
        const char* firebaseEvent;
        int facebookEvent;
    };
    constexpr Milestone kMilestones[] = {{6, "ad_7retention", 3}, {14, "ad_15retention", 4}, {29, "ad_30retention", 5}};
    const int earlierDays = settings().getInt(setting::kLoginDays);
    settings().setInt(setting::kLoginDays, earlierDays + 1);
    for (const Milestone& milestone : kMilestones) {
        if (milestone.earlierDays != earlierDays) continue;
        platform().FirebaseTracking(milestone.firebaseEvent, "");
        platform().FacebookTracking(milestone.facebookEvent, 0);
    }
}

// The whole date is compared, so that the same day of another month is a new day too. Older installations stored
// only the day of the month, which then has to do.
void updateDailyCounters() {
    constexpr std::size_t kDayStart = 4;
    ZamGameData& record = playerRecord();
    const std::string& today = record.getM_sYYMMDD();
    // The day starts at position 4 of the six-digit date, so 310415 gives 15.
    const int day = leadingInt(spliteStr(today, kDayStart, kDateLength));
    const int lastDay = settings().getInt(setting::kLastLoginDay);
    // With 15 stored as the day and 310315 as the date, 310415 is a new day although both days are
    // 15. If no date is stored, getString falls back to today, the last test finds no difference
    // and the day alone decides.
    record.m_bNewDay = lastDay == 0 || lastDay != day || settings().getString(setting::kLastLoginDate, today) != today;

    // No day of the month is 0, so 0 means that no login has been stored yet. The mini-game times
    // start from zero then, and the login day is not counted.
    if (lastDay == 0) {
        settings().setInt(setting::kHomeGameCheckTime, 0);
        settings().setInt(setting::kWorkGameCheckTime, 0);
    } else if (record.m_bNewDay) {
        countLoginDay();
    } else {
        // Another login on the same day continues with the stored times.
        restoreMiniGameTimes();
    }
    if (record.m_bNewDay) {
        settings().setInt(setting::kHomeGameCount, 0);
        settings().setInt(setting::kWorkGameCount, 0);
    }
    // Read after the reset above, so on a new day the record gets 0 and otherwise the plays
    // counted so far.
    record.set_myRecycleGameCount(settings().getInt(setting::kHomeGameCount));
    record.set_myBoxStackGameCount(settings().getInt(setting::kWorkGameCount));
    // Stored only after the comparison; any earlier, and each login would look like one on the
    // same day.
    settings().setInt(setting::kLastLoginDay, day);
    settings().setString(setting::kLastLoginDate, today);
    settings().flush();
}

// Needs account.user to be filled, which the caller has checked.
void startSession(const std::string& sessionKey, const Account& account) {
    ZamGameData& record = playerRecord();
    record.setSesskey(sessionKey);
    ActivityLedger::shared().releaseAll();
    storeServerDate(account.serverTime);
    // Must follow storeServerDate, since it compares the date held in the player record with the
    // one in the settings.
    updateDailyCounters();
    record.MakeTotalSec();
    record.CreateGameTimer();
    record.updateIsShowCashBack();
    record.setM_userID(account.user->id);
    // The flag is cleared as it is read, so the original id is taken once. It is kept apart
    // because processForFriendInitUser later overwrites the user id with that of the map's owner.
    if (std::exchange(record.m_bNeedOriginalUserID, false)) record.m_originalUserID = account.user->id;
    socialRecord().setServerNickName(account.user->nickname);
}

// Values are set outright and not added, so a repeated init cannot count anything twice.
void applyProgress(const UserValues& user) {
    ZamGameData& record = playerRecord();
    record.setM_level(user.level);
    record.setGold(user.gold);
    record.setCash(user.gems);
    record.setEXP(user.exp);
    record.m_socialHeart = user.hearts;
    record.setWorkEXP(user.workExp);
    record.setWorkLevel(user.workLevel);
}

void applyWaitingRewards(const ReplyValue& data, const Account& account) {
    QmSocialUserData& social = socialRecord();
    for (const QuizDataStruct& quiz : account.quizzes) {
        social.addQuizData(quiz.quizId, quiz.place);
        // Each quiz goes into the list and also raises the count of its place; the two must grow
        // together.
        social.addQuizCount(quiz.place);
    }
    for (const int reward : integersOf(data["quizhosthouse"])) social.addHomeList(reward);
    for (const int reward : integersOf(data["quizhostoffice"])) social.addOfficeList(reward);
    int index = 0;
    // The position in the list is the index of the state: the values 1, 0, 1 set state 0 to 1,
    // state 1 to 0 and state 2 to 1.
    for (const int value : integersOf(data["questcombo"])) social.setDailyQuestRewardState(index++, value);

    playerRecord().set_StateFirstBuy(data["buyfirst"].asInt() == 1);
    playerRecord().m_careCount = data["cnt"].asInt();
    playerRecord().m_careListValue = data["fcnt"].asInt();
    GiftBoxManager::getInstance()->m_waitingCount = data["giftcnt"].asInt();
    // Called after the waiting count is stored, so that the menu can show the new number.
    if (mainMenu()) mainMenu()->SetGiftBoxUI();
}

void startCatEvent(const Account::CatEvent& event) {
    CatEventDataManager* manager = CatEventDataManager::getInstance();
    manager->set_iEventNumber(event.number);
    manager->set_strEventStartTime(event.start);
    manager->set_strEventEndTime(event.end);
    // Without an end for the buff, neither its end time nor its remaining time is touched.
    if (event.buffEnd) {
        manager->set_strEventBuffEndTime(*event.buffEnd);
        manager->setBuffRemainTime();
    }
    // Comes after the number and the times are set and before the manager is asked whether the
    // event is active, which decides about the button.
    manager->setEventData();
    if (manager->get_bIsCatEventActive() && mainMenu()) {
        mainMenu()->createBtnCatEvent();
        redraw(&GameSceneUI::setCatEventButtonLabel);
    }
    if (manager->m_buffActive) redraw(&GameSceneUI::resetCatEventButtonLabel);
    // Sent whether or not the event turned out to be active.
    ZamSendData::callGetCatEventInfo(1);
}

// The advertisement is fetched while the map loads, and the HUD shows the notice afterwards.
void prepareEventNotice(const ReplyValue& kind) {
    playerRecord().m_eventNoticeNum = orDefault(kind, 0);
    // The check takes no argument, so the number from the reply is put into the record first; its
    // answer then replaces that number, and 0 means no notice.
    playerRecord().m_eventNoticeNum = ZamUtility::CheckEventNoticShow();
    if (playerRecord().m_eventNoticeNum != 0) CPannelEventNotice::fetchAdvertisement();
}

void resumeMiniGames() {
    const int offTime = settings().getInt(setting::kGameOffTime);
    // Only a stored time that has already passed brings the mini-game times back. It is then set
    // to 0, so the next login does not do this again.
    if (offTime > 0 && ZamUtility::getCurrentTimeSecond() > offTime) {
        restoreMiniGameTimes();
        settings().setInt(setting::kGameOffTime, 0);
    }
    // Only a positive number is copied; otherwise the record keeps what it has.
    if (const int plays = settings().getInt(setting::kHomeGameStack); plays > 0) {
        playerRecord().set_myRecycleStackCount(plays);
    }
    if (const int plays = settings().getInt(setting::kWorkGameStack); plays > 0) {
        playerRecord().set_myBoxGameStackCount(plays);
    }
}

void requestCounters() {
    constexpr ChallengeSet kSets[] = {ChallengeSet::Weekly, ChallengeSet::Challenge};
    ZamSendData::callGetInvitationcnt();
    // Two loops, so that the save requests of both sets go out before either list of rewards is
    // requested.
    for (const ChallengeSet set : kSets) ZamSendDataQuest::callSaveChallenge(set);
    for (const ChallengeSet set : kSets) ZamSendDataQuest::callRewardedChallengeList(set);
    ZamSendData::callADviewCnt(true);
}

void redeemSerial() {
    constexpr int kFirstLevel = 4;
    const std::string serial = settings().getString(setting::kSerial, setting::kNoSerial);
    const bool isWaiting = serial != setting::kNoSerial && serial != setting::kSerialRedeemed;
    // Reads the level that applyProgress has just stored, so it must run after that. Below level 4
    // nothing is sent and the setting stays, so the serial gets another chance at a later login.
    if (isWaiting && playerRecord().getM_level() >= kFirstLevel) ZamSendData::callCheckSerial(serial);
}

// The game cannot go on, so OK leaves it. A loading screen would keep that button from working; its picture stays,
// so that the notice does not stand on an empty black screen. That picture is the title's, and the notice stands clear
// of the game's name and its ribbon as on the title.
void reportLoginError(GameScene& scene, int retCode) {
    scene.getGameUI()->stopLoadingForGood();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Clever);
    auto* popup = make<PopupClever>(format("ErrorCode : [ %d ]", retCode), POPUP_BTN_CNT::One);
    popup->setYesSelector({&scene, &GameScene::BackToMenuScene});
    popup->goCombine();
    title::moveClearOfTheName(*popup);
    // Added to the scene the director is running and not to the game scene passed in, which here
    // only receives the button's call.
    director().getRunningScene()->addChild(popup, zorder::kPopup);
}

// No map is requested on this path: the default resources are loaded and the scene goes straight
// to MapMade. The patch manager then fetches what a new player needs.
void beginNewPlayer(GameScene& scene) {
    CIsometricMap::sharedMap()->defaultResourceDownload();
    scene.setGameState(GameState::MapMade);
    cPatchManager::GetInstance()->changeState(ePatchState_Download_NewUser);
    scene.setNewPlayer(true);
    scene.setPrologueRequested(true);
}

}  // namespace

void ZamCallBackUser::callBackGameInit(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    // The game that asked has been left, and its session key must not become that of the next one.
    if (!scene && ZamUtility::getMenuScene()) return;
    switch (reply.retCode()) {
        case 0:
            callBackGameInitExistUser(reply);
            // Set only after the handler has returned, so a reply that throws while being read
            // leaves both flags as they were.
            playerRecord().m_bGameInit = playerRecord().m_bInitReplyDone = true;
            ZamSendDataPush::callSavePushToken();
            platform().CheckInventory();
            break;
        case kRetCodeNoAccount:
            callBackGameInitNoUser(reply);
            if (scene) beginNewPlayer(*scene);
            break;
        case kRetCodeAccountClosed:
            if (scene) scene->onStartPopupReJoinUser();
            break;
        default:
            if (scene) reportLoginError(*scene, reply.retCode());
            break;
    }
}

void ZamCallBackUser::callBackGameInitExistUser(const Reply& reply) {
    constexpr int kLoginEvent = 4;
    constexpr int kAppsFlyerLogin = 3;
    const ReplyValue& data = reply.data();
    // Built before the first change below, so if reading these lists throws, the records are still
    // untouched.
    const Account account(reply);

    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->getLayerMap()->setPosition(Point{});
    applySocialCounters(data);
    applyOffers(data, account);
    // Counters and offers are applied even without a player in the reply; the session, the
    // progress and the map need one.
    if (!account.user) return;

    startSession(data["sesskey"].toText(), account);
    ZamSendDataSocial::callFriends();
    ZamSendDataSocial::callVisitFriends();
    ZamSendData::callEventRewardList(kLoginEvent);
    applyProgress(*account.user);
    // The game opens at home, whatever place was shown before. The session key is already stored
    // at this point.
    ZamSendDataUser::callInitMap(Place::Home);
    ZamSendDataMtrl::callMtrlList();
    applyWaitingRewards(data, account);
    if (account.catEvent) startCatEvent(*account.catEvent);
    prepareEventNotice(data["eventnotice"]);
    resumeMiniGames();
    requestCounters();
    platform().AppsFlyerTracking(kAppsFlyerLogin, 0);
    redeemSerial();
    platform().FirebaseTracking("ad_login", account.user->id.c_str());
}

void ZamCallBackUser::CallSeverAfterLoadResource() {
    // The flag is cleared as it is read, so further calls do nothing until it is set again.
    if (!std::exchange(playerRecord().m_bFirstLoadPending, false)) return;
    ZamSendDataMtrl::callCatMtrlList();
    ZamSendDataSocial::callGetCollectItem();
    ZamSendDataSocial::callGetUserProfile(socialRecord().getSocialID(), ProfilePurpose::OwnAtStart);
}

void ZamCallBackUser::callBackGameExistUserData(const Reply& reply) {
    // refreshMoney can report failure too, and then no screen is reset.
    if (!reply.succeeded() || !refreshMoney(reply.state())) return;
    GameScene* scene = ZamUtility::getGameScenePtr();
    using enum GAME_POPUP_STATE;
    if (isOneOf(ZamUtility::getGamePopupState(), {DecoShop, DecoShopCategory, Employees})) scene->accumUiReset();
    if (auto* categories = ZamUtility::findScreen<UIDecoShopCategory>(DecoShopCategory)) categories->resetTopUI();
}

void ZamCallBackUser::callBackServerTime(const Reply& reply) {
    if (!reply.succeeded()) return;
    storeServerDate(reply.data()[0].toText());
    // The date is stored first and the timer created last, the same order as in startSession.
    playerRecord().MakeTotalSec();
    playerRecord().CreateGameTimer();
}
