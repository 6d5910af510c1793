/*
 * Loads the recycling game's table, whose rows come in two shapes. The catalogue therefore starts
 * empty and initlist sorts the rows itself, some into records and the others into the list of
 * level cuts.
 */
#include "game/data/minigame/RecycleDataManager.h"

#include "game/data/Columns.h"

const Columns<RecycleData> kColumns{
    {"Trash_Count", &RecycleData::Trash_Count},         {"Trash_Types", &RecycleData::Trash_Types},
    {"Trash_Types_Num", &RecycleData::Trash_Types_Num}, {"Time_Max", &RecycleData::Time_Max},
    {"Time_Increase", &RecycleData::Time_Increase},     {"Gold_Complete", &RecycleData::Gold_Complete},
    {"Gold_Normal", &RecycleData::Gold_Normal},
};

RecycleDataManager::RecycleDataManager() : Catalogue({}) { initlist(); }

// The table mixes tuning rows with rows that list the level cuts.
void RecycleDataManager::initlist() {
    for (const PlistRow& row : cZamPlistManager::GetInstance()->rows(Table::MinigameRecycle)) {
        if (row.contains("Trash_Count")) {
            readRow(row, kColumns, m_records.emplace_back());
            continue;
        }
        // Keys count up from 0 and the first gap ends the row: with cuts 0, 1 and 3, only the
        // first two are read.
        for (int i = 0; const std::string* cut = RowView(row).find(MakeStr("CutLevel - %d", i)); ++i)
            m_levelCuts.push_back(leadingInt(*cut));
    }
}

int RecycleDataManager::getLevelCut(int position) const {
    // A negative position gives 0 as well.
    return position >= 0 && position < std::ssize(m_levelCuts) ? m_levelCuts[position] : 0;
}
