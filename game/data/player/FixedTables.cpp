/*
 * Answers questions of game balance from constant tables and holds no state. Three helpers do most
 * of the reading: entry takes a value by position, reached counts the thresholds passed, and
 * fromLevel takes the value of the latest step begun. The last two search by halves, so their
 * tables must stay in ascending order. The public methods pick a table and a helper, and some add
 * a guard on the level or type.
 */
#include "game/data/player/FixedTables.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// In a table of seven, index -1 reads the first value and index 99 the last. The table must not be
// empty, since the upper bound would then lie below the lower one.
int entry(std::span<const int> table, int index) { return table[std::clamp<int>(index, 0, std::ssize(table) - 1)]; }

// How many of these levels have been reached.
int reached(std::span<const int> levels, int level) {
    // upper_bound steps past equal levels, so a threshold counts from the very level it names:
    // level 8 has reached 1, 2, 5 and 8 of kMachineLevels, which gives 4.
    return static_cast<int>(std::ranges::upper_bound(levels, level) - levels.begin());
}

struct LevelValue {
    int level;
    int value;
};

// A value that holds from its level on; 0 before the first.
int fromLevel(std::span<const LevelValue> steps, int level) {
    // Finds the first step above the level; the one before it holds. In kTotalAPLimits, level 9
    // finds the step at 10 and so gives 1500, from the step at 8.
    const auto next = std::ranges::upper_bound(steps, level, {}, &LevelValue::level);
    return next == steps.begin() ? 0 : std::prev(next)->value;
}

// From level 1. The dips at levels 35 and 57 are part of the game's balance.
constexpr int kExp[]{100,      110,      115,      120,      125,      500,      1700,     3200,     5500,
                     10700,    15100,    31600,    75000,    117300,   186600,   263500,   346700,   448200,
                     609800,   759900,   1013900,  1135500,  1443600,  1694000,  2142800,  2494600,  3093700,
                     3273000,  4006300,  4602400,  5568100,  6348800,  7610800,  8625100,  413000,   10619300,
                     12305400, 13838800, 15444300, 17399300, 19381700, 19873200, 22109700, 24726600, 27653600,
                     30891300, 34321300, 38297900, 42488300, 42657500, 47295200, 52983100, 58710500, 65358800,
                     72778800, 80972000, 79723100, 88653200, 98118500, 109117800};

// Each number is the level that opens one more, so the length of the list is also the highest
// limit: seven machines from level 50. The limit and the opening level read the same list, which
// keeps the two in agreement.
constexpr int kMachineLevels[]{1, 2, 5, 8, 15, 30, 50};
constexpr int kMannequinLevels[]{1, 3, 7, 13, 25, 37, 48};
constexpr int kDressRoomLevels[]{1, 3, 9, 24, 39};
constexpr int kHangerLevels[]{1, 2, 5, 10, 15, 30, 50};
// The leading 0 only serves lookups by position; getClerkLimit leaves it out, or it would count
// one clerk too many. The two entries of 1 open two clerks together at level 1.
constexpr int kClerkLevels[]{0, 1, 1, 2, 5, 8, 10, 15, 30, 42, 50};  // by the number of clerks, from none
constexpr int kCityLevels[]{16, 31, 46};

constexpr LevelValue kTotalAPLimits[]{{1, 400},   {2, 700},   {5, 1150},  {8, 1500},  {10, 1700},
                                      {15, 2350}, {20, 2600}, {25, 2850}, {30, 3700}, {35, 4000},
                                      {40, 4300}, {45, 4600}, {50, 5700}, {55, 6050}, {60, 6400}};
constexpr LevelValue kLevelUpPopups[]{{0, 0},   {1, 0},    {2, 202}, {3, 50},   {5, 202}, {7, 18},  {8, 74},
                                      {9, 34},  {10, 138}, {13, 18}, {15, 202}, {24, 34}, {25, 18}, {30, 202},
                                      {37, 18}, {39, 34},  {42, 10}, {48, 18},  {50, 202}};
