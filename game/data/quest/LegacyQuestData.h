// Records and catalogues of the earlier episode scheme. No table fills them; only the older screens know them.
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"
#include "game/data/quest/QuestData.h"

// The story of a slot's episode.
struct EpisodeData {
    int episode = -1;
    std::string title;
    std::string story;
    int character = -1;
};

// One quest of an episode, with what it gives: reward type 3 is a piece of furniture, by its object number.
struct EpDataSet {
    std::string title;
    int rewardType = -1;
    int rewardValue = -1;
};

struct EpisodeSetData {
    std::array<EpDataSet, 3> sets;
};

struct EpShopDataSet {
    std::string title;
    int episode = -1;
    int progress = -1;
};

// The episodes that the shop upgrade lists, three at a time, and its six tabs.
struct EpShopSet {
    std::array<EpShopDataSet, 3> sets;
    std::array<std::string, 6> tabs;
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
