/*
 * Applies changes to the player's balances, experience, popularity and challenge counters, and
 * passes their effects on to the quests, the level-up manager and the labels on screen. The record
 * is made by the first sharedData call, which also loads the stored challenge counts, and is held
 * until removesharedData. Experience runs from addEXP through requiredExp to gainLevel, while work
 * experience only raises a flag once the grade is full. Popularity and the task bonus rest on the
 * points of the scene's decoration object, so without a scene they are worked out from 0 points.
 */
#include "game/data/player/ZamGameData.h"

#include <algorithm>
#include <cmath>

#include "game/core/Saturating.h"
#include "game/core/ZamUtility.h"
#include "game/data/Account.h"
#include "game/data/level/LevelExpManager.h"
#include "game/data/level/LevelUpManager.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/WorkPointDataManager.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/net/ZamSendData.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

namespace {

constexpr int kLastWorkLevel = 14;

// The holder is allocated once and never deleted, so program exit does not destroy the record;
// only a reset lets go of it.
Ref<ZamGameData>& sharedRecord() {
    static auto* const record = new Ref<ZamGameData>;
    return *record;
}

// Builds a settings key such as C_CLEANCOUNT or W_FRIENDVISITCOUNT. The names must stay in the
// order of ChallengeCounter, and renaming one leaves the counts stored under the old key unread.
std::string challengeKey(ChallengeSet set, ChallengeCounter counter) {
    constexpr std::array<const char*, kChallengeCounterCount> kNames{
        "CLEANCOUNT", "FRIENDVISITCOUNT", "RECYCLECOMPLETECOUNT", "BOXSTACKCOMPLETECOUNT", "MYSTERYBOXOPENCOUNT"};
    return std::string(set == ChallengeSet::Challenge ? "C_" : "W_") + kNames[static_cast<int>(counter)];
}

void refreshLabel(void (GameSceneUI::*label)()) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && scene->getGameUI()) (scene->getGameUI()->*label)();
}

void refreshLabelInPlay(void (GameSceneUI::*label)()) {
    if (isPlayState(ZamUtility::getGamePopupState())) refreshLabel(label);
}

int decoPoints() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && scene->getDecoPop() ? scene->getDecoPop()->getCurrentPopPoint() : 0;
}

// How much of the level's decoration points the room has, from 0 to 1.
float decoShare() {
    const int most = DecoPop::getPopPointMax();
    // Points above the maximum still count as 1, and a maximum of 0 gives 0 instead of a division
    // by zero.
    return most > 0 ? static_cast<float>(std::min(decoPoints(), most)) / static_cast<float>(most) : 0;
}

}  // namespace

ZamGameData* ZamGameData::sharedData() {
    Ref<ZamGameData>& record = sharedRecord();
    if (!record) {
        record = makeRef<ZamGameData>();
        record->init();
    }
    return record;
}

void ZamGameData::removesharedData() {
    forgetAccount();
    sharedRecord().reset();
}

bool ZamGameData::init() {
    // The loop indexes are cast to the enums, so the enumerators must run from 0 without gaps.
    for (int set = 0; set < kChallengeSetCount; ++set)
        for (int counter = 0; counter < kChallengeCounterCount; ++counter)
            m_challengeCounts[set][counter] =
                settings().getInt(challengeKey(ChallengeSet(set), ChallengeCounter(counter)));
    return true;
}

void ZamGameData::setM_userID(const std::string& text) {
    // A separate flag marks the id as set, so even a first id of 0 is kept.
    if (!std::exchange(m_hasUserID, true)) m_userID = leadingInt(text);
}

void ZamGameData::setSesskey(const std::string& key) {
    // An empty key does not count as the first one; the next call can still set it.
    if (m_sesskey.empty()) m_sesskey = key;
}

void ZamGameData::addGold(std::int64_t amount, bool fromServer) {
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::EarnGold, static_cast<int>(amount), 1, !fromServer);
    m_gold = saturatingAdd(m_gold, amount);
}

void ZamGameData::reduceGold(std::int64_t amount) {
    // Spending 50 out of 30 leaves 0, not -20.
    m_gold = std::max<std::int64_t>(0, saturatingSubtract(m_gold, amount));
}

