/*
 * Turns replies into changes of the quest book, the player record and the open screens. At launch,
 * saved quests are first restored into their slots, then every slot is checked for expiry, renewal
 * or a reward already taken, and after that the book is started. Later updates answer a slot
 * through Response_OK or Response_Failed, so that it does not stay waiting. Single quest rewards,
 * the daily bonus and combo rewards share dropReward, which maps a reward type to its drop effect.
 * The helpers reach the quest book through book().
 */
#include "game/net/replies/ZamCallBackQuest.h"

#include <algorithm>

#include "game/character/effect/EffectManager.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/StateManager.h"
#include "game/screens/quest/PopupAchievement.h"
#include "game/screens/quest/PopupDailyQuestCount.h"
#include "game/screens/quest/PopupQuest.h"
#include "game/screens/shop/PopupFirstBuyEvent.h"

using namespace quest_slot;
using namespace quest_episode;

namespace {

// The enumerators index a saved row directly, so their order must stay the order of the row's
// values.
enum class SavedField { Slot, Episode, Number, Read, Progress1, Progress2, RewardType, Reward, Completed, Sum1, Sum2 };
// Positions in the echoed request, not in the server's data; they have to follow the order in
// which the update is sent.
enum class UpdateEcho { Slot = 0, Number = 2, Completed = 8, IsTutorial = 12 };
enum class RewardField { Kind, Amount };
enum class BatchField { Slot = 0, RewardKind = 3 };
enum class LoginField { Days, IsRewarded };
enum class ComboRewardField { Step, Kind, Amount };

constexpr int kDailyBonusGold = 1, kDailyBonusGems = 4;
constexpr int kComboGold = 1, kComboGems = 2, kComboHearts = 3;
// The combo count at index 0 followed by four step states, so the steps run from 1 to 4.
constexpr int kComboValues = 5;
// Saved days from 1 to this value can count as current; dailyRenewal treats others separately.
constexpr int kLastDayValue = 8;

QuestBook& book() { return *QuestBook::getInstance(); }

// The reward is booked when its drop reaches the counter.
void dropReward(QuestRewardType type, int amount) {
    Node* layer = ZamUtility::getGameLayer();
    if (!layer) return;
    EffectManager& effects = *EffectManager::sharedMng();
    // The tests exclude one another, so one call makes at most one drop, and a type outside these
    // five makes none.
    if (type == QuestRewardType::Gold) effects.addEffectActionGold(layer, amount, rewardOrigin(), {}, true);
    if (type == QuestRewardType::Exp) effects.addEffectActionExp(layer, amount, rewardOrigin(), {}, true);
    if (type == QuestRewardType::Gems) effects.addEffectActionCash(layer, amount, rewardOrigin(), {});
    if (type == QuestRewardType::Hearts) effects.addEffectActionHeart(layer, amount, rewardOrigin(), {});
    if (type == QuestRewardType::WorkExp) effects.addEffectActionWorkExp(layer, amount, rewardOrigin(), {}, true);
}

void showHud() {
    for (auto show : {&GameSceneUI::showTopUI, &GameSceneUI::showMainUI, &GameSceneUI::showQuestArrow}) redraw(show);
}

QuestData readSavedQuest(const ReplyValue& entry) {
    QuestData quest;
    quest.slot = entry[SavedField::Slot].asInt();
    quest.s_episode_num = entry[SavedField::Episode].asInt();
    quest.questNumber = entry[SavedField::Number].asInt();
    quest.readFlag = entry[SavedField::Read].asInt();
    quest.condition(1).progress = entry[SavedField::Progress1].asInt();
    quest.condition(2).progress = entry[SavedField::Progress2].asInt();
    quest.appliedRewardType = static_cast<QuestRewardType>(entry[SavedField::RewardType].asInt());
    quest.appliedRewardValue = entry[SavedField::Reward].asInt();
    // Any value other than 0 becomes 1, so 2 reads as completed just as 1 does.
    quest.completedFlag = entry[SavedField::Completed].asInt() != 0 ? 1 : 0;
    quest.condition(1).sum = entry[SavedField::Sum1].asInt();
    quest.condition(2).sum = entry[SavedField::Sum2].asInt();
    return quest;
}

// Compares the period saved with the quest to the schedule's. Saved 3 against 3 is Current, 3
// against 4 is Renew, and 5 against 4 is Expired, as is any saved period against 0.
QuestRenewal eventRenewal(int savedPeriod, int period) {
    // Tested before equality, so that 0 against 0 gives Expired and not Current.
    if (savedPeriod == 0) return period <= 0 ? QuestRenewal::Expired : QuestRenewal::Renew;
    if (savedPeriod == period) return QuestRenewal::Current;
    return period == 0 || savedPeriod > period ? QuestRenewal::Expired : QuestRenewal::Renew;
}

// Saved day 3 stays Current on day 3 and becomes Renew on day 4. Outside 1 to 8 the outcome
// shifts: a match gives Renew and a mismatch gives Expired, so saved 0 on day 2 expires.
QuestRenewal dailyRenewal(int savedDay, int today) {
    if (savedDay < 1 || savedDay > kLastDayValue)
        return savedDay == today ? QuestRenewal::Renew : QuestRenewal::Expired;
    return savedDay == today ? QuestRenewal::Current : QuestRenewal::Renew;
}

// Gives the slot the length of its line, and an event or daily quest its renewal mark.
void compareWithSchedule(QuestData& quest) {
    // For these slots the episode number packs two values, split by the slot's factor. If the
    // factor were 100, episode 305 would give 3 by division and 5 as the remainder.
    const int episode = quest.s_episode_num;
    const ScheduledQuestInfo* row = nullptr;
    if (isExtra(quest.slot)) {
        row = ExtQuestInfoManger::getInstance()->getItemByLevel(episode / kExtraFactor, episode % kExtraFactor);
    } else if (quest.slot == kEvent && episode >= kEventFactor) {
        // The quotient picks the event's row; the remainder is the saved period to compare with
        // it.
        row = EventQuestInfoManger::getInstance()->getItemByLevel(kEventScheduleLevel, episode / kEventFactor);
        if (row) quest.renewal = eventRenewal(episode % kEventFactor, row->period);
    } else if (quest.slot == kDaily && episode >= kDailyFactor) {
        // The row is looked up by today's weekday, not by the episode, whose remainder is the
        // saved day.
        row =
            DailyQuestInfoManger::getInstance()->getItemByDayOfWeek(kDailyScheduleLevel, ZamGameData::get_DayOfWeek());
        if (row) quest.renewal = dailyRenewal(episode % kDailyFactor, row->dayofweek);
    }
    // The counts are indexed one below the slot number. When no row is found, both the count and
    // the renewal mark stay as they were.
    if (row) book().set_QUEST_MAX_Count(quest.slot - 1, row->count);
}

// Takes the quest by value, so that the schedule's marks can be set on the copy before it goes
// into the book.
void restore(QuestData saved) {
    const int slot = saved.slot;
    ++ZamCallBackQuest::questCountAtLaunch;
    if (slot == kHomeStory) playerRecord().m_questOpenValue1 = saved.questNumber;
    if (slot == kCompanyStory) playerRecord().m_questOpenValue2 = saved.questNumber;
    // Has to come before the copy into the book, because moveOnIfOver later reads the renewal mark
    // from the book's record.
    compareWithSchedule(saved);

    // Creates the record that the next line writes through; get_cur_quest can be null for a slot
    // without one.
    book().CreateQuestData(slot);
    *book().get_cur_quest(slot) = saved;
    book().slotData(slot).s_cur_quest_num = saved.questNumber;
    // A rewarded quest loses its icon and is not set to Choose; moveOnIfOver then decides how the
    // slot goes on.
    if (saved.isRewardTaken()) {
        book().delete_quest_icon_slot(slot);
    } else {
        book().slotData(slot).goTo(QuestState::Choose);
    }
}

// The record is made at once, so that what starts before the quest book's first tick already sees the tutorial.
void beginTutorial() {
    book().CreateQuest(kTutorial, tutorial::kFurnishQuest);
    book().slotData(kTutorial).s_cur_quest_num = tutorial::kFurnishQuest;
    book().slotData(kTutorial).goTo(QuestState::Choose);
}

// Runs after the last tutorial quest has been rewarded. The HUD comes back even when there is no
// scene to clean.
void beginFreePlay() {
    showHud();
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    scene->startCleaning();
    scene->getCleaningController()->startCleaningModeAtGamePlaying();
}

// Answers a slot whose restored quest cannot simply go on. A renewal mark outranks a taken reward,
// so an expired quest is retired even if its reward was taken. A quest with neither stays
// untouched.
void moveOnIfOver(int slot) {
    const QuestData* quest = book().get_cur_quest(slot);
    if (!quest) return;
    if (quest->renewal == QuestRenewal::Expired) {
        book().Response_OK(slot, QuestAnswer::Retire);
    } else if (quest->renewal == QuestRenewal::Renew) {
        book().Response_OK(slot, slot == kEvent ? QuestAnswer::RenewEvent : QuestAnswer::RenewDaily);
    } else if (quest->isRewardTaken()) {
        // With a limit of 11, quest 11 lies beyond the line and retires the slot, while quest 10
        // is answered as Rewarded.
        const bool beyondLine = quest->questNumber >= book().get_QUEST_MAX_PLUS_ONE_Count(slot - 1);
        book().Response_OK(slot, beyondLine ? QuestAnswer::Retire : QuestAnswer::Rewarded);
    }
}

// The dial is hidden in either case and comes back just when showDial is true, both before the
// slot gets its answer.
void takeWithoutReward(int slot, bool showDial) {
    book().HideMenuQuestDial(slot);
    if (showDial) book().ShowMenuQuestDial(slot);
    book().Response_OK(slot, QuestAnswer::Taken);
}

// Decides whether a daily popup may open now: the game must be in its Play state, with no friend
// list, interior mode, relocation or tutorial in the way.
bool isUndisturbed(const GameScene& scene) {
    return scene.getGamePopupState() == GAME_POPUP_STATE::Play && !scene.getGameUI()->isFriendListShown() &&
           !scene.getM_isInteriorMode() && !scene.getM_isRelocateMode() && !book().IsTutorialQuest();
}

std::optional<ChallengeSet> challengeSetOf(const Reply& reply) {
    // The set comes from the echoed request. A number outside the range gives nullopt, so callers
    // do not use a set that does not exist.
    const int set = reply.echo()[0].asInt();
    return set >= 0 && set < kChallengeSetCount ? std::optional(static_cast<ChallengeSet>(set)) : std::nullopt;
}

}  // namespace

