// The player record: the one local copy of the player's progress and session, the flags that screens share, and the
// server's clock. The server owns the truth; this holds what it last said plus what the game has changed since.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/core/Plist.h"
#include "game/core/Property.h"
#include "game/data/player/FixedTables.h"
#include "game/data/player/Place.h"

// What the achievements count. Each is counted twice: for the challenges and for the weekly tasks.
enum class ChallengeCounter : int { Clean, FriendVisit, RecycleComplete, BoxStackComplete, MysteryBoxOpen };
enum class ChallengeSet : int { Challenge = 0, Weekly = 1 };
constexpr int kChallengeCounterCount = 5;
constexpr int kChallengeSetCount = 2;

// The wall-purchase mark while a wall covering is tried on in decoration mode.
constexpr int kWallTriedOn = 2;

enum class APChargeType : int { Third = 1, Half = 2, Whole = 3, Refill = 4 };

class ZamGameData : public Object, public FixedTables {
public:
    static ZamGameData* sharedData();
    // For the return to the title: drops the record, stops its clock and forgets everything the account owned.
    static void removesharedData();
    bool init();

    // Identity and session. The user id and the session key keep the first value of a record's life.
    void setM_userID(const std::string& text);
    void setSesskey(const std::string& key);
    void setPushDeviceToken(const std::string&) {}
    const std::string& getM_originalUserID() const { return m_originalUserID; }
    void setM_myFriends(const std::map<std::string, PlistRow>& friends) { m_myFriends = friends; }
    void setM_strEventPromotionUrl(const std::string& url) { m_strEventPromotionUrl = url; }
    std::string getM_strLastVisitDate() const { return m_strLastVisitDate; }

    // Currencies. None of these sends a request, and no balance goes below 0.
    std::int64_t getM_gold() const { return m_gold; }
    void setGold(std::int64_t gold) { m_gold = gold; }
    void addGold(std::int64_t amount, bool fromServer);  // also counts towards the quests
    void reduceGold(std::int64_t amount);
    int getM_cash() const { return m_cash; }
    void setCash(int gems) { m_cash = gems; }
    void addCash(int amount) { m_cash += amount; }
    void reduceCash(int amount);
    void reduceSocialHeart(int amount);
    void addGoldKey(std::int64_t amount);
    void setM_BMP(int points) { m_BMP = points; }
    void addM_BMP(int amount) { m_BMP += amount; }
    // The table's limit until the server tells another.
    int getM_BMPlimit() const;
    // Chooses a gold pack by what it costs in gems.
    void setM_selectGold(int gems);

    // Experience. It stops at the rules' highest level, and one call gains at most one level.
    int getM_level() const { return m_level; }
    void setM_level(int level) { m_level = level; }
    int getM_Exp() const { return m_exp; }
    void setEXP(int exp);
    void addEXP(int amount, bool fromServer);
    // What it takes to leave a level: the level table's value, or the built-in one where the table has none.
    static int requiredExp(int level);
    // Confirms a level-up to the server and fills the action points.
    void LevelUp();

    // The work level changes only when the server says so.
    int getM_WorkLevel() const { return m_workLevel; }
    void setWorkLevel(int level) { m_workLevel = level; }
    void addWorkLevel(int, bool) { ++m_workLevel; }
    int getM_WorkExp() const { return m_workExp; }
    void setWorkEXP(int exp) { m_workExp = exp; }
    void addWorkEXP(int amount, bool fromServer);

    // Action points.
    int getM_AP() const { return m_AP; }
    void setM_AP(int points) { m_AP = points; }
    int getM_APlimit() const { return m_APlimit; }
    void addAP();  // one regeneration step
    void APCharge(APChargeType type);

    // Popularity, which the decoration points cap.
    float getM_Popularity() const { return m_Popularity; }
    void setPopularity(int popularity);
    void addPopularity(int delta);
    void addPopularityBonus(int delta, bool, Sprite* = nullptr) { addPopularity(delta); }
    int getMaxPopularity() const;
    std::string getDecoPopPointLevelMent() const;
    int getTaskBonusByDecoPopPoint() const;  // in percent
    static int getTimeForNewGuest() { return 0; }
    static int getTimeForNewGuestMax() { return 0; }
    static int getGuestNumberPerHour();
    static int getGuestMaxNumberPerHour();

