// Which quest line an empty slot gets, and when an extra quest may show.
#include <algorithm>
#include <limits>
#include <tuple>

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/data/staff/NpcInven.h"

using namespace quest_slot;
using namespace quest_episode;

namespace {

// Chooses the quest line that a slot gets and installs it. A row from the level table or a
// schedule becomes a Line whose episode number packs two values into one, and switchLine writes
// that Line into the slot, or marks the slot retired when there is none. make_next_quest does this
// for empty slots, the Find_Next functions for one given slot. get_Last_Extra_Quest_level unpacks
// the numbers that nextExtraLine packs, so both must use the same factor.
const ScheduledQuestInfo* todaysRow() {
    return DailyQuestInfoManger::getInstance()->getItemByDayOfWeek(kDailyScheduleLevel, ZamGameData::get_DayOfWeek());
}

const ScheduledQuestInfo* eventRow(int slot) {
    return EventQuestInfoManger::getInstance()->getItemByLevel(kEventScheduleLevel, slot - kLastExtra);
}

constexpr int kHomeStoryTarget = 1, kCompanyStoryTarget = 2;
constexpr int kGoldTarget = 0, kHeartsTarget = 1;

// A target or kind that matches no case gives false and keeps the quest closed. A story must be
// past the value, while a currency may equal it: value 5 fails with m_questOpenValue1 at 5, but 5
// gold is enough.
bool holds(const QuestOpening& opening) {
    const ZamGameData& player = *ZamGameData::sharedData();
    const auto [kind, target, value] = opening;
    switch (kind) {
        case QuestOpening::Kind::Always: return true;
        case QuestOpening::Kind::OwnsClerk: return NpcInven::getInstance()->getInvenNpcID(target);
        case QuestOpening::Kind::OwnsFurniture:
            // Tested before the cast, because a larger value would change when narrowed to int.
            return value <= std::numeric_limits<int>::max() &&
                   FurnitureInven::getInstance()->checkOpenQuest(target, static_cast<int>(value));
        case QuestOpening::Kind::StoryPassed:
            return (target == kHomeStoryTarget && value < player.m_questOpenValue1) ||
                   (target == kCompanyStoryTarget && value < player.m_questOpenValue2);
        case QuestOpening::Kind::HoldsCurrency:
            return (target == kGoldTarget && player.getM_gold() >= value) ||
                   (target == kHeartsTarget && player.m_socialHeart >= value);
    }
    return false;
}

}  // namespace

std::optional<QuestBook::Line> QuestBook::nextExtraLine(const char* logFormat) const {
    const int level = ZamGameData::sharedData()->getM_level();
    const auto* row = ExtQuestInfoManger::getInstance()->getItemByLevelNext(level, get_Last_Extra_Quest_level(level));
    if (!row) return std::nullopt;
    logLine(logFormat, row->lev, row->line, row->count);
    return Line{StoryType::Extra, row->lev * kExtraFactor + row->line, row->count};
}

std::optional<QuestBook::Line> QuestBook::scheduledLine(StoryType type, const ScheduledQuestInfo* row) {
    if (!row) return std::nullopt;
    const bool daily = type == StoryType::Daily;
    logLine(daily ? "New Daily Quest: level:%d line:%d count:%d period:%d"
                  : "New Event Quest: level:%d line:%d count:%d period:%d",
            row->lev, row->line, row->count, row->period);
    if (row->period == 0) return std::nullopt;
    const int episode = daily ? row->line * kDailyFactor + row->dayofweek : row->line * kEventFactor + row->period;
    if (daily) logLine("s_episode_num:%d", episode);
    return Line{type, episode, row->count};
}

