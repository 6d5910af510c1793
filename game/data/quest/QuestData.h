// One quest: its texts, conditions and reward from a quest file, joined with the progress that the server keeps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/player/Place.h"
#include "game/data/quest/QuestKind.h"

// Where the go-to button of a condition leads.
enum class QuestLink : int {
    None = -1,
    FurnitureShop = 1,
    OwnedFurniture = 2,
    OwnedClerks = 4,
    ClerkTask = 5,
    SpecialFurniture = 7,
    ClerkCatalogue = 1000,
};

enum class QuestRewardType : int { None = -1, Gold = 0, Exp = 1, Gems = 2, Hearts = 4, WorkExp = 8 };

// What becomes of a saved event or daily quest whose schedule has moved on.
enum class QuestRenewal { Current = 0, Expired = 1, Renew = 2, LineEnded = 3 };

struct QuestCondition {
    std::string title;
    std::string subject;
    QUEST_KIND kind = QUEST_KIND::None;
    int target = kAnyQuestTarget;  // an id to match, or a threshold or sum to reach
    int count = -1;                // progress needed
    int gemPrice = -1;
    QuestLink link = QuestLink::None;

    int progress = -1;
    int sum = 0;
    bool done = false;

    bool exists() const { return static_cast<int>(kind) >= 0; }
    bool reachedCount() const { return progress >= count; }
};

// Something the player must have before an extra quest shows.
struct QuestOpening {
    enum class Kind : int { Always = -1, OwnsClerk = 0, OwnsFurniture = 1, StoryPassed = 2, HoldsCurrency = 3 };
    Kind kind = Kind::Always;
    int target = -1;
    std::int64_t value = -1;  // a gold amount may pass what an int holds
};

struct QuestTalkPage {
    std::string picture;
    std::string speaker;
    std::string line;
};

// The reward of the player levels above `aboveLevel`, up to and including `upToLevel`.
struct QuestLevelReward {
    int aboveLevel;
    int upToLevel;
    int amount;
};

struct QuestData {
    static constexpr int kConditionCount = 2;
    static constexpr int kTalkPages = 6;

    int row = -1;
    int storyNumber = -1;
    std::string title;
    int level = 0;
    int tutorialFlag = -1;
    std::string iconImage;
    std::string image;
    std::array<QuestCondition, kConditionCount> conditions;
    QuestRewardType rewardType = QuestRewardType::None;
    int rewardValue = -1;
    std::vector<QuestLevelReward> levelRewards;
    bool levelSorted = false;
    std::array<std::string, 3> rewardTalk;
    std::array<std::string, 3> questTalk;
    int startCharacter = -1;  // category of the clerk who gives the quest
    std::string rewardNpcName;
    std::string rewardNpc;
    Place place = Place::Any;  // where the giver stands
    std::string episodeTitle;
    std::array<QuestTalkPage, kTalkPages> talk;

    int slot = 0;
    int s_episode_num = -1;
    int questNumber = -1;
    int readFlag = -1;
    QuestRewardType appliedRewardType = QuestRewardType::None;
    int appliedRewardValue = -1;
    int completedFlag = -1;
    int gemsPaid = 0;  // until the server confirms a condition finished with gems
    QuestRenewal renewal = QuestRenewal::Current;
    int repeatType = -1;
    std::array<QuestOpening, 3> openings;

    void init() { *this = {}; }
    // Unread, with no progress and no reward taken.
    void clearProgress();

    // Condition 1 or 2.
    QuestCondition& condition(int number) { return conditions.at(number - 1); }
    const QuestCondition& condition(int number) const { return conditions.at(number - 1); }

    bool isRead() const { return readFlag == 1; }
    bool isRewardTaken() const { return completedFlag == 1; }
    // Every condition it has is done.
    bool isComplete() const;
    // An unread story quest shows as a balloon over its giver instead of as an icon.
    bool waitsOnMap() const;
    bool isGivenOnMap() const;
    // The amount that the quest's windows show.
    int shownReward() const { return rewardType == QuestRewardType::Gems ? rewardValue : appliedRewardValue; }
    // 0 when no range holds the level.
    int rewardForLevel(int playerLevel) const;
};