    // The room opened last: in the place on show (the friend's while visiting), or in one of the player's own.
    int getM_recentOpenRoom() const;
    int getM_recentOpenRoom(Place place) const;
    void setM_recentOpenRoom(int room);

    // Adds 1 to the counter in both sets; the counters are also kept in the stored settings.
    void countChallenge(ChallengeCounter counter);
    int challengeCount(ChallengeSet set, ChallengeCounter counter) const;
    void setChallengeCount(ChallengeSet set, ChallengeCounter counter, int count);
    std::vector<int>& rewardedChallenges(ChallengeSet set) { return m_rewardedChallenges[static_cast<int>(set)]; }

    // The server's clock: MakeTotalSec starts it from m_serverDate and CreateGameTimer keeps it running.
    void MakeTotalSec();
    void CreateGameTimer();
    void UpdateServerSec(float dt);
    void CreateMentTimer();
    void initM_care_pop_time() { m_carePopTime = 0; }
    void initM_commune_pop_time() { m_communePopTime = 0; }
    const std::string& getM_sYYMMDD() const { return m_sYYMMDD; }
    static int get_DayOfWeek();  // 1 Sunday to 7 Saturday
    static int total_days(int year, int month, int day);
    // Days from one date to another; both start with YYMMDD.
    static int getDateDiff(const std::string& from, const std::string& to);
    // Asks for the new day's reward, or else shows the offer that is due.
    void checkDailyBonus();
    void updateIsShowCashBack();

    int getMsgTodayKakaoFriends() const;
    // Sends the accumulated activity now.
    void tryServerAccumSync();
    static constexpr float uiActionTime() { return 0.5f; }  // seconds that a panel takes to slide
    // The wings' end is a time on the server clock, kept after it has passed: they count only until then.
    bool wingsRunning() const { return getM_remainWing() > m_serverTotalSec; }
    int getAmountSaleOnce() const { return wingsRunning() ? 2 : 1; }
    static int getAddingCatNum() { return 0; }
    static int checkGetFreeItem() { return 0; }
    static int clerkLimit(int limit) { return limit; }

    int getM_FriendLevel() const { return m_FriendLevel; }
    int getM_FriendPopularity() const { return m_FriendPopularity; }
    PlistTable& getM_orderListR() { return m_orderListR; }
    PlistTable& getM_orderListO() { return m_orderListO; }
    PlistTable& getM_isSaveActivityStack() { return m_isSaveActivityStack; }
    int getM_isSaveActivityStackLimit() const { return m_isSaveActivityStackLimit; }
    int getM_nDailyBonusCombo() const { return m_nDailyBonusCombo; }
    int getM_nCDailyBonusCombo() const { return m_nCDailyBonusCombo; }
    int getM_slotSewing() const { return m_slotSewing; }
    int getM_slotHanger() const { return m_slotHanger; }
    int getM_slotDressRoom() const { return m_slotDressRoom; }
    int getM_slotMannequin() const { return m_slotMannequin; }
    int getM_shopExtendLv() const { return m_shopExtendLv; }
    int getM_cityLevel() const { return m_cityLevel; }
    int getM_BGoundGold() const { return m_BGoundGold; }
    int getM_BGoundExp() const { return m_BGoundExp; }
    int getm_nDPGameLevel() const { return m_nDPGameLevel; }

    // Session.
    int m_userID = 0;
    std::string m_originalUserID;
    bool m_bNeedOriginalUserID = true;
    std::string m_sesskey;
    std::vector<std::string> m_clientInfo = std::vector<std::string>(12, "0");  // the content server's, in file order
    std::array<int, 10> m_patchSettings{};  // what follows the version in the content server's patch version file
    std::string m_launchingServerInfo;      // from the platform server's service check
    bool m_bGameInit = false;               // the init reply has been applied
    bool m_bInitReplyDone = false;
    bool m_bFirstLoadPending = true;
    bool m_bUserDataLoaded = true;
    bool m_bBackToMenu = false;
    bool m_bBackFromBackground = false;
    bool m_bReplyErrorShown = false;
    int m_avatarType = 0;
    PROPERTY(std::string, LoginKey, {});
    PROPERTY(std::int64_t, _downlistCRC, 0);
    PROPERTY(bool, _LinkSocialPlatform, false);
    PROPERTY(bool, m_bTenSecCheck, false);

