// How likely each difficulty of the box-stacking game is at a player level ("Minigame_box_level.plist").
#pragma once

#include <array>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct BoxStackDiffcultData {
    int rowIndex = -1;
    int level = -1;
    std::array<int, 6> rates = slotsOf<6>(-1);  // in percent, for difficulties 1 to 6
};

class BoxStackDiffcultDataManager : public Catalogue<BoxStackDiffcultDataManager, BoxStackDiffcultData> {
public:
    BoxStackDiffcultDataManager();

    // Draws a difficulty from 1 to 6.
    int getDiffcultLevelByPlayerLevel(int level) const;
};
