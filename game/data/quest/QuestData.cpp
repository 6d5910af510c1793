/*
 * Judges a quest from its own stored flags, conditions and reward ranges.
 */
#include "game/data/quest/QuestData.h"

void QuestData::clearProgress() {
    readFlag = completedFlag = 0;
    for (QuestCondition& each : conditions) each.progress = 0;
}

bool QuestData::isComplete() const {
    const auto& [first, second] = conditions;
    if (!first.exists() || !first.done) return false;
    if (second.exists()) return second.done;
    // Only the kinds -1 and -2 mean that there is no second condition; another negative kind keeps
    // the quest incomplete.
    return second.kind == QUEST_KIND::None || second.kind == QUEST_KIND::NoneAlternative;
}

bool QuestData::isGivenOnMap() const { return place == Place::Home || place == Place::Salon; }

bool QuestData::waitsOnMap() const { return !isRead() && isGivenOnMap(); }

int QuestData::rewardForLevel(int playerLevel) const {
    for (const QuestLevelReward& range : levelRewards) {
        // A range from 5 to 10 covers levels 6 to 10, so neighbouring ranges can share a bound.
        if (playerLevel > range.aboveLevel && playerLevel <= range.upToLevel) return range.amount;
    }
    return 0;
}
