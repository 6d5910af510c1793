// Loading the quest files and filling a slot's record from its row.
#include <type_traits>

#include "game/core/ZamUtility.h"
#include "game/data/quest/QuestBook.h"

namespace {

// The name becomes a path below the resource folder, so "tutorial" is read from
// Plist/tutorial.plist there. Callers test the returned pointer before they use the rows.
SharedTable readQuestTable(const std::string& name) {
    return ZamUtility::getListFromXml(format("%s/Plist/%s.plist", PATH_ANDROID_NOS_RESOURCE(), name));
}

// A key that the row lacks leaves the field as it is.
template <class Field>
void read(const PlistRow& row, const std::string& key, Field& field) {
    // The type of the field picks the conversion at compile time. A bool needs its own branch
    // ahead of the general one: only a leading 1 counts as true, while a plain cast would turn 2
    // into true as well. Numbers and enums share the last branch.
    const auto cell = row.find(key);
    if (cell == row.end()) return;
    if constexpr (std::is_same_v<Field, std::string>) {
        field = cell->second;
    } else if constexpr (std::is_same_v<Field, bool>) {
        field = leadingInt(cell->second) == 1;
    } else {
        field = static_cast<Field>(leadingLongLong(cell->second));
    }
}

// "10,100^20,200" pays 100 up to level 10, and 200 from there up to level 20.
std::vector<QuestLevelReward> parseLevelRewards(const std::string& text) {
    // Each part takes its lower bound from the part before it, so "10,100^20,200" gives {0, 10,
    // 100} and then {10, 20, 200}. The parts must therefore stand in rising order of level.
    std::vector<QuestLevelReward> ranges;
    int start = 0;
    for (const std::string& part : splitText(text, "^")) {
        std::vector<int> numbers = splitInts(part, ",");
        // Pads a short part with zeros and cuts off surplus numbers, so both indexes below exist.
        // A part "10" gets the amount 0 and is left out by the check.
        numbers.resize(2);
        const QuestLevelReward range{start, numbers[0], numbers[1]};
        if (range.aboveLevel >= 0 && range.upToLevel > 0 && range.amount > 0) {
            logLine("start:%d, end:%d, reward:%d", range.aboveLevel, range.upToLevel, range.amount);
            ranges.push_back(range);
        }
        // The bound moves on even when the part was left out: "10,0^20,200" gives only {10, 20,
        // 200}, and levels up to 10 get no range.
        start = range.upToLevel;
    }
    return ranges;
}

// The number is padded to two digits and stands inside the prefix, so condition 1 reads
// "story_quest01_title" and its siblings. Progress is not part of the row and stays untouched
// here.
void readCondition(const PlistRow& row, int number, QuestCondition& condition) {
    const std::string prefix = format("story_quest%02d", number);
    read(row, prefix + "_title", condition.title);
    read(row, prefix + "_subject", condition.subject);
    read(row, prefix + "_kind", condition.kind);
    read(row, prefix + "_target", condition.target);
    read(row, prefix + "_value", condition.count);
    read(row, prefix + "_cash", condition.gemPrice);
    read(row, prefix + "_link", condition.link);
}

// Unlike the keys of a condition, these carry the number at the end, as in
// "quest_condition_target01".
void readOpening(const PlistRow& row, int number, QuestOpening& opening) {
    read(row, format("quest_condition%02d", number), opening.kind);
    read(row, format("quest_condition_target%02d", number), opening.target);
    read(row, format("quest_condition_value%02d", number), opening.value);
}

void readTalkPage(const PlistRow& row, int number, QuestTalkPage& page) {
    read(row, format("npc_%02d", number), page.picture);
    read(row, format("npc_%02d_name", number), page.speaker);
    read(row, format("npc_ment_%02d", number), page.line);
}

// The keys of a numbered group count from 1.
template <class Items, class Reader>
void readEach(const PlistRow& row, Items& items, Reader reader) {
    // The size of the container decides how many numbers are asked for. Numbers that the row lacks
    // leave their items unchanged, because the readers go through read().
    int number = 0;
    for (auto& item : items) reader(row, ++number, item);
}

// The reader keeps the pointer and not a copy of the pattern, so the pattern must outlive it. The
// string literals passed in readQuest do.
auto numberedText(const char* pattern) {
    return [pattern](const PlistRow& row, int number, std::string& text) { read(row, format(pattern, number), text); };
}

// Nothing is cleared first: a record that is read again keeps its old value wherever the new row
// has no key.
void readQuest(const PlistRow& row, QuestData& quest) {
    read(row, "story_no", quest.storyNumber);
    read(row, "story_title", quest.title);
    read(row, "level", quest.level);
    read(row, "story_iconimg", quest.iconImage);
    read(row, "story_img", quest.image);
    read(row, "reward_type", quest.rewardType);
    read(row, "reward_value", quest.rewardValue);
    read(row, "level_sort", quest.levelSorted);
    read(row, "start_char", quest.startCharacter);
    read(row, "rwd_NPCname", quest.rewardNpcName);
    read(row, "rwd_NPC", quest.rewardNpc);
    read(row, "where", quest.place);
    read(row, "ep_title", quest.episodeTitle);
    read(row, "repeat_type", quest.repeatType);
    readEach(row, quest.conditions, readCondition);
    readEach(row, quest.openings, readOpening);
    readEach(row, quest.talk, readTalkPage);
    readEach(row, quest.rewardTalk, numberedText("rwd_ment%d"));
    readEach(row, quest.questTalk, numberedText("quest_ment_bef%d"));
    // The list of ranges is replaced as a whole when the key is there, even by an empty list.
    if (row.contains("sort_rwd")) quest.levelRewards = parseLevelRewards(row.at("sort_rwd"));
}

// The key is tested first, so a row without a story number matches no number at all.
bool isRowOf(const PlistRow& row, int number) {
    return row.contains("story_no") && ZamUtility::valueForKeyInt("story_no", row) == number;
}

// Where two rows carry the number, the later one is read over the earlier.
bool readQuestRows(const PlistTable& rows, int number, QuestData& quest) {
    bool found = false;
    // The loop runs on after a match, which is what lets a later row win. Fields that only the
    // earlier row has survive in the record, and quest.row ends as the zero-based position of the
    // last match.
    for (int position = 0; position < std::ssize(rows); ++position) {
        if (rows[position].contains("story_no")) {
            logLine("Finding -> story num : %d == %d", ZamUtility::valueForKeyInt("story_no", rows[position]), number);
        }
        if (!isRowOf(rows[position], number)) continue;
        logLine("Found OK! -> story num : %d == %d", number, number);
        quest.row = position;
        readQuest(rows[position], quest);
        found = true;
    }
    return found;
}

}  // namespace

