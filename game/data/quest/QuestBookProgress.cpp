// How reported game events advance the conditions of live quests.
#include <algorithm>

#include "game/core/Saturating.h"
#include "game/data/ClassLock.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"

namespace {

// A deferred report of more than this is sent at once all the same.
constexpr int kLargestDeferredAmount = 1000;

// Deferred gains are also kept in the stored settings, so that they count even when the app is closed before they
// reach the server.
struct DeferredKind {
    QUEST_KIND kind;
    const char* settingKey;
};
// Change_Quest_Value and sendDeferredProgress both work from this table. A stored gain is replayed
// as the value with an amount of 1, so a kind listed here must carry its gain in the value.
constexpr DeferredKind kDeferredKinds[] = {{QUEST_KIND::EarnGold, "SAVE_QUEST_GOLD"},
                                           {QUEST_KIND::EarnExp, "SAVE_QUEST_EXP"}};

// Progress stops at the count: 8 of 10 plus 5 gives 10. A condition already there returns false,
// so it causes no further update.
bool advance(QuestCondition& condition, int amount) {
    if (condition.reachedCount()) return false;
    condition.progress = std::min(condition.progress + amount, condition.count);
    return true;
}

bool isAtTopLevel(int npcId) {
    const InvenNpcInfo* clerk = NpcInven::getInstance()->getInvenNpcInfoFromId(npcId);
    return clerk && clerk->level >= clerk->data->level_exp;
}

// A clerk who can gain no more levels must not hold a quest up.
bool cannotLevelUp(const QuestCondition& condition) {
    if (condition.kind != QUEST_KIND::LevelUpClerk || condition.reachedCount()) return false;
    // A target below 1 stands for no particular clerk, so the condition is stuck only when all of
    // them are at the top level.
    return condition.target < 1 ? NpcInven::getInstance()->isAllNpcMaxLevel() : isAtTopLevel(condition.target);
}

bool ownsFurnitureOfKind(int kind) {
    const auto owned = FurnitureInven::getInstance()->getList(LIST_FURN_KIND::Functional, false);
    return std::ranges::any_of(owned, [kind](const InvenFurnitureInfo* piece) {
        return piece->data && static_cast<int>(piece->data->Kind) == kind;
    });
}

}  // namespace

// Index is the slot minus 1 and condition counts from 0, whereas QuestData::condition counts from
// 1. The target is compared first, so a report for another target changes nothing.
bool QuestBook::set_Change_Quest_Value(int index, int condition, int value, int amount) {
    QuestCondition& subject = m_quest_state.at(index).quest->conditions.at(condition);
    return (subject.target == kAnyQuestTarget || subject.target == value) && advance(subject, amount);
}

bool QuestBook::set_Change_Quest_Value_Up(int index, int condition, int value, int amount) {
    QuestCondition& subject = m_quest_state.at(index).quest->conditions.at(condition);
    // The value has to reach the target, and then the amount is added: with target 5, a report of
    // 7 counts and one of 4 does not.
    return value >= subject.target && advance(subject, amount);
}

bool QuestBook::set_Change_Quest_Value_Space(int index, int condition, int value, int amount) {
    QuestCondition& subject = m_quest_state.at(index).quest->conditions.at(condition);
    // The values add up over several reports. With target 1000, a report of 600 only raises the
    // sum, and a further 500 makes it 1100 and advances the condition. The result is true either
    // way, because the new sum has to be sent as well.
    subject.sum = saturatingAdd(subject.sum, value);
    if (subject.sum >= subject.target) advance(subject, amount);
    return true;
}

bool QuestBook::applyReport(int slot, int condition, QUEST_KIND kind, int value, int amount) {
    if (get_cur_quest(slot)->conditions.at(condition).kind != kind) return false;
    if (isSummed(kind)) return set_Change_Quest_Value_Space(slot - 1, condition, value, amount);
    if (isThreshold(kind)) return set_Change_Quest_Value_Up(slot - 1, condition, value, amount);
    return set_Change_Quest_Value(slot - 1, condition, value, amount);
}

// Adds to m_changedSlots without clearing it, which sendDeferredProgress uses to gather several
// kinds. The result therefore speaks for the whole set and not just for this report.
bool QuestBook::collectReport(QUEST_KIND kind, int value, int amount) {
    for (int slot : quest_slot::all()) {
        if (!slotData(slot).takesProgress() || !get_cur_quest(slot)->isRead()) continue;
        for (int condition = 0; condition < QuestData::kConditionCount; ++condition) {
            if (applyReport(slot, condition, kind, value, amount)) m_changedSlots.insert(slot);
        }
    }
    return !m_changedSlots.empty();
}

