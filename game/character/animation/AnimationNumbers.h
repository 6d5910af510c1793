// The animation numbers that code and tables ask for, and the record behind each. The baker includes this too.
#pragma once

#include <array>
#include <cstdint>

namespace anim {
inline constexpr int kNone = -1;
inline constexpr int kIdle = 0;
inline constexpr int kStretch = 5;
inline constexpr int kLookAround = 10;

// A baby's three idle motions at each age.
inline constexpr std::array kNewborn{1815, 1835, 1840};
inline constexpr std::array kCrawler{15, 20, 25};
inline constexpr std::array kToddler{30, 35, 40};

// A walk is five numbers, one for each view.
enum class View { Front, FrontSide, Side, BackSide, Back };
inline constexpr int kWalk = 45;
inline constexpr int kRun = 60;

// An intruder's motions, and the shop owner's while chasing it off.
struct IntruderMotions {
    int walkIn, walkOut, walkStopped, act, stopped, ownerChasing;
};
inline constexpr IntruderMotions kThief{500, 485, 480, 470, 475, 495};
inline constexpr IntruderMotions kDrunk{505, 505, 510, 515, 520, 525};
inline constexpr IntruderMotions kSalesman{kWalk, 455, 450, 440, 445, 465};
inline constexpr IntruderMotions kCarman{530, 530, 535, 540, 545, 550};

inline constexpr std::array kCheeredUp{3325, 3330, 3335, 3340, 3345};
inline constexpr int kAskCheerUp = 3350;
inline constexpr int kRefreshed = 3415;
inline constexpr int kCatWalk = 3420;
inline constexpr int kCatIdle = 3425;
inline constexpr int kMonkeyWalk = 3430;
inline constexpr int kMonkeyIdle = 3435;

inline constexpr int kNumbers = 3995;
inline constexpr int kRecordsPerSex = 861;

namespace detail {
inline constexpr int kGroup = 5;

// The numbers of a group share one record, except in the walks, whose views differ.
constexpr bool startsRecord(int number) {
    constexpr int kWalks[][2] = {{45, 74}, {450, 459}, {480, 489}, {500, 514}, {530, 539}};
    for (const auto& [first, last] : kWalks) {
        if (number >= first && number <= last) return true;
    }
    constexpr int kFromBehind = static_cast<int>(View::BackSide);  // animals have just two views
    return number % kGroup == 0 || number == kCatWalk + kFromBehind || number == kMonkeyWalk + kFromBehind;
}

constexpr std::array<std::int32_t, kNumbers> makeRecordTable() {
    std::array<std::int32_t, kNumbers> table{};
    int record = -1;
    for (int number = 0; number < kNumbers; ++number) {
        if (startsRecord(number)) ++record;
        table[number] = record;
    }
    constexpr int kSharedRecord = 122;
    for (int middleOfGroup : {462, 467}) table[middleOfGroup] = kSharedRecord;
    return table;
}
}  // namespace detail

// The animation record of each number for sex 0. The other sex's lie kRecordsPerSex further on.
inline constexpr auto kRecordOfNumber = detail::makeRecordTable();
static_assert(kRecordOfNumber.back() == kRecordsPerSex - 1);
}  // namespace anim