constexpr int kPlainLevelUpPopup = 1;

constexpr int kAPLimit = 100;
constexpr int kExchangeRate = 2819;
constexpr int kPopularityAboveLevel = 5;
constexpr int kAllCleanReward = 400;
constexpr int kAllCleanGoldReward = 100;

// Read by level without a shift, so position 0 stands before the first level. Level 2 gives
// 120000, and level 6 and above give 600000.
constexpr int kAPWaitTimes[]{9999999, 600000, 120000, 180000, 240000, 300000, 600000};
// Positions 0 to 60 match the levels, so level 1 reads 14421 and anything above 60 reads 1104.
// kClientTimes below is laid out the same way.
constexpr int kAPIntervals[]{0,    14421, 11539, 10285, 9261, 7786, 7081, 6553, 6039, 5598, 5214, 4847, 4553,
                             4269, 4018,  3793,  3715,  3524, 3339, 3162, 3012, 2962, 2824, 2697, 2656, 2539,
                             2428, 2394,  2296,  2202,  2174, 2088, 2062, 1983, 1907, 1884, 1815, 1794, 1730,
                             1710, 1650,  1632,  1576,  1559, 1507, 1490, 1442, 1426, 1381, 1367, 1324, 1310,
                             1270, 1257,  1219,  1207,  1195, 1160, 1148, 1115, 1104};
constexpr int kClientTimes[]{0,    13357, 12826, 12384, 12009, 11539, 11150, 10925, 10628, 10370, 10142, 9877, 9700,
                             9490, 9303,  9135,  8948,  8812,  8659,  8493,  8368,  8232,  8108,  7994,  7873, 7762,
                             7646, 7540,  7443,  7342,  7250,  7155,  7067,  6978,  6889,  6806,  6724,  6648, 6571,
                             6495, 6421,  6347,  6279,  6208,  6142,  6074,  6009,  5945,  5883,  5823,  5763, 5704,
                             5646, 5588,  5533,  5478,  5424,  5371,  5319,  5268,  5217};
// The position is the item code, so entries must not be moved or left out. A code below 0 reads
// 99999, and one past the end reads 100.
constexpr int kFreeItemPrices[]{99999, 6,   9,   15,  0,   0,   10,  20,  40,  80,  150, 280, 60,  99,  34,  60,
                                99,    999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999,
                                999,   999, 999, 999, 999, 999, 999, 999, 999, 2,   8,   15,  50,  70,  100};

constexpr int kDPGameExp[]{0, 3, 14, 24, 32, 39, 47, 54, 63, 71, 81};
constexpr int kDPGameGold[]{0, 200, 240, 280, 320, 360, 400, 440, 480, 520, 560};
constexpr int kDPGameExpPerGold = 2;

// There is one name more than there are scores. A score added here needs a name as well, or the
// highest friendship would read past the end of the names.
constexpr int kFriendshipScores[]{100, 200, 300};
constexpr const char* kFriendshipNames[]{"鄰居", "一般朋友", "好朋友", "知己好友"};

// By order type from 1, then by option.
using OrderValues = std::array<std::array<int, 3>, 4>;
constexpr OrderValues kOrderGold{{{4, 5, 6}, {8, 10, 12}, {12, 15, 18}, {16, 20, 24}}};
constexpr OrderValues kOrderCash{{{8, 10, 12}, {12, 15, 18}, {16, 20, 24}, {20, 24, 30}}};
constexpr int kOrderTimes[]{4, 8, 12};

int orderValue(const OrderValues& values, int type, int option) {
    // The type is checked but the option is clamped: in kOrderGold, type 2 with option 1 gives 10
    // and with option 7 gives 12, while type 5 gives 0.
    return type >= 1 && type <= std::ssize(values) ? entry(values[type - 1], option) : 0;
}

}  // namespace

