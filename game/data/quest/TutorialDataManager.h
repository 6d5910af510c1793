// The texts of the tutorial's pages and of its guide ("tutorial.plist"), one row for each tutorial quest.
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"

struct TutorialData {
    int index = -1;
    int step = -1;
    int story_no = -1;
    int sound0 = -1;
    int sound1 = -1;
    std::string movie;
    std::string start_ment;
    std::string comp_ment;
    std::array<std::string, 10> ment;
};

// Takes its rows from the quest book, so it stays empty when it is used before the book has loaded them.
class TutorialDataManager : public Catalogue<TutorialDataManager, TutorialData> {
public:
    TutorialDataManager();

    const TutorialData* getItemByStoryNo(int number) const { return findBy(&TutorialData::story_no, number); }
    const TutorialData* getItemByIdx(int index) const { return findBy(&TutorialData::index, index); }
};
