// The game events that advance quests. The numbers are those of the quest tables.
#pragma once

#include <optional>

enum class QUEST_KIND : int {
    NoneAlternative = -2,  // the tables write either -1 or -2 for a missing second condition
    None = -1,
    CloseTaskScreen = 0,
    StartTask = 1,         // value: task number
    BuyFurniture = 2,      // value: furniture kind; furniture already owned counts too
    CleanTrash = 3,        // value: pieces cleaned so far
    UpgradeFurniture = 4,  // value: furniture kind
    VisitFriend = 5,
    CleanFriendTrash = 6,
    CareFriendFurniture = 7,
    CollectTask = 9,            // value: clerk category
    GainMaterial = 10,          // value: material id
    EarnGold = 11,              // summed
    EarnExp = 12,               // summed
    HoldGold = 13,              // threshold
    HoldExp = 14,               // threshold
    SpendGold = 15,             // summed
    HireClerk = 17,             // value: clerk id
    GetSpecialFurniture = 19,   // value: its id
    EnterMap = 20,              // value: map type
    LevelUpClerk = 21,          // value: clerk id
    StartClerkTask = 22,        // value: clerk category
    ResolveClerkAccident = 23,  // value: clerk category
    SpendHearts = 24,           // summed
    FinishAlertJob = 25,        // value: clerk category
    ReachPopularity = 26,       // threshold
    ChaseIntruder = 27,         // value: intruder kind
    RepairFurniture = 28,       // value: furniture kind
    BuyNewFurniture = 29,       // value: furniture kind; only a purchase counts
    FinishTaskWithGems = 31,
    ResolvePasserbyAccident = 32,  // value: map type
    HelpPasserby = 33,             // value: passer-by id
    PlaceInFirstRoom = 33,         // value: furniture category; see questKindForRoom
};

// The target of a condition that every report of its kind counts for, and the value of a report without an id.
inline constexpr int kAnyQuestTarget = -1;
// The value of the extra report that only the tutorial's conditions name.
inline constexpr int kTutorialQuestTarget = -2;

// A condition of these kinds adds up the reported values until they reach its target.
constexpr bool isSummed(QUEST_KIND kind) {
    return kind == QUEST_KIND::EarnGold || kind == QUEST_KIND::EarnExp || kind == QUEST_KIND::SpendGold ||
           kind == QUEST_KIND::SpendHearts;
}

// A condition of these kinds counts the reports whose value is at least its target.
constexpr bool isThreshold(QUEST_KIND kind) {
    return kind == QUEST_KIND::HoldGold || kind == QUEST_KIND::HoldExp || kind == QUEST_KIND::ReachPopularity;
}

// The kind reported when furniture is placed in a room; some room numbers have none.
constexpr std::optional<QUEST_KIND> questKindForRoom(int room) {
    struct RoomRange {
        int first, last, kindOffset;
    };
    constexpr RoomRange kRanges[] = {{0, 18, static_cast<int>(QUEST_KIND::PlaceInFirstRoom)}, {26, 38, 26}};
    for (const RoomRange& range : kRanges) {
        if (room >= range.first && room <= range.last) return static_cast<QUEST_KIND>(room + range.kindOffset);
    }
    return std::nullopt;
}