// Replaces and frees an earlier record of the slot, so pointers obtained from get_cur_quest before
// this call must not be used afterwards.
void QuestBook::CreateQuestData(int slot) {
    if (quest_slot::isValid(slot)) slotData(slot).quest = std::make_unique<QuestData>();
}

// The rows are kept after the first successful read, and a failed read is tried again on the next
// call. On failure the slot stays in Choose. No record is filled here.
bool QuestBook::LoadTutorialFile(int slot) {
    slotData(slot).goTo(QuestState::Choose);
    if (!m_tutorialRows) m_tutorialRows = readQuestTable("tutorial");
    if (!m_tutorialRows) return false;
    slotData(slot).goTo(QuestState::Load);
    return true;
}

// Only story slots have a file named after the slot itself, such as "story_quest3" for slot 3. The
// other kinds need a code, line or day and come in through the functions below.
bool QuestBook::LoadQuestFile(int slot, int number) {
    if (quest_slot::isStory(slot)) return loadFile(slot, number, format("story_quest%d", slot));
    slotData(slot).goTo(QuestState::LoadFailed);
    return false;
}

bool QuestBook::LoadExtraQuestFile(int slot, int number, int code) {
    return loadFile(slot, number, format("story_quest%d", code));
}

bool QuestBook::LoadEventQuestFile(int slot, int number, int line) {
    return loadFile(slot, number, format("event_quest%d", line));
}