void ZamCallBackQuest::callBackQuestState(const Reply& reply) {
    if (!reply.succeeded()) return;
    std::vector<QuestData> saved = readAll(reply.data(), readSavedQuest);
    // Must come before restore, which uses the slot to address the book without checking it.
    std::erase_if(saved, [](const QuestData& quest) { return !isValid(quest.slot); });

    for (const QuestData& quest : saved) restore(quest);
    // A second pass over the slots, after the restore, since it reads the records and renewal
    // marks that restore has stored.
    for (int slot : all()) moveOnIfOver(slot);
    // Placed before StartQuest and the tutorial checks below, so that they already find the
    // tutorial's record.
    if (!book().isQuestDataReceived()) beginTutorial();
    // The game may have been closed between a reward and the level-up that it brought; the tutorial sees to its own.
    if (!book().IsTutorialQuest()) playerRecord().addEXP(0, false);
    book().StartQuest();
    book().setFastStart(true);
    book().Change_Quest_Now();
    showHud();
    // The map can be up, with its trash, before it is known that the tutorial runs.
    if (GameScene* scene = ZamUtility::getGameScenePtr(); scene && book().IsTutorialQuest()) scene->finishCleaning();
}

// An update ends in one of three ways: a reward is dropped and the slot moves on, the claim is
// taken back, or plain progress is accepted without a reward.
void ZamCallBackQuest::callBackGameQuestUpdate(const Reply& reply) {
    // Set before the first return, so a failed update or a slot without a quest marks the answer
    // as received too.
    book().setM_isCallbackReceivedQstUpdt(true);
    const ReplyValue& sent = reply.echo();
    const int slot = sent[UpdateEcho::Slot].asInt();
    if (!book().get_cur_quest(slot)) return;
    const bool claimedReward = sent[UpdateEcho::Completed].asInt() == 1;
    const bool isLastTutorialQuest =
        sent[UpdateEcho::Number].asInt() == tutorial::kLastQuest && sent[UpdateEcho::IsTutorial].asInt() == 1;
    // A negative kind means no reward. With kind -1, an update that claimed completion goes to
    // Response_Failed, while one that just sent progress goes to takeWithoutReward.
    const bool rewarded = reply.succeeded() && !reply.data().empty() && reply.data()[RewardField::Kind].asInt() >= 0;

    if (rewarded) {
        const auto type = static_cast<QuestRewardType>(reply.data()[RewardField::Kind].asInt());
        dropReward(type, reply.data()[RewardField::Amount].asInt());
        book().Response_OK(slot, QuestAnswer::Rewarded);
    } else if (!reply.succeeded() || claimedReward) {
        // The slot must not be left waiting for the server: the quest book takes back what the update claimed.
        return book().Response_Failed(slot);
    } else {
        takeWithoutReward(slot, !book().slotData(slot).fresh);
    }
    // Comes after the slot has had its Rewarded answer, and is skipped when the last tutorial
    // quest brought no reward.
    if (isLastTutorialQuest && rewarded) beginFreePlay();
}

