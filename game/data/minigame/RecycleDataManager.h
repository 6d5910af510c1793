// The tuning of the recycling game and the player levels at which it gets harder ("Minigame_recycle.plist").
#pragma once

#include <vector>

#include "game/data/Catalogue.h"

struct RecycleData {
    int Trash_Count = -1;
    int Trash_Types = -1;
    int Trash_Types_Num = -1;
    int Time_Max = -1;  // seconds
    int Time_Increase = -1;
    int Gold_Complete = -1;
    int Gold_Normal = -1;
};

class RecycleDataManager : public Catalogue<RecycleDataManager, RecycleData> {
public:
    RecycleDataManager();

    const RecycleData* getDataByNum(int position) const { return at(position); }
    // 0 past the last cut.
    int getLevelCut(int position) const;

private:
    void initlist();

    std::vector<int> m_levelCuts;
};