bool QuestBook::LoadDailyQuestFile(int slot, int number, int day) {
    return loadFile(slot, number, format("daily_quest%d", day));
}

bool QuestBook::loadFile(int slot, int number, const std::string& name) {
    // Failure is set first, so the early return below leaves the slot in the right state.
    slotData(slot).goTo(QuestState::LoadFailed);
    SharedTable& file = m_questFiles.at(slot - 1);
    // The table is kept per slot and not per name: name and number matter only while the entry is
    // empty. The number must lie from 1 to one below the limit, otherwise no file is opened.
    if (!file && number >= 1 && number < get_QUEST_MAX_PLUS_ONE_Count(slot - 1)) file = readQuestTable(name);
    if (!file) return false;
    slotData(slot).goTo(QuestState::FileLoaded);
    // Comes after the change to FileLoaded, because SetQuestData may retire the slot or move on to
    // the next step. The result true means that the table is there, not that the quest was found
    // in it.
    SetQuestData(slot);
    return true;
}

// Reads nothing, since the talk comes from the table that loadFile has already kept.
// SetQuestMentData picks it out.
bool QuestBook::LoadQuestMentFile(int slot, int /*number*/) {
    slotData(slot).goTo(QuestState::TalkLoaded);
    return true;
}

void QuestBook::SetQuestData(int slot) {
    QuestStateData& data = slotData(slot);
    const SharedTable& file = m_questFiles.at(slot - 1);
    // Needs both a record from CreateQuestData and a table from loadFile, and does nothing without
    // them.
    if (!data.quest || !file) return;
    QuestData& quest = *data.quest;

    if (!readQuestRows(*file, data.s_cur_quest_num, quest)) {
        logLine("in SetQuestData() quest_type : %d ERROR", slot);
        logLine("Not Found! -> story num : %d", data.s_cur_quest_num);
        return data.retire();
    }
    if (slot == quest_slot::kTutorial) quest.tutorialFlag = 1;
    // A fresh quest starts from zero and takes over the reward of its row. For a quest already
    // under way the row is read again, but its progress and applied reward stay. This has to
    // follow readQuestRows, which fills the storyNumber and reward copied here.
    if (data.fresh) {
        quest.slot = slot;
        if (quest_slot::isStory(slot)) quest.s_episode_num = 0;
        quest.questNumber = quest.storyNumber;
        quest.clearProgress();
        quest.appliedRewardType = quest.rewardType;
        quest.appliedRewardValue = quest.rewardValue;
        logLine("story num : %d s_episode_num: %d", quest.storyNumber, quest.s_episode_num);
    }
    // Marks the conditions whose kept progress already reaches the count, before completion is
    // asked for.
    ComputeQuest(slot);
    if (quest.isComplete()) Change_Quest_Now();
}

void QuestBook::SetQuestMentData(int slot) {
    QuestStateData& data = slotData(slot);
    const SharedTable& file = m_questFiles.at(slot - 1);
    if (!file) return;
    // Goes through all rows as readQuestRows does, so a later row with the same number overwrites
    // the earlier talk. Without a match the previous talk and its story_no stay.
    for (const PlistRow& row : *file) {
        if (!isRowOf(row, data.s_cur_quest_num)) continue;
        data.talk.story_no = data.s_cur_quest_num;
        logLine("story_no ment: %d", data.talk.story_no);
        readEach(row, data.talk.pages, readTalkPage);
        read(row, "quest_ment_bef", data.talk.before);
        read(row, "quest_ment_aft", data.talk.after);
    }
}

// The former content of the vector is replaced, not extended.
void QuestBook::parseStringToMtrl(std::vector<int>& numbers, const std::string& text) {
    numbers = splitInts(text, ",");
}
