// The older drop table: a shuffled bag of outcomes for each band of levels, and the materials that the player's
// licences need.
#pragma once

#include <array>
#include <vector>

#include "game/data/Singleton.h"

class CMtrlDropTable : public Singleton<CMtrlDropTable> {
public:
    CMtrlDropTable() { init(); }
    static CMtrlDropTable* sharedData() { return getInstance(); }

    void init();
    // Adds that many outcomes 0 and 1 to a band, and fills the rest of it with 2.
    void addRandomValue(int band, int zeros, int ones, int);
    // Draws an outcome for the player's level.
    int shakeMtrlRandom();
    // Rebuilds both lists of needed materials and gives the number of licences.
    int getOwnMtrlList();

    std::vector<int> m_neededByAll;
    std::vector<int> m_neededByHighest;  // by the licences of the highest levels
    int m_lastOutcome = 0;

private:
    std::array<std::vector<int>, 11> m_bands;
};