// Without a line, the slot's quest and state stay as they are and just the retired flag is set;
// the result tells the caller which happened.
bool QuestBook::switchLine(int slot, const std::optional<Line>& line) {
    QuestStateData& data = slotData(slot);
    data.retired = !line;
    if (!line) return false;
    data.quest ? ResetQuest(slot, 1) : CreateQuest(slot, 1);
    data.quest->slot = slot;
    data.quest->s_episode_num = line->episode;
    data.storyType = line->type;
    data.s_cur_quest_num = 1;
    data.live = data.completionSeen = false;
    data.goTo(QuestState::Load);
    // Slots count from 1, but the maximum counts and quest files count from 0.
    set_QUEST_MAX_Count(slot - 1, line->length);
    m_questFiles.at(slot - 1).reset();
    return true;
}

// Creates at most one quest: the two stories first, then the extra quests, the daily quest and the event quest.
void QuestBook::make_next_quest() {
    if (get_live_quest_count() >= kCount || !isQuestDataReceived()) return;
    if (tutorialQuestNumber() >= 1 && tutorialQuestNumber() <= tutorial::kLastQuest) return;

    const auto isEmpty = [this](int slot) { return slotData(slot).state == QuestState::Empty; };
    const auto isUnused = [&](int slot) { return isEmpty(slot) && !get_cur_quest(slot); };
    for (int slot : {kHomeStory, kCompanyStory}) {
        if (isEmpty(slot) && switchLine(slot, Line{StoryType::Story, 0, get_QUEST_MAX_Count(slot - 1)})) return;
    }
    for (int slot = kFirstExtra; m_extraQuestsAllowed && slot <= kLastExtra; ++slot) {
        // An empty slot that still has a quest record gets no line, so it is retired and the loop
        // goes on.
        if (isEmpty(slot) &&
            switchLine(slot,
                       isUnused(slot) ? nextExtraLine("New Extra Quest: level:%d line:%d count:%d") : std::nullopt))
            return;
    }
    // A daily or event row of period 0 retires its slot and ends the pass, but leaves the extra slots open.
    for (const auto& [slot, type, row] : {std::tuple{kDaily, StoryType::Daily, &todaysRow},
                                          std::tuple{kEvent, StoryType::Event, +[] { return eventRow(kEvent); }}}) {
        if (!isEmpty(slot)) continue;
        if (get_cur_quest(slot)) {
            slotData(slot).retired = true;
            continue;
        }
        if (const ScheduledQuestInfo* offered = row()) return (void)switchLine(slot, scheduledLine(type, offered));
        slotData(slot).retired = true;
    }
    // Reached when neither schedule offered a row; the extra slots are passed over while this is
    // false.
    m_extraQuestsAllowed = false;
}

// Gives 0 if no extra slot has a quest of this level. With a factor of 100, episodes 702 and 705
// give 5 for level 7.
int QuestBook::get_Last_Extra_Quest_level(int level) const {
    int lastLine = 0;
    for (int slot = kFirstExtra; slot <= kLastExtra; ++slot) {
        const QuestData* quest = get_cur_quest(slot);
        if (quest && quest->s_episode_num / kExtraFactor == level) {
            lastLine = std::max(lastLine, quest->s_episode_num % kExtraFactor);
        }
    }
    return lastLine;
}

// The next line is found before switchLine overwrites the slot, so the line just finished still
// counts as the last one.
bool QuestBook::Find_Next_ExtraQuest(int slot) {
    return switchLine(slot, nextExtraLine("Extra Quest: level:%d line:%d count:%d"));
}

bool QuestBook::Find_Next_EventQuest(int slot) {
    return switchLine(slot, scheduledLine(StoryType::Event, eventRow(slot)));
}

bool QuestBook::Find_Next_DailyQuest(int slot) {
    return switchLine(slot, scheduledLine(StoryType::Daily, todaysRow()));
}

// index counts from 0. A quest without openings is open, a slot without a quest is not.
bool QuestBook::checkOpenQuest(int index) const {
    const QuestData* quest = get_cur_quest(index + 1);
    return quest && std::ranges::all_of(quest->openings, holds);
}
