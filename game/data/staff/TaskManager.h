// The jobs that clerks do at furniture ("Task.plist"), who is offered which, and what they pay.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/data/player/Place.h"

struct InvenNpcInfo;

// What the map holds of the furniture that a task needs.
enum class TaskFurnitureState : int { Missing = 0, Busy = 1, Idle = 2, BabyBoxBlocked = 3, WorkPending = 4 };

struct TaskData {
    using Animations = std::array<int, 10>;
    static constexpr int kAnyClerk = 0;
    static constexpr int kGrowthStepOffset = 2;  // a baby-care task's type is the growth step plus this

    int rowIndex = -1;
    int task_num = -1;
    int task_type = 0;
    int NPC = -1;
    int NPClevel = -1;
    int funiture_change = -1;  // 1: the furniture changes its picture while the task runs
    FurnitureKind furniture_kind = FurnitureKind::None;
    int Tier = 1;
    int furniture_level = -1;  // the player level that a baby-care task needs
    int time = -1;             // seconds
    Place where = Place::Any;
    Animations ani = slotsOf<10>(-1);
    int help_ready = -1;
    int help = -1;
    int helpfail = -1;
    int helpsuccess = -1;
    std::string help1_ment1;
    std::string help1_ment2;
    std::string helpsuccess1_ment1;
    std::string helpsuccess1_ment2;
    int icon = -1;
    int open_level = -1;
    int level = -1;
    std::string name;
    int reward_gold = -1;
    int reward_xp = -1;
    int sound = -1;
    int sortnum = -1;
    int furniture_eff = 0;
    std::vector<int> npcs;

    int growthStep() const { return task_type - kGrowthStepOffset; }
    bool paysExp() const { return reward_xp > 0; }
};

class TaskManager : public Catalogue<TaskManager, TaskData> {
public:
    TaskManager();

    const TaskData* getTask(int taskNumber) const { return findBy(&TaskData::task_num, taskNumber); }
    // What the task panel lists: tasks on offer, those whose furniture is busy, then those of the next level.
    List getCurrentNpcTask_ver2(int npcId) const;
    // At most one baby-care task, picked at random, that the clerk may take unasked.
    List getCommonBabyCareTask(int npcId) const;
    bool npcGotCurrentBabyTask(int npcId) const;
    bool isBabyTask(const TaskData* task) const;
    bool isAvailableTask(const TaskData* task) const;
    bool isCurrentGrowthStep(const TaskData* task) const;
    bool isHideTask(int npc, int taskNumber, TaskFurnitureState state) const;
    bool isNeedSpChange(FurnitureKind kind) const;
    List getTaskDataForDecoshopDP(eNPC_CATEGORY category, FurnitureKind kind) const;
    const TaskData* getTaskDataForDecoshopDP_One(int npc, FurnitureKind kind) const;
    // The gold or experience of a task with every bonus applied. The clerk may be null.
    int getFinalReward(const TaskData* task, int clerkLevel, int furnitureLevel, const InvenNpcInfo* clerk) const;

    const TaskData* getTaskEfficient(int npc, int npcLevel) const;
    List getCurrentNpcTask(int npcId) const;
    List getCurNpcTaskList(int npcId) const;
    List getSortListAll() const;
    List getSortList(int npc, int npcLevel) const;
    static void parseStringToAni(TaskData::Animations& out, const std::string& text);

    // Whether the first task goes before the second.
    static bool sortBylevel(const TaskData* a, const TaskData* b);
    static bool sortTask(const TaskData* a, const TaskData* b);
    static bool taskSortByQm(const TaskData* a, const TaskData* b);
    static bool SortByLevelRevers(const TaskData* a, const TaskData* b);
    static bool SortByLevel(const TaskData* a, const TaskData* b);
    static bool SortByLevelRevers2(const TaskData* a, const TaskData* b);
    static bool SortByRewardBigGold(const TaskData* a, const TaskData* b);
    static bool SortByRewardBigExp(const TaskData* a, const TaskData* b);
    static bool SortByAbailable(const TaskData* a, const TaskData* b);

private:
    bool isOffered(const TaskData& task, int entry, TaskFurnitureState state) const;
    bool mayCareForBaby(const TaskData& task, int npcId) const;
};
