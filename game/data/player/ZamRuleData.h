// The game's tuning values ("gameData.plist"). Each field is named after its key.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Property.h"
#include "game/data/RecordTypes.h"

// The keys "<kind>_min_delay" and so on, and "cloth_<kind>", of one kind of intruder.
struct IntruderRules {
    int min_delay = 0;  // range of the delay before it comes
    int max_delay = 0;
    int rate = 0;
    int point = 0;  // way points walked
    int stop_time = 0;
    int gold = 0;
    int exp = 0;
    int mtrl_rate = 0;
    std::string reward_rate;
    int max_touch = 0;  // touches that chase it away
    ClothIds cloth{};
};

class ZamRuleData {
public:
    static ZamRuleData* sharedData();
    static void removesharedData();

    // Back to the defaults.
    void init() { *this = {}; }
    // Reads the table over the current values; later rows override earlier ones key by key.
    void initData();

    // The chance in percent of a waiting bubble at a shop-class step, counted from 1; 100 for a step not listed.
    int getM_waiting_level(int step) const;

    using NewMaterials = std::array<int, 12>;
    static void parseStringToMtrl(NewMaterials& out, const std::string& text);

    // Delays of the character behaviours in milliseconds, and a factor, that no table changes.
    static constexpr std::array<std::int64_t, 7> kFixedTimings{500, 2000, 5000, 2000, 3000, 5000, 10000};
    static constexpr float kFixedFactor = 1.3f;

    NewMaterials newMtrl = slotsOf<12>(kNoId);

    // Service motions and waits, in milliseconds.
    std::int64_t motion_cut = 0, motion_dye = 0, motion_shampoo = 0, motion_dry = 0, motion_permGuest = 0;
    std::int64_t motion_perm = 0, motion_nail = 0, motion_makeup = 0, motion_moveDelay = 0;
    std::int64_t wait_advice = 0, wait_accident = 0, wait_accident_ready = 0, wait_wait = 0;
    std::int64_t wait_serviceWait = 0, wait_demandWait = 0;
    std::int64_t Service_ment = 0;

    // Customers.
    int chance_advice = 0, chance_accident = 0, chance_demand = 0;
    float ClerkTip_chance = 0, voice_chance = 0, voice_chanceEnter = 0;
    std::array<int, 2> demandchance_reward{}, accident_reward{};
    std::array<int, 3> AdviceReward_reward1{}, AdviceReward_reward2{};
    int AdviceReward_chance = 0;
    std::vector<int> waiting_level;

    // Timed events.
    int shelter_min = 10, shelter_max = 50, shelter_rate = 10;
    int carechance = 0, caretime = 0;
    int comm_time = 0, comm_chance = 0, comm_wait = 0;
    int repair_min_delay = 30, repair_max_delay = 15, repair_rate = 50;
    int repair_gold = 10, repair_exp = 10, repair_mtrl_rate = 5;
    int interior_quiz_rate = 10;
    int beauty_material_limit = 100;              // the beauty-material points that a player can hold
    int npc_gift_point = 10, npc_gift_max = 100;  // a clerk's gauge: what a gift adds, and where it is full
    IntruderRules thief, sales, drunk, carman;

    // Passers-by.
    ClothIds cloth_girl{}, cloth_boy{};
    int out_npc_min_delay = 0, out_npc_max_delay = 0, out_npc_rate = 0;
    int out_npc_stop_time = 0, out_npc_reward_gold = 0, out_npc_reward_exp = 0;
    std::array<int, 4> out_npc_reward_rate{};
    int out_npc_add_min_delay = 0, out_npc_add_max_delay = 0;

    // Babies and pets.
    int baby_active_probability1 = 0, baby_active_probability2 = 0, baby_accident_probability = 0;
    int baby_act_time = 0, baby_global_time = 0, baby_accident_time = 0;
    int wait_baby_active_ready = 0, wait_baby_accident_ready = 0;
    int grownote_1 = 0, grownote_2 = 0;
    std::string baby_instant;
    int pet_min = 0, pet_max = 0, pet_accident = 0, pet_control = 0;

    // Mini-games.
    std::array<int, 3> recycle_time = slotsOf<3>(-1);
    int recycle_count = -1, box_time = -1, box_count = -1;

    std::array<int, 3> furniture_instant{};  // finishing a task at once: minutes a step, gems a step, lowest price
    int max_level = 20;
    int exit_popup_num = 0;
    int cash_sale_percent = 0;
    int cash_sale_start = 0, cash_sale_end = 0;  // days as YYMMDD
    int noticeNPC_start = 0, noticeNPC_end = 0;

    PROPERTY(int, RewardRate, 30);  // work rewards, in percent
    PROPERTY(int, RewardCashRate, 40);
    PROPERTY(int, HeartRate, 0);
    PROPERTY(int, HeartValue, 0);
    PROPERTY(bool, isshowcoupon, false);
    PROPERTY(bool, isshowfriendinvite, false);
};
