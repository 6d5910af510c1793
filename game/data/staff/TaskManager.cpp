/*
 * Picks the tasks a clerk may be offered, orders them for display and works out what they pay.
 * Each query filters the catalogue against the current player level, place, furniture and babies,
 * so a result holds only for the moment of the call. Baby-care tasks pass extra checks on growth
 * step, and their type encodes that step. Most lists then go through a stable sort with one of the
 * comparison functions at the end, which put null entries last.
 */
#include "game/data/staff/TaskManager.h"

#include <cmath>
#include <tuple>

#include "game/data/Columns.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/WorkPointDataManager.h"
#include "game/furniture/CFurnitureMng.h"

namespace {

const Columns<TaskData> kColumns{
    {"task_num", &TaskData::task_num},
    {"name", &TaskData::name},
    {"NPC", &TaskData::NPC},
    {"NPClevel", &TaskData::NPClevel},
    {"funiture_change", &TaskData::funiture_change},
    {"furniture_kind", &TaskData::furniture_kind},
    {"furniture_level", &TaskData::furniture_level},
    {"time", &TaskData::time},
    {"where", &TaskData::where},
    {"reward_gold", &TaskData::reward_gold},
    {"reward_xp", &TaskData::reward_xp},
    {"ani", &TaskData::ani},
    {"help", &TaskData::help},
    {"help_ready", &TaskData::help_ready},
    {"helpsuccess", &TaskData::helpsuccess},
    {"helpfail", &TaskData::helpfail},
    {"help1_ment1", &TaskData::help1_ment1},
    {"help1_ment2", &TaskData::help1_ment2},
    {"helpsuccess1_ment1", &TaskData::helpsuccess1_ment1},
    {"helpsuccess1_ment2", &TaskData::helpsuccess1_ment2},
    {"sound", &TaskData::sound},
    {"icon", &TaskData::icon},
    {"open_level", &TaskData::open_level},
    {"level", &TaskData::level},
    {"task_type", &TaskData::task_type},
    {"npcs", &TaskData::npcs},
    {"furniture_eff", &TaskData::furniture_eff},
    {"sortnum", &TaskData::sortnum},
    {"Tier", &TaskData::Tier},
};

// Growth steps. With the offset of 2 in TaskData, they belong to task types 3, 4 and 5.
constexpr int kNewborn = 1, kCrawler = 2, kToddler = 3;

// Tasks that are not shown to their own clerk until the player has their furniture: first and last number.
constexpr std::pair<int, int> kHiddenTasks[] = {
    {10596, 10604}, {10614, 10619}, {10626, 10628}, {10632, 10634}, {10638, 10640}};

int playerLevel() { return ZamGameData::sharedData()->getM_level(); }

// A missing level, -1, is never reached.
bool isReached(int level) { return level >= 0 && level <= playerLevel(); }

bool hasBabyAt(int step) { return std::ranges::count(BabyManager::getInstance()->getGrowthStep(), step) > 0; }

bool namesClerk(const TaskData& task, int npcId) { return std::ranges::count(task.npcs, npcId) > 0; }

// Missing furniture counts as ready, so a task can be offered before the player has its furniture.
// Hiding some of those tasks is left to isHideTask.
bool isReady(TaskFurnitureState state) {
    return state != TaskFurnitureState::Busy && state != TaskFurnitureState::BabyBoxBlocked;
}

float fraction(int percent) { return static_cast<float>(percent) / 100; }

// Compares the fields in the order given, larger values first, and later fields only break ties.
// Equal tasks give false both ways and null never goes first, as a sort's ordering requires.
template <class... Fields>
bool ranksHigher(const TaskData* a, const TaskData* b, Fields TaskData::*... fields) {
    return a && (!b || std::tie(a->*fields...) > std::tie(b->*fields...));
}

// Takes the list by value, so the caller's copy keeps its order. Tasks that compare equal stay in
// the order they came in.
TaskManager::List sorted(TaskManager::List tasks, bool (*goesFirst)(const TaskData*, const TaskData*)) {
    std::ranges::stable_sort(tasks, goesFirst);
    return tasks;
}

}  // namespace

TaskManager::TaskManager() : Catalogue(readRecords(Table::Task, kColumns)) {}

void TaskManager::parseStringToAni(TaskData::Animations& out, const std::string& text) { parseField(text, out); }

bool TaskManager::isBabyTask(const TaskData* task) const {
    return task->growthStep() >= kNewborn && task->growthStep() <= kToddler;
}

bool TaskManager::isAvailableTask(const TaskData* task) const { return isReached(task->open_level); }

bool TaskManager::isCurrentGrowthStep(const TaskData* task) const { return hasBabyAt(task->growthStep()); }

// Both ends of a range are included, so 10596 and 10604 are hidden while 10605 is not. Any state
// other than Missing shows the task.
bool TaskManager::isHideTask(int /*npc*/, int taskNumber, TaskFurnitureState state) const {
    const auto covers = [taskNumber](auto range) { return taskNumber >= range.first && taskNumber <= range.second; };
    return state == TaskFurnitureState::Missing && std::ranges::any_of(kHiddenTasks, covers);
}

