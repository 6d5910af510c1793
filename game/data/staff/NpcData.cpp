/*
 * Reads the clerk table through a fixed column list, to a copy of which readNpcRecords appends the
 * numbered dress columns. The fixed list is built during static initialisation, so readNpcRecords
 * must not be called from another file's static initialiser, which may run earlier.
 */
#include "game/data/staff/NpcData.h"

#include "game/data/Columns.h"

const Columns<NpcData> kColumns{
    {"npc_id", &NpcData::npc_id},
    {"npc_nm", &NpcData::npc_nm},
    {"npc_category", &NpcData::npc_category},
    {"where", &NpcData::where},
    {"SortNum", &NpcData::SortNum},
    {"gain_tp", &NpcData::gain_tp},
    {"limit_quest", &NpcData::limit_quest},
    {"limit_level", &NpcData::limit_level},
    {"buy_tp", &NpcData::buy_tp},
    {"buy_gold", &NpcData::buy_gold},
    {"buy_cash", &NpcData::buy_cash},
    {"buy_heart", &NpcData::buy_heart},
    {"sell", &NpcData::sell},
    {"task_gold", &NpcData::task_gold},
    {"task_xp", &NpcData::task_xp},
    {"sex", &NpcData::sex},
    {"mtrl", &NpcData::mtrl},
    {"level_exp", &NpcData::level_exp},
    {"upgrade_bonus", &NpcData::upgrade_bonus},
    {"cloth", &NpcData::cloth},
    {"grade", &NpcData::grade},
    {"new", &NpcData::isNew},
    {"introduce_nm", &NpcData::introduce_nm},
    {"introduce_img", &NpcData::introduce_img},
    {"growgold", &NpcData::growgold},
    {"upgrade_limit", &NpcData::upgrade_limit},
    {"reward_tp", &NpcData::reward_tp},
    {"reward", &NpcData::reward},
    {"reward_rate", &NpcData::reward_rate},
    {"pop", &NpcData::pop},
    {"introduce_desc", [](NpcData& clerk, const std::string& text) { clerk.introduce_desc = splitText(text, "\n"); }},
};

std::vector<NpcData> readNpcRecords() {
    // The fourth kind's column names a dress for the second kind's slot, when it names one at all.
    constexpr std::size_t kRedirectedColumn = 4, kRedirectedSlot = 2;
    Columns<NpcData> columns = kColumns;
    // The array's size gives nine columns, "cloth_kind0" to "cloth_kind8".
    for (std::size_t slot = 0; slot < NpcData().cloth_kind.size(); ++slot)
        columns.emplace_back("cloth_kind" + std::to_string(slot), [slot](NpcData& clerk, const std::string& text) {
            const int item = leadingInt(text);
            // With 120 in "cloth_kind2" and 455 in "cloth_kind4", slot 2 must end at 455, so
            // column 4 has to be applied after column 2. With 0 in "cloth_kind4" slot 2 keeps its
            // 120. Slot 4 itself is not written here and stays kNoId.
            if (slot != kRedirectedColumn) {
                clerk.cloth_kind[slot] = item;
            } else if (item != 0) {
                clerk.cloth_kind[kRedirectedSlot] = item;
            }
        });
    return readRecords(Table::Npc, columns);
}
