// The stages of the box-stacking game ("Minigame_box.plist").
#pragma once

#include "game/data/Catalogue.h"

// The -1 defaults are what a field holds until the table fills it.
struct BoxStackData {
    int rowIndex = -1;
    int gameLevel = -1;  // the difficulty that the stage serves
    int gameCount = -1;
    int timeLimit = -1;
    int mostBoxes = -1;
    int fewestBoxes = -1;
};

class BoxStackDataManager : public Catalogue<BoxStackDataManager, BoxStackData> {
public:
    BoxStackDataManager();

    // Counts by position in the catalogue, which need not equal the stage's difficulty.
    const BoxStackData* getDataByIndex(int index) const { return at(index); }
    // Gives a single stage even if several rows serve the same difficulty.
    const BoxStackData* getDataByGameLevel(int gameLevel) const { return findBy(&BoxStackData::gameLevel, gameLevel); }
    const BoxStackData* getDataByGameCount(int plays) const { return findBy(&BoxStackData::gameCount, plays); }
    const BoxStackData* getDataByRandom() const { return randomRecord(); }
};