bool TaskManager::isNeedSpChange(FurnitureKind kind) const {
    return findIf([kind](const TaskData& task) { return task.furniture_kind == kind && task.funiture_change == 1; });
}

// An ordinary task listed for any clerk skips the hiding rule, which applies only when the clerk
// is named. A baby task is the reverse: it needs a named clerk, a reached level, a baby at exactly
// its growth step, and furniture for that step.
bool TaskManager::isOffered(const TaskData& task, int entry, TaskFurnitureState state) const {
    const bool named = entry != TaskData::kAnyClerk;
    if (!isBabyTask(&task)) return !named || !isHideTask(task.NPC, task.task_num, state);
    return named && isAvailableTask(&task) && isCurrentGrowthStep(&task) &&
           CFurnitureMng::sharedMng()->getBabyFurnitureForAI(task.growthStep());
}

// Sorts the tasks of the player's current place into three groups and joins them at the end. A
// task can reach a group only through an entry for this clerk or for any clerk.
TaskManager::List TaskManager::getCurrentNpcTask_ver2(int npcId) const {
    List offered, waiting, nextLevel;
    for (const TaskData* task : listBy(&TaskData::where, ZamGameData::sharedData()->m_place)) {
        const TaskFurnitureState state = CFurnitureMng::sharedMng()->getTaskFurKind(task->furniture_kind, task->Tier);
        for (int entry : task->npcs) {
            if (entry != TaskData::kAnyClerk && entry != npcId) continue;
            if (task->open_level > playerLevel()) {
                // At player level 12, a task opening at 13 is shown as a preview and one opening
                // at 14 is left out. The level test comes before the furniture test, so a locked
                // task is never listed as waiting.
                if (task->open_level == playerLevel() + 1) nextLevel.push_back(task);
            } else if (!isReady(state)) {
                // A baby task with blocked furniture is dropped, not shown as waiting.
                if (!isBabyTask(task)) waiting.push_back(task);
            } else if (isOffered(*task, entry, state)) {
                offered.push_back(task);
            }
        }
    }
    // Each group is sorted by itself, so a high sortnum cannot lift a waiting task above an
    // offered one. The next level's tasks keep their catalogue order.
    List tasks = sorted(offered, SortByLevelRevers);
    std::ranges::copy(sorted(waiting, SortByLevelRevers), std::back_inserter(tasks));
    std::ranges::copy(nextLevel, std::back_inserter(tasks));
    return tasks;
}

// Here the clerk must be named; an entry for any clerk is not enough. Both furniture_level and
// open_level are compared with the player's level, and a missing value fails.
bool TaskManager::mayCareForBaby(const TaskData& task, int npcId) const {
    return namesClerk(task, npcId) && isReached(task.furniture_level) && isBabyTask(&task) && isAvailableTask(&task);
}

TaskManager::List TaskManager::getCommonBabyCareTask(int npcId) const {
    const TaskData* chosen = pickRandom(listIf([&](const TaskData& task) {
        if (!mayCareForBaby(task, npcId)) return false;
        if (task.growthStep() == kNewborn) return hasBabyAt(kNewborn);
        // Tasks of the crawler step also serve toddlers, so this never picks a task of the toddler
        // step itself.
        return task.growthStep() == kCrawler && (hasBabyAt(kCrawler) || hasBabyAt(kToddler));
    }));
    return chosen ? List{chosen} : List{};
}

bool TaskManager::npcGotCurrentBabyTask(int npcId) const {
    return findIf([&](const TaskData& task) { return mayCareForBaby(task, npcId) && isCurrentGrowthStep(&task); });
}

// Compares categories, so tasks of clerks 21 and 23 both match category 2. The single-task search
// below wants the exact clerk id.
TaskManager::List TaskManager::getTaskDataForDecoshopDP(eNPC_CATEGORY category, FurnitureKind kind) const {
    return listIf(
        [=](const TaskData& task) { return task.furniture_kind == kind && clerkCategoryOf(task.NPC) == category; });
}

const TaskData* TaskManager::getTaskDataForDecoshopDP_One(int npc, FurnitureKind kind) const {
    return findIf([=](const TaskData& task) { return task.NPC == npc && task.furniture_kind == kind; });
}

