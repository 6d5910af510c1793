/*
 * Draws the difficulty of a box-stacking game from the percentages in the row for the player's
 * level.
 */
#include "game/data/minigame/BoxStackDiffcultDataManager.h"

#include "game/data/Columns.h"
#include "game/data/player/FixedTables.h"

const Columns<BoxStackDiffcultData> kColumns{
    {"level", &BoxStackDiffcultData::level},
    {"level_range_rate", &BoxStackDiffcultData::rates},
};

BoxStackDiffcultDataManager::BoxStackDiffcultDataManager()
    : Catalogue(readRecords(Table::MinigameBoxLevel, kColumns)) {}

int BoxStackDiffcultDataManager::getDiffcultLevelByPlayerLevel(int level) const {
    constexpr int kEasiest = 1;
    constexpr int kFallbackRow = 1;
    // Levels past the last one in the tables share its row.
    const BoxStackDiffcultData* row = findBy(&BoxStackDiffcultData::level, std::min(level, FixedTables::kLastLevel));
    if (!row) row = at(kFallbackRow);
    if (!row) return kEasiest;

    const int roll = rollPercent();
    int threshold = 0;
    for (int i = 0; i < std::ssize(row->rates); ++i) {
        // With rates 50, 30 and 20, a roll of 65 is not below 50 but is below 80, which gives
        // difficulty 2.
        threshold += row->rates[i];
        if (row->rates[i] > 0 && roll < threshold) return kEasiest + i;
    }
    // Reached when the roll is not below the sum of the rates.
    return kEasiest;
}