    // Clock and calendar.
    std::string m_serverDate = "0";  // YYMMDDhhmmss, as of the last reply that carried it
    std::string m_sYYMMDD = "0";
    std::int64_t m_serverTotalSec = 0;
    int m_pendingSecTicks = 0;  // seconds counted since the game scene last reset this
    bool m_bNewDay = false;
    int m_nDailyBonusCombo = 1;
    int m_nCDailyBonusCombo = 1;
    bool m_bDailyPopupWaiting = false;
    bool m_bDailyPopupWaiting2 = false;
    std::string m_strLastVisitDate;
    int m_BGoundGold = 0;  // earned while the app was in the background
    int m_BGoundExp = 0;
    int m_BGoundBonusGold = 0;
    int m_BGoundBonusExp = 0;

    // Balances and points.
    int m_socialHeart = 0;
    std::int64_t m_goldKey = 0;
    int m_BMP = 0;  // beauty-material points
    int m_BMPlimit = 0;
    int m_APlimit = 1;
    PlistTable m_isSaveActivityStack;
    int m_isSaveActivityStackLimit = 1;
    PROPERTY(bool, M_isAddExpFinish, true);
    PROPERTY(std::int64_t, M_lastAddAPtime, 0);  // 0 while nothing regenerates
    PROPERTY(std::int64_t, M_remainWing, 0);
    PROPERTY(std::int64_t, M_bpOrderTime, 0);
    PROPERTY(int, M_amount, 0);

    // The map on show.
    Place m_place = Place::Home;
    int m_shopSize = 18;  // side of the salon floor in tiles
    int m_mapExtendLevel = 1;
    int m_shopExtendLv = 1;
    int m_cityLevel = 0;
    int m_wallMode = 0;          // the player's wall display, a WallMode
    int m_wallPurchaseMark = 0;  // kWallTriedOn or 0; at the end of decoration, 0 means no room stays highlighted
    int m_slotSewing = 1, m_slotHanger = 1, m_slotDressRoom = 1, m_slotMannequin = 1;
    bool m_bTouchRelocate = false;
    bool m_bDraggingCat = false;
    int m_lastSoundEffectId = 0;
    std::array<int, 12> m_cleaningValues{};
    PROPERTY(int, M_createClientTime, 20);  // seconds between two customers
    PROPERTY(double, M_lastPlayerAddedTime, 0);
    PROPERTY(int, m_postboxObjID, 0);
    PROPERTY(int, _recycleObjID, -1);
    PROPERTY(int, _boxWarehouseObjID, -1);
    PROPERTY(bool, IsShowNoticeNPC, false);

    // Decoration.
    int m_decoPointTotal = 0;
    int m_decoShopCategory = 0;
    bool m_bDecoBuyBusy = false;
    bool m_bDecoItemSelected = false;
    PlistTable m_popPointRows;
    int m_popBonusCount = 0;        // the gold of the last popularity bonus
    bool m_bPopBonusReady = false;  // the bonus is full and may be claimed
    // Each reading of the bonus table adds one: a list of the bonus maximum per level, and one of the reward.
    std::vector<std::vector<std::vector<std::string>>> m_popBonusTables;

    // Clerks, babies and quests.
    std::vector<int> m_clerkList;  // the clerks created in the salon
    std::vector<std::vector<std::string>> m_clerkWorkList;
    int m_giftClerk = 0;
    int m_giftMentValue = 0;
    bool m_bGiftRefresh = false;
    bool m_bDressBuyPending = false;
    bool m_bBeautyOrderPending = false;
    int m_questOpenValue1 = 0;
    int m_questOpenValue2 = 0;
    PROPERTY(int, CatKey_ZGD, 0);
    PROPERTY(int, m_babySlotCount, 0);
    PROPERTY(int, m_BabyStampCount, -1);
    PROPERTY(int, m_BabyPostChecked, 0);
    PROPERTY(int, ADQuestType, 0);  // the quest that watching an advertisement completes
    PROPERTY(int, ADQuestNum, 0);
    PROPERTY(int, QuestADCount, 0);
    PROPERTY(int, RewardADCount, 0);