void ZamGameData::reduceCash(int amount) { m_cash = std::max(0, saturatingSubtract(m_cash, amount)); }

void ZamGameData::reduceSocialHeart(int amount) {
    m_socialHeart = std::max(0, saturatingSubtract(m_socialHeart, amount));
}

void ZamGameData::addGoldKey(std::int64_t amount) {
    m_goldKey = std::max<std::int64_t>(0, saturatingAdd(m_goldKey, amount));
}

// The position in the price list, counted from 1, becomes the pack number: 40 gems is the third
// price and gives 3. A price outside the list gives 0.
void ZamGameData::setM_selectGold(int gems) {
    constexpr std::array kPackPrices{10, 20, 40, 80, 150, 280};
    const auto pack = std::ranges::find(kPackPrices, gems);
    m_selectGold = pack == kPackPrices.end() ? 0 : 1 + static_cast<int>(pack - kPackPrices.begin());
}

bool ZamGameData::isAtMaxLevel() const { return m_level >= ZamRuleData::sharedData()->max_level; }

int ZamGameData::requiredExp(int level) {
    const int listed = fieldOr(LevelExpManager::getInstance()->getItemByLevel(level), &LevelExpData::expMAX, -1);
    // A listed value of 0 is accepted; only a negative one, like the -1 fallback, leads to the
    // built-in list.
    return listed >= 0 ? listed : getExpList(level);
}

void ZamGameData::setEXP(int exp) {
    // The check uses the level held now, so when both values are replaced, the level has to be set
    // first.
    if (!isAtMaxLevel()) m_exp = exp;
}

void ZamGameData::addEXP(int amount, bool fromServer) {
    if (isAtMaxLevel()) return;
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::EarnExp, amount, 1, !fromServer);
    m_exp = saturatingAdd(m_exp, amount);
    // A single check, not a loop: with 90 points, 100 required and 250 added, the level rises once
    // and 240 points stay, even if that would pay for the next level too. The next addEXP call
    // tests them again.
    if (const int required = requiredExp(m_level); m_exp >= required) gainLevel(required);
    refreshLabelInPlay(&GameSceneUI::LabelTTFWithExp);
    setM_isAddExpFinish(true);
}

void ZamGameData::gainLevel(int expSpent) {
    refreshLabel(&GameSceneUI::LabelTTFWithExp);
    m_exp -= expSpent;
    refreshLabel(&GameSceneUI::LabelTTFWithExp);
    ++m_level;
    refreshLabel(&GameSceneUI::LabelTTFWithLevel);
    LevelUpManager::getInstance()->setM_bLevelUp(true);
    refreshLabelInPlay(&GameSceneUI::LabelTTFWithCash);
    // The regeneration start time is left as it was; the next addAP call finds the points full and
    // clears it when the limit is above 1.
    m_AP = m_APlimit;
}

int ZamGameData::getM_BMPlimit() const {
    return m_BMPlimit > 0 ? m_BMPlimit : ZamRuleData::sharedData()->beauty_material_limit;
}

void ZamGameData::LevelUp() {
    ZamSendData::callConfirmLevelUp();
    m_AP = m_APlimit;
}

void ZamGameData::addWorkEXP(int amount, bool) {
    const WorkPointData* grade = WorkPointDataManager::getInstance()->getItemById(m_workLevel);
    if (!grade) return;
    // At the last grade the experience is pinned to the grade's full value, so the bar stays full
    // and no further level-up is flagged.
    if (grade->work_id >= kLastWorkLevel) {
        m_workExp = grade->work_point;
        return;
    }
    m_workExp = saturatingAdd(m_workExp, amount);
    refreshLabel(&GameSceneUI::LabelTTFWithWorkExp);
    // Neither the level nor the experience changes here; the points stay above the threshold until
    // setWorkLevel and setWorkEXP bring new values.
    if (m_workExp >= grade->work_point) LevelUpManager::getInstance()->setM_bWorkLevelUp(true);
}

int ZamGameData::getMaxPopularity() const { return decoPoints(); }

void ZamGameData::setPopularity(int popularity) {
    m_Popularity = static_cast<float>(std::min<unsigned>(popularity, decoPoints()));
}

