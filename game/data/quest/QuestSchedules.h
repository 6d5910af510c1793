// The tables that say which quest comes next in each quest line, and what the achievements are.
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct EpQuestInfo {
    int quest = -1;  // the story type
    int count = -1;
};

// How many quests each story type has ("epquest.plist").
class EpQuestInfoManger : public Catalogue<EpQuestInfoManger, EpQuestInfo> {
public:
    EpQuestInfoManger();

    const EpQuestInfo* getItemByQuestType(int type) const { return findBy(&EpQuestInfo::quest, type); }
    int getQuestMax(int type) const { return fieldOr(getItemByQuestType(type), &EpQuestInfo::count, -1); }
};

// One line of quests in a schedule. The extra quests use only the first three fields.
struct ScheduledQuestInfo {
    int lev = -1;  // a player level, or one of the two marks below
    int line = -1;
    int count = -1;
    int period = -1;  // 0: no quest is on offer
    std::string enddate;
    int dayofweek = -1;  // 1 Sunday to 7 Saturday
};

using ExtQuestInfo = ScheduledQuestInfo;
using EventQuestInfo = ScheduledQuestInfo;
using DailyQuestInfo = ScheduledQuestInfo;

constexpr int kEventScheduleLevel = 4242;
constexpr int kDailyScheduleLevel = 5353;

class QuestSchedule : public RecordTable<ScheduledQuestInfo> {
public:
    using RecordTable::RecordTable;

    const ScheduledQuestInfo* getItemByLevel(int lev, int line) const;
    // The lowest line of that level above the given one.
    const ScheduledQuestInfo* getItemByLevelNext(int lev, int line) const;
};

// "exquest.plist"
struct ExtQuestInfoManger : QuestSchedule, Singleton<ExtQuestInfoManger> {
    ExtQuestInfoManger();
};

// "evequest.plist"
struct EventQuestInfoManger : QuestSchedule, Singleton<EventQuestInfoManger> {
    EventQuestInfoManger();
};

// "dailyquest.plist"; a row that names no day is for the day of its position.
struct DailyQuestInfoManger : QuestSchedule, Singleton<DailyQuestInfoManger> {
    DailyQuestInfoManger();

    const DailyQuestInfo* getItemByDayOfWeek(int lev, int dayofweek) const;
};

struct ChallengeQuestData {
    int Number = 0;
    int Kind = 0;   // what is counted
    int Count = 0;  // the target
    std::string Icon_Img;
    std::string Quest_Text;
    int Reward_Kind = 0;
    int Reward = 0;
};

// The challenges ("ChallengeQuest.plist") and the weekly tasks ("WeeklyQuest.plist"), looked up by their Number.
class ChallengeQuestDataManager : public Singleton<ChallengeQuestDataManager> {
public:
    ChallengeQuestDataManager();

    const ChallengeQuestData* CgetItemByIndex(int number) const;
    const ChallengeQuestData* WgetItemByIndex(int number) const;
    int CgetQuestCount() const { return m_challenges.count(); }
    int WgetQuestCount() const { return m_weekly.count(); }

private:
    RecordTable<ChallengeQuestData> m_challenges;
    RecordTable<ChallengeQuestData> m_weekly;
};
