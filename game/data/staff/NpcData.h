// One clerk, person or cat, of the clerk catalogue.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/RecordTypes.h"
#include "game/data/player/Place.h"

// The one clerk who is drawn with tanned skin.
inline constexpr int kTannedClerk = 361;

struct NpcData {
    int rowIndex = -1;
    int npc_id = kNoId;
    std::string npc_nm;
    eNPC_CATEGORY npc_category = -1;
    Place where = Place::Any;
    int SortNum = -1;
    int gain_tp = -1;      // how the clerk is obtained
    int limit_quest = -1;  // the quest and the player level that unlock the clerk
    int limit_level = -1;
    int buy_tp = -1;
    int buy_gold = -1;
    int buy_cash = -1;
    int buy_heart = -1;
    int sell = -1;
    int task_gold = -1;
    int task_xp = -1;
    eGENDER_TYPE sex = kEitherGender;
    MaterialIds mtrl = kNoMaterials;
    int level_exp = -1;
    int upgrade_bonus = -1;
    std::array<int, 9> cloth_kind = slotsOf<9>(kNoId);
    ClothIds cloth{};
    int grade = 0;
    int isNew = -1;
    std::string introduce_nm;
    std::string introduce_img;
    std::vector<std::string> introduce_desc;  // one text a line
    std::array<int, 5> growgold = slotsOf<5>(-1);
    std::array<int, 5> upgrade_limit = slotsOf<5>(-1);
    int reward_tp = -1;
    int reward = -1;
    int reward_rate = 0;
    int pop = -1;
};

// Reads the clerk table and gives it back to the store.
std::vector<NpcData> readNpcRecords();