    // Friends.
    std::map<std::string, PlistRow> m_myFriends;  // by member number
    std::string m_selectedMemberNo;               // the friend chosen last in the friend-add window
    std::uint64_t m_inviteTarget = 0;             // the messenger friend invited last, by platform id
    std::vector<std::vector<std::string>> m_kakaoFriends;
    PlistTable m_orderListR;  // orders received from friends
    PlistTable m_orderListO;  // orders placed with them
    PlistTable m_inboxList;
    std::string m_visitMemberNo;  // the owner of the shop on show
    int m_visitFriendId = 0;
    bool m_bVisitFriend = false;  // a visit is requested
    int m_visitState = 0;         // its loading gauge
    bool m_bFriendInitOk = false;
    int m_visitShopValue = 0;
    int m_FriendLevel = 1;
    int m_FriendPopularity = 0;
    int m_friendShopDecoLevel = 0;
    int m_careCount = 0;
    int m_careListValue = 0;
    int m_quizReward = 0;
    int m_collectId = 0;
    PROPERTY(int, AlbaCount, 0);  // part-time offers left
    PROPERTY(int, FriendGameID, 0);
    PROPERTY(int, IsRequestList, 0);
    PROPERTY(int, friendinvitationcnt, 30);
    PROPERTY(bool, CollectRequest, false);
    PROPERTY(bool, RequestFB, false);
    PROPERTY(bool, _bCanGetPhotoReward, false);

    // Shops, offers and events.
    int m_selectGold = 0;  // the gold pack chosen, from 1; 0 for none
    bool m_bMagicBoxReady = false;
    int m_magicBoxValue = 0;
    std::int64_t m_goldKeyTime = 0;  // these two are as the gold-key replies left them
    int m_goldKeyDropCount = 0;
    int m_eventNoticeNum = 0;  // the notice waiting to be shown; 0 for none
    int m_eventRewardCode = 0;
    std::string m_strEventPromotionUrl;
    PROPERTY(bool, _StateFirstBuy, false);
    PROPERTY(bool, m_isAbleToGradual, false);
    PROPERTY(int, m_firstpayStep, 0);
    PROPERTY(int, m_iMonthlyRemain, 0);  // days left on the monthly card
    PROPERTY(bool, m_bMonthlyCashReceived, false);
    PROPERTY(bool, m_bSelectMonthlyCash, false);
    PROPERTY(bool, IsShowCashback, false);
    PROPERTY(int, PurchasedAmount, 0);
    PROPERTY(std::string, M_getFreeItemString, {});
    PROPERTY(int, M_FitemCode, 0);

    // Mini-games.
    int m_nDPGameLevel = 1;
    int m_nDPGameExp = 0;
    PROPERTY(int, _myRecycleGameCount, 0);  // plays today
    PROPERTY(int, _myBoxStackGameCount, 0);
    PROPERTY(int, _myRecycleStackCount, 0);  // plays saved up
    PROPERTY(int, _myBoxGameStackCount, 0);
    PROPERTY(std::string, _strLastPlaydTime, "0");
    PROPERTY(int, _miniGameRewardStack, 0);

    // The last step of the first-purchase offer; beyond it the offer is over.
    static constexpr int kLastFirstPayStep = 3;

private:
    struct RecentRooms {
        int home = 1;
        int office = 1;
        int visited = 1;
    };

    bool isAtMaxLevel() const;
    void gainLevel(int expSpent);
    void regenerateAP();
    void fillAP();
    int RecentRooms::*roomOnShow() const;

    bool m_hasUserID = false;
    std::int64_t m_gold = 0;
    int m_cash = 0;
    int m_level = 1;
    int m_exp = 0;
    int m_workLevel = 1;
    int m_workExp = 0;
    int m_AP = 100;
    std::int64_t m_lastAPSaveTime = 0;
    float m_Popularity = 5;
    RecentRooms m_recentOpenRoom;
    std::array<std::array<int, kChallengeCounterCount>, kChallengeSetCount> m_challengeCounts{};
    std::array<std::vector<int>, kChallengeSetCount> m_rewardedChallenges;

    bool m_bGameTimerStarted = false;
    std::int64_t m_secSinceSync = 0;
    float m_tickAccum = 0;
    int m_carePopTime = 0;
    int m_communePopTime = 0;
    int m_mentElapsed = 0;
    int m_mentInterval = 30;
    bool m_bMentTimer = true;
};
