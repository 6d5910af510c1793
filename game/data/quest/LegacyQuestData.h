// Records and catalogues of the earlier episode scheme. No table fills them; only the older screens know them.
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"
#include "game/data/quest/QuestData.h"

struct EpisodeData {
    std::array<int, 8> numbers = slotsOf<8>(-1);
    std::array<std::string, 3> texts;
};

struct EpDataSet {
    std::array<int, 3> numbers = slotsOf<3>(-1);
    std::array<std::string, 2> texts;
};

struct EpisodeSetData {
    std::array<EpDataSet, 3> sets;
};

struct EpShopDataSet {
    std::string name;
    std::array<int, 3> numbers = slotsOf<3>(-1);
};

struct EpShopSet {
    std::array<EpShopDataSet, 3> sets;
    std::array<int, 6> numbers = slotsOf<6>(-1);
    std::array<std::string, 6> texts;
};

struct QuestMentData {
    int story_no = -1;
    std::array<QuestTalkPage, 4> pages;
    std::string before;
    std::string after;
};

using StoryQuestMentData = QuestMentData;

struct StoryQuestData {
    int story_no = -1;
    std::string title;
    int level = -1;
    std::array<int, 14> numbers = slotsOf<14>(-1);
    std::array<std::string, 4> texts;
};

class StoryQuestDataManager : public Catalogue<StoryQuestDataManager, StoryQuestData> {
public:
    StoryQuestDataManager() : Catalogue({}) {}

    const StoryQuestData* getItemByStory_No(int number) const { return findBy(&StoryQuestData::story_no, number); }
    const StoryQuestData* getItemByLevel(int level) const { return findBy(&StoryQuestData::level, level); }
};

class StoryQuestMentDataManager : public Catalogue<StoryQuestMentDataManager, StoryQuestMentData> {
public:
    StoryQuestMentDataManager() : Catalogue({}) {}

    const StoryQuestMentData* getItemByStoryNo(int number) const {
        return findBy(&StoryQuestMentData::story_no, number);
    }
};
