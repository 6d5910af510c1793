// Names for the tutorial's four quests, the steps within them and the places its arrow points at.
#pragma once

// A moment of the tutorial: a quest number and a value of `QuestBook::m_tuto_sub_step`.
struct TutorialStep {
    int quest;
    int step;
};

namespace tutorial {
inline constexpr int kAny = -1;

inline constexpr int kFurnishQuest = 1;    // buy and place a piece of furniture at home
inline constexpr int kSalonQuest = 2;      // go to the salon and give its clerk a task
inline constexpr int kHomeTaskQuest = 3;   // give the clerk at home a task and answer the call for help
inline constexpr int kGemFinishQuest = 4;  // finish that task with gems
inline constexpr int kLastQuest = kGemFinishQuest;
// Quests of a longer tutorial that a few screens still ask about; they never run as tutorial quests.
inline constexpr int kLegacyMenuQuest = 5;
inline constexpr int kLegacyHireQuest = 6;

inline constexpr int kFurnitureObject = 10007;
inline constexpr int kSalonClerk = 21;
inline constexpr int kHomeClerk = 31;

inline constexpr TutorialStep kOpenMenu{kFurnishQuest, 2};
inline constexpr TutorialStep kOpenShop{kFurnishQuest, 3};
inline constexpr TutorialStep kChooseFurniture{kFurnishQuest, 4};
inline constexpr TutorialStep kPlaceFurniture{kFurnishQuest, 5};

inline constexpr TutorialStep kShowSalonButton{kSalonQuest, 1};
inline constexpr TutorialStep kGoToSalon{kSalonQuest, 2};
inline constexpr TutorialStep kArriveAtSalon{kSalonQuest, 3};
inline constexpr TutorialStep kTapSalonClerk{kSalonQuest, 4};
inline constexpr TutorialStep kStartSalonTask{kSalonQuest, 5};
inline constexpr TutorialStep kSalonTaskStarted{kSalonQuest, 6};
inline constexpr TutorialStep kGoHome{kSalonQuest, 7};

inline constexpr TutorialStep kHomeTaskGreeting{kHomeTaskQuest, 0};
inline constexpr TutorialStep kTapHomeClerk{kHomeTaskQuest, 2};
inline constexpr TutorialStep kStartHomeTask{kHomeTaskQuest, 3};
inline constexpr TutorialStep kHomeTaskStarted{kHomeTaskQuest, 4};
inline constexpr TutorialStep kAnswerCallForHelp{kHomeTaskQuest, 5};

inline constexpr TutorialStep kTapBusyClerk{kGemFinishQuest, 2};
inline constexpr TutorialStep kPressFinishNow{kGemFinishQuest, 3};

// Values of `QuestBook::m_arrow_sub`; each quest counts from 0.
namespace arrow {
inline constexpr int kMenuButton = 0, kShopButton = 1, kShopItem = 2, kConfirmPlacement = 3, kLeaveDecoration = 4;
inline constexpr int kSalonButton = 0, kSalonClerk = 1, kSalonTask = 2, kHomeButton = 3;
inline constexpr int kHomeClerk = 0, kHomeTask = 1, kStaffList = 2, kStaffClose = 3;
inline constexpr int kBusyClerk = 0, kFinishNowButton = 1, kPayButton = 2;
}  // namespace arrow
}  // namespace tutorial