void QuestBook::Change_Quest_Value(QUEST_KIND kind, int value, int amount, bool defer) {
    const ClassLock<QuestBook> lock;
    const auto* deferred = std::ranges::find(kDeferredKinds, kind, &DeferredKind::kind);
    if (deferred != std::end(kDeferredKinds)) {
        // The stored total outlives the app, while m_deferredThisRun holds the part already
        // applied to the conditions in memory. Both grow together, and a report that is not
        // deferred sets both to zero.
        settings().setInt(deferred->settingKey,
                          defer ? saturatingAdd(settings().getInt(deferred->settingKey), value) : 0);
        m_deferredThisRun[kind] = defer ? saturatingAdd(m_deferredThisRun[kind], value) : 0;
    }

    m_changedSlots.clear();
    if (!collectReport(kind, value, amount)) return;
    // A deferred amount of 1000 still waits, and 1001 is sent at once.
    if (!defer || amount > kLargestDeferredAmount) return request_quest_update_multi();

    for (int slot : m_changedSlots) {
        m_deferredSlots.insert(slot);
        // Hiding resets the dial state, so the dial shown next reflects the new progress. A quest
        // that is now complete stays without its dial here.
        HideMenuQuestDial(slot);
        if (!IsQuestOK(slot)) ShowMenuQuestDial(slot);
    }
}

void QuestBook::sendDeferredProgress() {
    const ClassLock<QuestBook> lock;
    if (!m_started) return;
    m_changedSlots = std::exchange(m_deferredSlots, {});
    // A slot may have stopped taking progress since its report was deferred.
    std::erase_if(m_changedSlots, [this](int slot) { return !slotData(slot).takesProgress(); });
    for (const auto& [kind, settingKey] : kDeferredKinds) {
        // Gains of this run already reached the conditions when they were reported, so only the
        // rest is replayed. With 500 stored and 200 from this run, 300 are added. Without the
        // subtraction the 200 would count twice.
        const int fromEarlierRun = settings().getInt(settingKey) - std::exchange(m_deferredThisRun[kind], 0);
        settings().setInt(settingKey, 0);
        if (fromEarlierRun > 0) collectReport(kind, fromEarlierRun, 1);
    }
    if (!m_changedSlots.empty()) request_quest_update_multi();
}

// Stops at the first condition that advances, so one call changes one quest and sends one request.
// Targets are matched exactly here, whatever the kind.
void QuestBook::Change_Quest_Value_M(QUEST_KIND kind, int value, int amount) {
    const ClassLock<QuestBook> lock;
    if (kind == QUEST_KIND::CloseTaskScreen) return;
    for (int slot : quest_slot::all()) {
        QuestData* quest = get_cur_quest(slot);
        if (!slotData(slot).takesProgress() || !quest->isRead()) continue;
        for (int condition = 0; condition < QuestData::kConditionCount; ++condition) {
            if (quest->conditions[condition].kind != kind) continue;
            if (!set_Change_Quest_Value(slot - 1, condition, value, amount)) continue;
            quest->gemsPaid = 0;
            // The slot enters its waiting state before the request goes out.
            waitForServer(slot, QuestState::Check);
            return request_quest_update(slot);
        }
    }
}

// Only sets the mark and does not take it back when progress is below the count.
void QuestBook::ComputeQuest(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return;
    for (QuestCondition& condition : quest->conditions) {
        if (condition.reachedCount()) condition.done = true;
    }
}

// Fills up at most one stuck condition per call and asks the server to confirm it. The result
// tells whether such a request was made.
bool QuestBook::ReComputeQuest(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return false;
    ComputeQuest(slot);
    const auto stuck = std::ranges::find_if(quest->conditions, cannotLevelUp);
    if (stuck == quest->conditions.end()) return false;
    stuck->progress = stuck->count;
    waitForServer(slot, QuestState::Check);
    request_quest_update(slot);
    return true;
}

void QuestBook::Check_Already_Complete(QUEST_KIND kind) {
    for (QuestStateData& data : m_quest_state) {
        if (!data.takesProgress()) continue;
        Check_Already_Complete_CQV(kind, data.quest.get(), 1);
        Check_Already_Complete_CQV(kind, data.quest.get(), 2);
    }
}

void QuestBook::Check_Already_Complete_CQV(QUEST_KIND kind, QuestData* quest, int which) {
    // Looks at the first condition only if it is asked for and has this kind, and otherwise at the
    // second.
    const QuestCondition& condition = quest->condition(which == 1 && quest->condition(1).kind == kind ? 1 : 2);
    // A condition open to any target names no piece or clerk that could be looked up, so it is
    // left to later reports.
    if (condition.kind != kind || condition.target == kAnyQuestTarget || condition.done) return;
    const bool met = (kind == QUEST_KIND::BuyFurniture && ownsFurnitureOfKind(condition.target)) ||
                     (kind == QUEST_KIND::LevelUpClerk && isAtTopLevel(condition.target));
    if (!met) return;
    // Must come before the report, because collectReport passes over unread quests.
    quest->readFlag = 1;
    // Reporting the full count fills the condition in one step. The report goes through all live
    // quests, so others with the same kind and target advance too.
    Change_Quest_Value(kind, condition.target, condition.count, false);
}