// Adds the clerk, furniture and decoration bonuses to 1, multiplies by the base pay and rounds
// down, then applies the graded clerk's rate and the buff, and cuts off the fraction again. With
// bonuses of 25, 25 and 0 percent, a base of 101 gives floor(151.5) = 151. A reward rate of 50 and
// a buff of 25 then give 151 * 1.75 = 264.25, paid as 264.
int TaskManager::getFinalReward(const TaskData* task, int clerkLevel, int furnitureLevel,
                                const InvenNpcInfo* clerk) const {
    if (!task) return 0;
    const ZamGameData& player = *ZamGameData::sharedData();
    const NpcInven& clerks = *NpcInven::getInstance();

    // A graded form works at the level of its family's first form, and adds a rate of its own.
    float rewardRate = 0;
    if (clerk && clerk->data && clerk->data->grade != 0) {
        // For clerk 23 this looks up 21. If that form is not owned, the level passed in is kept.
        if (const InvenNpcInfo* first = clerks.getInvenCatId(firstClerkFormOf(clerk->key))) clerkLevel = first->level;
        rewardRate = fraction(clerk->data->reward_rate);
    }
    // Levels below 1 are raised to 1, so the clerk bonus, which counts from level - 1, cannot turn
    // negative.
    const float bonuses = fraction(clerks.getBonusByLevel(std::max(clerkLevel, 1))) + 1 +
                          fraction(FurnitureInven::getBonusByLevel(std::max(furnitureLevel, 1))) +
                          fraction(player.getTaskBonusByDecoPopPoint());
    // The buff is read only while the player is in the Salon, and is 0 elsewhere.
    const int buffRate =
        player.m_place == Place::Salon ? WorkPointDataManager::getInstance()->getBuffRateByMyLevel(playerLevel()) : 0;
    // A task with any experience reward pays experience only, and its gold is ignored.
    const auto base = static_cast<float>(task->paysExp() ? task->reward_xp : task->reward_gold);
    return static_cast<int>(std::floor(bonuses * base) * (rewardRate + (1 + fraction(buffRate))));
}

// Ranks by gold per second: 300 gold in 60 seconds (5) beats 400 in 100 (4). Experience does not
// count. Tasks without a positive time are filtered out first, which keeps the division valid.
const TaskData* TaskManager::getTaskEfficient(int npc, int npcLevel) const {
    const List open = listIf([=](const TaskData& task) {
        return task.NPC == npc && task.NPClevel <= npcLevel && task.open_level <= playerLevel() && task.time > 0;
    });
    const auto goldPerSecond = [](const TaskData& task) { return static_cast<float>(task.reward_gold) / task.time; };
    return open.empty() ? nullptr : highestFirst(open, goldPerSecond).front();
}

// Covers every form in the clerk's category and keeps tasks the player has not unlocked yet,
// lowest opening level first.
TaskManager::List TaskManager::getCurNpcTaskList(int npcId) const {
    const auto suits = [&](const TaskData& task) {
        return clerkCategoryOf(task.NPC) == clerkCategoryOf(npcId) &&
               (!isBabyTask(&task) || isCurrentGrowthStep(&task));
    };
    return sorted(listIf(suits), sortBylevel);
}

// Narrows the list above to unlocked tasks and reverses its sense of order, with the highest
// sortnum first.
TaskManager::List TaskManager::getCurrentNpcTask(int npcId) const {
    List tasks = getCurNpcTaskList(npcId);
    std::erase_if(tasks, [this](const TaskData* task) { return !isAvailableTask(task); });
    return sorted(tasks, SortByLevelRevers);
}

TaskManager::List TaskManager::getSortListAll() const { return sorted(getList(), taskSortByQm); }

// Needs the exact clerk level, unlike getTaskEfficient, which also accepts tasks of lower levels.
TaskManager::List TaskManager::getSortList(int npc, int npcLevel) const {
    return sorted(listIf([=](const TaskData& task) { return task.NPC == npc && task.NPClevel == npcLevel; }), sortTask);
}

// The one plain ascending order here: lower opening levels go first. It cannot use ranksHigher,
// which puts larger values first.
bool TaskManager::sortBylevel(const TaskData* a, const TaskData* b) {
    return a && (!b || a->open_level < b->open_level);
}

bool TaskManager::sortTask(const TaskData* a, const TaskData* b) { return ranksHigher(a, b, &TaskData::rowIndex); }

bool TaskManager::taskSortByQm(const TaskData* a, const TaskData* b) {
    return ranksHigher(a, b, &TaskData::open_level, &TaskData::reward_gold, &TaskData::task_num);
}

// A higher sortnum wins, then a higher opening level, then a higher task number. For example,
// sortnum 3 at level 2 goes before sortnum 1 at level 9.
bool TaskManager::SortByLevelRevers(const TaskData* a, const TaskData* b) {
    return ranksHigher(a, b, &TaskData::sortnum, &TaskData::open_level, &TaskData::task_num);
}

bool TaskManager::SortByLevel(const TaskData* a, const TaskData* b) {
    return ranksHigher(a, b, &TaskData::open_level, &TaskData::task_num);
}

bool TaskManager::SortByLevelRevers2(const TaskData* a, const TaskData* b) {
    return ranksHigher(a, b, &TaskData::task_num, &TaskData::open_level, &TaskData::sortnum);
}

bool TaskManager::SortByRewardBigGold(const TaskData* a, const TaskData* b) {
    return ranksHigher(a, b, &TaskData::reward_gold);
}

bool TaskManager::SortByRewardBigExp(const TaskData* a, const TaskData* b) {
    return ranksHigher(a, b, &TaskData::reward_xp);
}

bool TaskManager::SortByAbailable(const TaskData* a, const TaskData* b) {
    return sortBylevel(a, b) || (a && a->furniture_kind == b->furniture_kind && a->task_num > b->task_num);
}
