// Balloon kinds. Several are ranges with a number added, so they stay plain integers.
#pragma once

namespace balloon {
// Over furniture.
inline constexpr int kUnusable = 5;
inline constexpr int kCare = 6;
inline constexpr int kRepair1 = 7;
inline constexpr int kRepair2 = 8;
inline constexpr int kRepair3 = 9;
inline constexpr int kLetter = 10;
inline constexpr int kRecycle = 11;
inline constexpr int kBoxStack = 12;

// Over characters.
inline constexpr int kCashback = 30;
inline constexpr int kCheerUpBase = 30;  // plus the cheer-up type
inline constexpr int kBabyGrown = 40;
inline constexpr int kCatWantsPlay = 41;
inline constexpr int kDogWantsPlay = 42;
inline constexpr int kBabyCrying = 43;
inline constexpr int kThief = 44;
inline constexpr int kSalesman = 45;
inline constexpr int kQuest = 46;
inline constexpr int kBabyWantsPlay = 47;
inline constexpr int kDrunk = 48;
inline constexpr int kCarman = 49;
inline constexpr int kStrolling = 50;
inline constexpr int kHelpMissed = 55;
inline constexpr int kMarkerBase = 56;  // plus the clerk category
inline constexpr int kLastOutTaskMarker = 75;
inline constexpr int kNeedWork = 100;  // the first of the animated ones
inline constexpr int kOffToWork = 101;
inline constexpr int kLastAnimated = 104;
inline constexpr int kTalkBase = 200;  // plus the task number
inline constexpr int kEventCat = 300;

inline constexpr unsigned kPermanent = 0;  // as a life
inline constexpr int kNeedWorkOffset = 8;  // points above the usual place
}  // namespace balloon
