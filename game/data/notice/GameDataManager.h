// A catalogue without a table.
#pragma once

#include "game/data/Singleton.h"

struct GameDataManager : Singleton<GameDataManager> {
    void initList() {}
};
