/*
 * Works out what a task would pay from the levels of the clerk and the furniture, with the
 * furniture's percentage on top.
 */
#include "game/screens/quest/TaskReward.h"

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/TaskManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"

int expectedTaskReward(const TaskData& task, const InvenNpcInfo* clerk) {
    const FurnitureFunc* piece = CFurnitureMng::sharedMng()->getTaskFurniture(task.furniture_kind, true);
    const InvenFurnitureInfo* owned =
        piece ? FurnitureInven::getInstance()->getByNo_Key(piece->getKeyForDB()) : nullptr;
    // A missing clerk or piece counts as level 1.
    const int reward =
        TaskManager::getInstance()->getFinalReward(&task, clerk ? clerk->level : 1, owned ? owned->level : 1, clerk);
    if (!owned || task.furniture_eff <= 0) return reward;
    // The bonus loses its fraction and cannot lower the reward: 50 with 15 percent gives 50 + 7,
    // and a negative percentage counts as 0.
    return reward +
           reward * std::max(FurnituresManager::getInstance()->getDifferentEffectRewardValue(owned->id), 0) / 100;
}