// Strikes each answered slot off the pending batch and closes the rest as Taken. With 1, 2 and 5
// pending and rows for 1 and 5, slot 2 remains and is answered after the loop.
void ZamCallBackQuest::callBackGameQuestUpdateMulti(const Reply& reply) {
    std::set<int> unanswered = book().takePendingBatch();
    for (const ReplyValue& entry : reply.data()) {
        // A failed reply or a row too short to hold a reward kind ends the reading, and the slots
        // not yet struck off stay in unanswered.
        if (!reply.succeeded() || !entry.has(BatchField::RewardKind)) break;
        const int slot = entry[BatchField::Slot].asInt();
        unanswered.erase(slot);
        if (entry[BatchField::RewardKind].asInt() >= 0) {
            book().Response_OK(slot, QuestAnswer::Rewarded);
        } else {
            takeWithoutReward(slot, !book().IsQuestOK(slot));
        }
    }
    // Their progress stays in the records, and goes out with the next update.
    for (int slot : unanswered) book().Response_OK(slot, QuestAnswer::Taken);
    if (auto* window = ZamUtility::findScreen<PopupQuest>(GAME_POPUP_STATE::Quest)) window->resetQuestPopup();
}

void ZamCallBackQuest::callBackGameJoinDays(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!reply.succeeded() || !scene) return;
    const bool rewardedToday = reply.data()[LoginField::IsRewarded].asInt() == 1;
    ZamGameData& player = playerRecord();
    player.m_nDailyBonusCombo = reply.data()[LoginField::Days].asInt();
    // A player already rewarded today has no daily popup to see, so the daily step is closed and
    // the first-buy event gets its chance.
    if (rewardedToday) {
        StateManager::sharedManager()->workState().dailyStepDone = true;
        player.m_bNewDay = false;
        if (isUndisturbed(*scene)) PopupFirstBuyEvent::showIfDue();
        return;
    }
    // Written both ways: a popup that cannot open now is left waiting, and one that can open
    // clears an earlier wait.
    player.m_bDailyPopupWaiting = !isUndisturbed(*scene);
    if (!player.m_bDailyPopupWaiting) scene->onStartDailyPopup();
}

