// The parts from which a character's look is put together ("npc_part.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct CustomizeData {
    int index = -1;  // the part's number, not its position
    int kind = -1;
    int type = 0;  // the number within the kind
    eGENDER_TYPE gender = -1;
    std::string fileName;
    std::string part_name;
};

class CustomizeDataManager : public Catalogue<CustomizeDataManager, CustomizeData> {
public:
    CustomizeDataManager();

    List getListByGenderAndKind(eGENDER_TYPE gender, int kind) const;
};
