// What customers say about the salon at each level ("shopment.plist").
#pragma once

#include <string>
#include <vector>

#include "game/data/Catalogue.h"

enum class SHOPCLASS_MENT_TYPE : int { Low = 1, Normal = 2, High = 3 };

struct ShopClassMentData {
    int rowIndex = -1;
    int level = -1;
    std::vector<std::string> lowLines;
    std::vector<std::string> normalLines;
    std::vector<std::string> highLines;
};

class ShopClassMentManager : public Catalogue<ShopClassMentManager, ShopClassMentData> {
public:
    ShopClassMentManager();

    const ShopClassMentData* getItemByLevel(int level) const { return findBy(&ShopClassMentData::level, level); }
    // Empty when the level has no line of that type.
    std::string getRandomMentByLevel(int level, SHOPCLASS_MENT_TYPE type) const;
};