void ZamCallBackQuest::callBackMyDailyBonus(const Reply& reply) {
    // Set before the reply is checked, so a failed or empty claim also ends the daily step.
    StateManager::sharedManager()->workState().dailyStepDone = true;
    if (!reply.succeeded() || reply.data().empty()) return logLine("rewarddaily retCode: %d", reply.retCode());
    const int kind = reply.data()[RewardField::Kind].asInt();
    const int amount = reply.data()[RewardField::Amount].asInt();
    // The kinds are numbered per reply: gems are 4 here but 2 in the combo reward, so each handler
    // maps its own numbers to QuestRewardType.
    if (kind == kDailyBonusGold) dropReward(QuestRewardType::Gold, amount);
    if (kind == kDailyBonusGems) dropReward(QuestRewardType::Gems, amount);
}

void ZamCallBackQuest::callBackGetDailyQuestComboCount(const Reply& reply) {
    // All five values are needed; a shorter reply stores nothing and opens no popup.
    if (!reply.succeeded() || reply.data().size() < kComboValues) return;
    logLine("comboCount - %d", reply.data()[0].asInt());
    for (int step = 1; step < kComboValues; ++step) logLine("reward_state_%d - %d", step, reply.data()[step].asInt());
    // Index 0 carries the combo count through the same setter as the states of steps 1 to 4.
    for (int index = 0; index < kComboValues; ++index) {
        socialRecord().setDailyQuestRewardState(index, reply.data()[index].asInt());
    }
    PopupDailyQuestCount::open();
}