void ZamGameData::addPopularity(int delta) {
    const float changed = m_Popularity + static_cast<float>(delta);
    const auto most = static_cast<float>(decoPoints());
    // A loss stops at 0 and a gain stops at the decoration points: with 50 points, 48 plus 5
    // becomes 50. Popularity already above the cap, as after removing decoration, is not pulled
    // down by a gain but stays as it is.
    if (delta < 1)
        m_Popularity = std::max(0.f, changed);
    else if (m_Popularity < most)
        m_Popularity = std::min(changed, most);
    setM_createClientTime(getTimeForNewGuest());
}

std::string ZamGameData::getDecoPopPointLevelMent() const {
    constexpr std::array kShares{0.26f, 0.51f, 0.76f, 1.f};
    constexpr std::array kRatings{"裝潢：這是蝦米", "裝潢：差強人意", "裝潢：勉強可以", "裝潢：還不錯喔！",
                                  "裝潢：太棒了！"};
    // Finds the first share greater than the room's, so a share equal to a bound belongs to the
    // next rating: 0.26 gives the second, and only a full 1 gives the fifth. There must be one
    // more rating than shares.
    return kRatings[std::ranges::upper_bound(kShares, decoShare()) - kShares.begin()];
}

int ZamGameData::getTaskBonusByDecoPopPoint() const {
    constexpr float kFullBonus = 40;
    // Rounded down: a share of 0.33 gives 13.2 and so 13 percent.
    return static_cast<int>(std::floor(decoShare() * kFullBonus));
}

int ZamGameData::getGuestNumberPerHour() {
    constexpr int kGuestsPerHour = 10;
    return kGuestsPerHour;
}

int ZamGameData::getGuestMaxNumberPerHour() {
    constexpr int kSecondsPerHour = 3600;
    const int interval = getTimeForNewGuest();
    return interval != 0 ? kSecondsPerHour / interval : 0;
}

// Returns which member to use rather than its value, so the getter and the setter always agree on
// the room. Visiting takes precedence over m_place, which keeps a friend's room from overwriting
// the player's own.
int ZamGameData::RecentRooms::*ZamGameData::roomOnShow() const {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && scene->isVisiting()) return &RecentRooms::visited;
    return m_place == Place::Home ? &RecentRooms::home : &RecentRooms::office;
}

int ZamGameData::getM_recentOpenRoom() const { return m_recentOpenRoom.*roomOnShow(); }

int ZamGameData::getM_recentOpenRoom(Place place) const {
    return place == Place::Home ? m_recentOpenRoom.home : m_recentOpenRoom.office;
}

void ZamGameData::setM_recentOpenRoom(int room) { m_recentOpenRoom.*roomOnShow() = room; }

void ZamGameData::countChallenge(ChallengeCounter counter) {
    for (ChallengeSet set : {ChallengeSet::Challenge, ChallengeSet::Weekly})
        setChallengeCount(set, counter, challengeCount(set, counter) + 1);
}

int ZamGameData::challengeCount(ChallengeSet set, ChallengeCounter counter) const {
    return m_challengeCounts[static_cast<int>(set)][static_cast<int>(counter)];
}

// Memory and settings are written together, because init restores the counts from the settings
// alone.
void ZamGameData::setChallengeCount(ChallengeSet set, ChallengeCounter counter, int count) {
    m_challengeCounts[static_cast<int>(set)][static_cast<int>(counter)] = count;
    settings().setInt(challengeKey(set, counter), count);
}

int ZamGameData::getMsgTodayKakaoFriends() const {
    constexpr std::size_t kLastMessageDay = 1;
    constexpr std::size_t kWasSent = 2;
    return static_cast<int>(std::ranges::count_if(m_kakaoFriends, [&](const std::vector<std::string>& entry) {
        // The size test comes first since it guards both indexes. The day is compared as text, so
        // it must have the same form as m_sYYMMDD.
        return entry.size() > kWasSent && leadingInt(entry[kWasSent]) == 1 && entry[kLastMessageDay] == m_sYYMMDD;
    }));
}

void ZamGameData::tryServerAccumSync() { ZamSendDataUser::callSaveActivityNew(0, 0, 0, true, true); }
