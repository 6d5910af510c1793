/*
 * Fills one shared object of tuning values from the rows of the GameData table. A static column
 * table pairs each key with a field or with a small adapter that calls a setter, and `initData`
 * applies it to every row, then reads the same row again for each of the four kinds of intruder.
 * The `event_` columns go to `CatEventDataManager` instead, so reading the table changes two
 * singletons. `sharedData` only creates the object: until `initData` has run, callers see the
 * defaults from the header.
 */
#include "game/data/player/ZamRuleData.h"

#include <memory>

#include "game/data/Columns.h"
#include "game/data/notice/CatEventDataManager.h"

namespace {

using Rules = ZamRuleData;

// Owns the shared object. Null before the first `sharedData` and again after `removesharedData`.
std::unique_ptr<Rules> sharedRules;

// For values that are properties with a setter instead of plain fields. The setter is a template
// argument, so each use becomes an ordinary function that can stand in the column table beside the
// member pointers.
template <void (Rules::*Setter)(int)>
void number(Rules& rules, const std::string& text) {
    (rules.*Setter)(leadingInt(text));
}

// Every non-zero number means true, so 2 switches a flag on just as 1 does.
template <void (Rules::*Setter)(bool)>
void flag(Rules& rules, const std::string& text) {
    (rules.*Setter)(leadingInt(text) != 0);
}

// Ignores the rules object and writes to the other singleton. `init()` and `removesharedData()`
// therefore do not take these values back.
template <void (CatEventDataManager::*Setter)(int)>
void catEvent(Rules&, const std::string& text) {
    (CatEventDataManager::getInstance()->*Setter)(leadingInt(text));
}

// Built during static initialisation. The entries only name the setters, so `CatEventDataManager`
// is first asked for when a row is read. A new tuning value needs both a field in the class and an
// entry here; `HeartRate` and `HeartValue` have no entry and are not filled from this table.
const Columns<Rules> kColumns{
    {"newMtrl", &Rules::newMtrl},
    {"motion_cut", &Rules::motion_cut},
    {"motion_dye", &Rules::motion_dye},
    {"motion_shampoo", &Rules::motion_shampoo},
    {"motion_dry", &Rules::motion_dry},
    {"motion_permGuest", &Rules::motion_permGuest},
    {"motion_perm", &Rules::motion_perm},
    {"motion_nail", &Rules::motion_nail},
    {"motion_makeup", &Rules::motion_makeup},
    {"motion_moveDelay", &Rules::motion_moveDelay},
    {"wait_advice", &Rules::wait_advice},
    {"wait_accident", &Rules::wait_accident},
    {"wait_accident_ready", &Rules::wait_accident_ready},
    {"wait_wait", &Rules::wait_wait},
    {"wait_serviceWait", &Rules::wait_serviceWait},
    {"wait_demandWait", &Rules::wait_demandWait},
    {"chance_advice", &Rules::chance_advice},
    {"chance_accident", &Rules::chance_accident},
    {"chance_demand", &Rules::chance_demand},
    {"shelter_min", &Rules::shelter_min},
    {"shelter_max", &Rules::shelter_max},
    {"shelter_rate", &Rules::shelter_rate},
    {"ClerkTip_chance", &Rules::ClerkTip_chance},
    {"voice_chance", &Rules::voice_chance},
    {"voice_chanceEnter", &Rules::voice_chanceEnter},
    {"demandchance_reward", &Rules::demandchance_reward},
    {"accident_reward", &Rules::accident_reward},
    {"AdviceReward_reward1", &Rules::AdviceReward_reward1},
    {"AdviceReward_reward2", &Rules::AdviceReward_reward2},
    {"AdviceReward_chance", &Rules::AdviceReward_chance},
    {"Service_ment", &Rules::Service_ment},
    {"carechance", &Rules::carechance},
    {"caretime", &Rules::caretime},
    {"comm_time", &Rules::comm_time},
    {"comm_chance", &Rules::comm_chance},
    {"comm_wait", &Rules::comm_wait},
    {"repair_min_delay", &Rules::repair_min_delay},
    {"repair_max_delay", &Rules::repair_max_delay},
    {"repair_rate", &Rules::repair_rate},
    {"repair_gold", &Rules::repair_gold},
    {"repair_exp", &Rules::repair_exp},
    {"repair_mtrl_rate", &Rules::repair_mtrl_rate},
    {"baby_active_probability1", &Rules::baby_active_probability1},
    {"baby_active_probability2", &Rules::baby_active_probability2},
    {"baby_act_time", &Rules::baby_act_time},
    {"baby_global_time", &Rules::baby_global_time},
    {"baby_accident_time", &Rules::baby_accident_time},
    {"baby_accident_probability", &Rules::baby_accident_probability},
    {"baby_instant", &Rules::baby_instant},
    {"furniture_instant", &Rules::furniture_instant},
    {"wait_baby_active_ready", &Rules::wait_baby_active_ready},
    {"wait_baby_accident_ready", &Rules::wait_baby_accident_ready},
    {"waiting_level", &Rules::waiting_level},
    {"interior_quiz_rate", &Rules::interior_quiz_rate},
    {"npc_gift_point", &Rules::npc_gift_point},
    {"beauty_material_limit", &Rules::beauty_material_limit},
    {"npc_gift_max", &Rules::npc_gift_max},
    {"cloth_girl", &Rules::cloth_girl},
    {"cloth_boy", &Rules::cloth_boy},
    {"out_npc_min_delay", &Rules::out_npc_min_delay},
    {"out_npc_max_delay", &Rules::out_npc_max_delay},
    {"out_npc_rate", &Rules::out_npc_rate},
    {"out_npc_stop_time", &Rules::out_npc_stop_time},
    {"out_npc_reward_gold", &Rules::out_npc_reward_gold},
    {"out_npc_reward_exp", &Rules::out_npc_reward_exp},
    {"out_npc_reward_rate", &Rules::out_npc_reward_rate},
    {"out_npc_add_min_delay", &Rules::out_npc_add_min_delay},
    {"out_npc_add_max_delay", &Rules::out_npc_add_max_delay},
    {"max_level", &Rules::max_level},
    {"exit_popup_num", &Rules::exit_popup_num},
    {"grownote_1", &Rules::grownote_1},
    {"grownote_2", &Rules::grownote_2},
    {"pet_min", &Rules::pet_min},
    {"pet_max", &Rules::pet_max},
    {"pet_accident", &Rules::pet_accident},
    {"pet_control", &Rules::pet_control},
    {"cash_sale_percent", &Rules::cash_sale_percent},
    {"cash_sale_start", &Rules::cash_sale_start},
    {"cash_sale_end", &Rules::cash_sale_end},
    {"noticeNPC_start", &Rules::noticeNPC_start},
    {"noticeNPC_end", &Rules::noticeNPC_end},
    {"recycle_time", &Rules::recycle_time},
    {"recycle_count", &Rules::recycle_count},
    {"box_time", &Rules::box_time},
    {"box_count", &Rules::box_count},
    {"Job_reward_rate", number<&Rules::setRewardRate>},
    {"Job_cash_reward_rate", number<&Rules::setRewardCashRate>},
    {"ShowCoupon", flag<&Rules::setisshowcoupon>},
    {"ShowInvite", flag<&Rules::setisshowfriendinvite>},
    {"event_appear", catEvent<&CatEventDataManager::set_iCheckTime>},
    {"event_appear_rate", catEvent<&CatEventDataManager::set_iCreateRate>},
    {"event_catch_norhand", catEvent<&CatEventDataManager::set_iCatchRateNormal>},
    {"event_catch_spehand", catEvent<&CatEventDataManager::set_iCatchRateSpecial>},
    {"event_appear_norrate", catEvent<&CatEventDataManager::set_iGoldCatNormal>},
    {"event_appear_buffrate", catEvent<&CatEventDataManager::set_iGoldCatBuffTime>},
};

// For "thief" the keys are "thief_min_delay", "thief_rate" and so on, but "cloth_thief" has the
// kind at its end. The columns are built anew at each call, which is once per kind and row.
Columns<IntruderRules> intruderColumns(const std::string& kind) {
    return {
        {kind + "_min_delay", &IntruderRules::min_delay},
        {kind + "_max_delay", &IntruderRules::max_delay},
        {kind + "_rate", &IntruderRules::rate},
        {kind + "_point", &IntruderRules::point},
        {kind + "_stop_time", &IntruderRules::stop_time},
        {kind + "_gold", &IntruderRules::gold},
        {kind + "_exp", &IntruderRules::exp},
        {kind + "_mtrl_rate", &IntruderRules::mtrl_rate},
        {kind + "_reward_rate", &IntruderRules::reward_rate},
        {kind + "_max_touch", &IntruderRules::max_touch},
        {"cloth_" + kind, &IntruderRules::cloth},
    };
}

}  // namespace

