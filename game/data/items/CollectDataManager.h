// The collect events, in which event items are gathered and exchanged for rewards ("collect.plist").
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct CollectData {
    // The shared length of the four reward arrays, so one index from 0 to 5 is valid in all of
    // them.
    static constexpr std::size_t kRewards = 6;

    int rowIndex = -1;
    int id = kNoId;
    int start = -1;
    int end = -1;
    std::array<int, kRewards> rewards = slotsOf<kRewards>(kNoId);
    std::array<std::string, kRewards> rewardNames;
    std::array<int, kRewards> rewardValues = slotsOf<kRewards>(-1);
    std::array<int, kRewards> popularity = slotsOf<kRewards>(-1);
    std::string title;
    std::string subject;
    std::string item;
    std::string message;
    std::string notice;
    std::string listButton;
    std::string uiButton;
    // Only four slots, against six in the reward arrays: a reward index of 4 or 5 would run past
    // the end here.
    std::array<int, 4> rewardCounts{};  // items needed for each step
};

class CollectDataManager : public Catalogue<CollectDataManager, CollectData> {
public:
    CollectDataManager();

    // Searches by the "num" column rather than by row position, and gives null when no row has
    // that number.
    const CollectData* getItemByID(int id) const { return findBy(&CollectData::id, id); }
    List getListCollect() const { return getList(); }
};