void ZamCallBackQuest::callBackGetDailyQuestComboReward(const Reply& reply) {
    if (!reply.succeeded() || reply.data().empty()) return;
    const int step = reply.data()[ComboRewardField::Step].asInt();
    const int kind = reply.data()[ComboRewardField::Kind].asInt();
    const int amount = reply.data()[ComboRewardField::Amount].asInt();
    if (auto* card = ZamUtility::findScreen<PopupDailyQuestCount>(GAME_POPUP_STATE::DailyCombo)) {
        card->showRewardPopup(kind, amount, step);
    }
    // Recorded whether or not the card is open, so the step counts as received even if the player
    // has left that screen.
    socialRecord().setDailyQuestRewardState(step, QmSocialUserData::kDailyQuestRewardReceived);
    if (kind == kComboGold) dropReward(QuestRewardType::Gold, amount);
    if (kind == kComboGems) dropReward(QuestRewardType::Gems, amount);
    if (kind == kComboHearts) dropReward(QuestRewardType::Hearts, amount);
}

void ZamCallBackQuest::callBackSaveChallenge(const Reply& reply) {
    const std::optional<ChallengeSet> set = challengeSetOf(reply);
    // A reply with too few counters is dropped whole, so the set's counts are not half updated.
    if (!reply.succeeded() || !set || reply.data().size() < kChallengeCounterCount) return;
    for (int counter = 0; counter < kChallengeCounterCount; ++counter) {
        playerRecord().setChallengeCount(*set, static_cast<ChallengeCounter>(counter), reply.data()[counter].asInt());
    }
}

void ZamCallBackQuest::callBackRewardedChallengeList(const Reply& reply) {
    const std::optional<ChallengeSet> set = challengeSetOf(reply);
    if (!reply.succeeded() || !set) return;
    for (const ReplyValue& number : reply.data()) playerRecord().rewardedChallenges(*set).push_back(number.asInt());
}

void ZamCallBackQuest::callBackRewardChallenge(const Reply& reply) {
    if (!reply.succeeded()) {
        const std::optional<ChallengeSet> set = challengeSetOf(reply);
        // A refused claim takes back the last number in the set's list, so the order of that list
        // matters. The check for an empty list is needed because pop_back requires an element.
        if (set && !playerRecord().rewardedChallenges(*set).empty()) playerRecord().rewardedChallenges(*set).pop_back();
    } else {
        refreshMoney(reply.state());
    }
    auto* popup = ZamUtility::findScreen<PopupAchievement>(GAME_POPUP_STATE::Achievements);
    // The popup hears of a refusal as well as a success.
    if (popup) popup->onClaimAnswered(reply.succeeded());
}

void ZamCallBackQuest::dailyBonusSorting(std::vector<const PlistRow*>& rows) { std::ranges::sort(rows); }