// After `removesharedData` the next call makes a new object with default values, so `initData` has
// to be called again.
ZamRuleData* ZamRuleData::sharedData() {
    if (!sharedRules) sharedRules = std::make_unique<Rules>();
    return sharedRules.get();
}

// Pointers obtained earlier from `sharedData` dangle after this call, so callers must not keep
// them across it. Harmless when no object exists.
void ZamRuleData::removesharedData() { sharedRules.reset(); }

// Does not reset anything first: a key that the table lacks keeps the value of an earlier read.
// Call `init()` before it when a reload must start from the defaults.
void ZamRuleData::initData() {
    for (const PlistRow& row : cZamPlistManager::GetInstance()->rows(Table::GameData)) {
        readRow(row, kColumns, *this);
        // The kind chooses both the keys and the target: "drunk_rate" ends in `drunk.rate`,
        // "sales_rate" in `sales.rate`.
        readRow(row, intruderColumns("thief"), thief);
        readRow(row, intruderColumns("sales"), sales);
        readRow(row, intruderColumns("drunk"), drunk);
        readRow(row, intruderColumns("carman"), carman);
    }
    // Filled in after the loop, so a list given by any row wins. The fallback covers 15 steps:
    // step 1 has 0 percent, steps 2 and 3 have 10, and steps 13 to 15 have 60.
    if (waiting_level.empty()) waiting_level = {0, 10, 10, 20, 20, 20, 30, 30, 30, 40, 40, 40, 60, 60, 60};
}

// With the fallback list, step 3 reads index 2 and gives 10, and step 15 gives 60; steps 0 and 16
// both give 100.
int ZamRuleData::getM_waiting_level(int step) const {
    constexpr int kAlways = 100;
    // The bounds are tested before the subtraction, so step 0 cannot become index -1. `std::ssize`
    // is signed, which keeps the comparison with `step` free of a sign conversion.
    return step >= 1 && step <= std::ssize(waiting_level) ? waiting_level[step - 1] : kAlways;
}

// Needs no rules object: it applies the field parser to the caller's own array of 12 numbers.
void ZamRuleData::parseStringToMtrl(NewMaterials& out, const std::string& text) { parseField(text, out); }
