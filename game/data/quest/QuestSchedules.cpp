/*
 * Loads the tables that order the quest lines and describe the challenges, and finds single rows
 * in them. Each manager reads its rows in its constructor, through a column list that ties a
 * column name to a field. The extra, event and daily managers share one record type, one reader
 * and the lookups by level and line. The story and challenge managers have records of their own.
 */
#include "game/data/quest/QuestSchedules.h"

#include "engine/Log.h"
#include "game/data/Columns.h"

const Columns<EpQuestInfo> kEpisodeColumns{
    {"quest", &EpQuestInfo::quest},
    {"count", &EpQuestInfo::count},
};

const Columns<ScheduledQuestInfo> kScheduleColumns{
    {"lev", &ScheduledQuestInfo::lev},         {"line", &ScheduledQuestInfo::line},
    {"count", &ScheduledQuestInfo::count},     {"period", &ScheduledQuestInfo::period},
    {"enddate", &ScheduledQuestInfo::enddate}, {"dayofweek", &ScheduledQuestInfo::dayofweek},
};

const Columns<ChallengeQuestData> kChallengeColumns{
    {"Number", &ChallengeQuestData::Number},         {"Kind", &ChallengeQuestData::Kind},
    {"Count", &ChallengeQuestData::Count},           {"Icon_Img", &ChallengeQuestData::Icon_Img},
    {"Quest_Text", &ChallengeQuestData::Quest_Text}, {"Reward_Kind", &ChallengeQuestData::Reward_Kind},
    {"Reward", &ChallengeQuestData::Reward},
};

static std::vector<ScheduledQuestInfo> readSchedule(Table table) {
    std::vector<ScheduledQuestInfo> rows = readRecords(table, kScheduleColumns);
    for (const ScheduledQuestInfo& row : rows) {
        // The rows of extra quests carry no period, so it is left out of their log line.
        if (table == Table::ExtQuest)
            engine::logLine("Extra Quest: level:%d line:%d count:%d", row.lev, row.line, row.count);
        else
            engine::logLine("Extra Quest: level:%d line:%d count:%d period:%d", row.lev, row.line, row.count,
                            row.period);
    }
    return rows;
}

EpQuestInfoManger::EpQuestInfoManger() : Catalogue(readRecords(Table::EpQuest, kEpisodeColumns)) {
    for (const EpQuestInfo& row : m_records) engine::logLine("Episode Quest: level:%d  count:%d", row.quest, row.count);
}

// Level and line must both match, since one level can hold several lines.
const ScheduledQuestInfo* QuestSchedule::getItemByLevel(int lev, int line) const {
    return findIf([&](const ScheduledQuestInfo& row) { return row.lev == lev && row.line == line; });
}

const ScheduledQuestInfo* QuestSchedule::getItemByLevelNext(int lev, int line) const {
    const List later = listIf([&](const ScheduledQuestInfo& row) { return row.lev == lev && row.line > line; });
    return later.empty() ? nullptr : std::ranges::min(later, {}, &ScheduledQuestInfo::line);
}

ExtQuestInfoManger::ExtQuestInfoManger() : QuestSchedule(readSchedule(Table::ExtQuest)) {}

EventQuestInfoManger::EventQuestInfoManger() : QuestSchedule(readSchedule(Table::EventQuest)) {}

DailyQuestInfoManger::DailyQuestInfoManger() : QuestSchedule(readSchedule(Table::DailyQuest)) {
    // The position counts every row, including those that name their day: the first row gets 1 and
    // the seventh 7. This is done while the table is being built, so getItemByDayOfWeek can
    // compare the field directly.
    for (int i = 0; i < count(); ++i)
        if (m_records[i].dayofweek < 0) m_records[i].dayofweek = i + 1;
}

const DailyQuestInfo* DailyQuestInfoManger::getItemByDayOfWeek(int lev, int dayofweek) const {
    return findIf([&](const DailyQuestInfo& row) { return row.lev == lev && row.dayofweek == dayofweek; });
}

// Both tables have the same columns but stay separate, so a Number is looked up among the
// challenges or among the weekly tasks, never in both.
ChallengeQuestDataManager::ChallengeQuestDataManager()
    : m_challenges(readRecords(Table::ChallengeQuest, kChallengeColumns)),
      m_weekly(readRecords(Table::WeeklyQuest, kChallengeColumns)) {}

const ChallengeQuestData* ChallengeQuestDataManager::CgetItemByIndex(int number) const {
    return m_challenges.findBy(&ChallengeQuestData::Number, number);
}

const ChallengeQuestData* ChallengeQuestDataManager::WgetItemByIndex(int number) const {
    return m_weekly.findBy(&ChallengeQuestData::Number, number);
}