// The table starts at level 1, hence the shift: level 1 reads 100 and level 60 the last entry.
int FixedTables::getExpList(int level) { return entry(kExp, level - 1); }
int FixedTables::getMachineLimit(int level) { return reached(kMachineLevels, level); }
int FixedTables::getMannequinLimit(int level) { return reached(kMannequinLevels, level); }
int FixedTables::getClerkLimit(int level) { return reached(std::span(kClerkLevels).subspan(1), level); }
int FixedTables::getDressRoomLimit(int level) { return reached(kDressRoomLevels, level); }
int FixedTables::getHangerLimit(int level) { return reached(kHangerLevels, level); }
int FixedTables::getTotalAPLimitWithLevel(int level) { return fromLevel(kTotalAPLimits, level); }
int FixedTables::getAPLimit(int level) { return level > 0 ? kAPLimit : 0; }
int FixedTables::getExchangeRate(int level) { return level > 0 ? kExchangeRate : 0; }
int FixedTables::getPopularityMax(int level) { return level > 0 ? level + kPopularityAboveLevel : 0; }
int FixedTables::getAddAPWaitTime(int level) { return entry(kAPWaitTimes, level); }
int FixedTables::getAddAPinterval(int level) { return entry(kAPIntervals, level); }
int FixedTables::getCreateClientTimeBase(int level) { return entry(kClientTimes, level); }
// The guard is at the upper end only: level 60 still gives the reward and level 61 gives 0.
int FixedTables::getAllCleanReward(int level) { return level <= kLastLevel ? kAllCleanReward : 0; }
int FixedTables::getAllCleanGoldReward(int level) { return level <= kLastLevel ? kAllCleanGoldReward : 0; }

int FixedTables::getLevelUpPopupState(int level) {
    // Needs an exact match, unlike fromLevel: level 5 gives 202, but level 6 is not listed and
    // gives 1.
    const auto found = std::ranges::find(kLevelUpPopups, level, &LevelValue::level);
    return found == std::end(kLevelUpPopups) ? kPlainLevelUpPopup : found->value;
}

// With two open, index 2 gives level 5. With all seven open the index is clamped and 50 comes
// back, so the answer does not tell that none is left to open.
int FixedTables::getLevelMachine(int index) { return entry(kMachineLevels, index); }
int FixedTables::getLevelMannequin(int index) { return entry(kMannequinLevels, index); }
int FixedTables::getLevelDressRoom(int index) { return entry(kDressRoomLevels, index); }
int FixedTables::getLevelHanger(int index) { return entry(kHangerLevels, index); }
int FixedTables::getLevelClerk(int index) { return entry(kClerkLevels, index); }
int FixedTables::shopCityLevel(int index) { return entry(kCityLevels, index); }
int FixedTables::getFitemPrice(int itemCode) { return entry(kFreeItemPrices, itemCode); }

int FixedTables::getDPGameLevelExpTable(int gameLevel) { return entry(kDPGameExp, gameLevel); }
// Derived from the gold, so a change to kDPGameGold changes both rewards: game level 3 gives 280
// gold and 560 experience.
int FixedTables::getDPGameRewardExp(int gameLevel) { return kDPGameExpPerGold * getDPGameRewardGold(gameLevel); }
int FixedTables::getDPGameRewardGold(int gameLevel) { return entry(kDPGameGold, gameLevel); }

// Runs from 1 to 4: a score of 99 gives 1, 100 gives 2 and 300 gives 4.
int FixedTables::getViralFriendLevel(int score) { return 1 + reached(kFriendshipScores, score); }
std::string FixedTables::getViralFriendLevelName(int score) { return kFriendshipNames[getViralFriendLevel(score) - 1]; }
int FixedTables::getOrderManageViral(int type, int option) { return orderValue(kOrderGold, type, option); }
int FixedTables::getOrderManageCashViral(int type, int option) { return orderValue(kOrderCash, type, option); }
int FixedTables::getOrderManageTime(int type) {
    // Types count from 0 here, and from 1 in orderValue. Type 2 gives 12, and a type outside the
    // table gives 0 instead of the nearest entry.
    return type >= 0 && type < std::ssize(kOrderTimes) ? kOrderTimes[type] : 0;
}
