// The people who stand at objects of the expanded map ("ExpansionMap.plist").
#pragma once

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct ExpansionMapData {
    int ObjectNum = 3000;
    int S_Tile = 34;  // the object's footprint, as 10 x width + height
    eGENDER_TYPE NPC_SEX = 0;
    ClothIds cloth{};
    int ANI = 100;    // played while waiting
    int S_where = 0;  // the footprint cell stood on, counted row by row

    // That cell's offsets along the two axes; both 0 when the footprint has no width.
    int firstAxisOffset() const;
    int secondAxisOffset() const;
};

class ExpansionMapDataManager : public Catalogue<ExpansionMapDataManager, ExpansionMapData> {
public:
    ExpansionMapDataManager();

    const ExpansionMapData* getExpansionMapDataByObjtNum(int objectNum) const {
        return findBy(&ExpansionMapData::ObjectNum, objectNum);
    }
};
