/*
 * Turns each day's reward text into a map from player level to amount, which rewardForLevel looks
 * up.
 */
#include "game/data/shop/DailyRewardDataManger.h"

#include <boost/icl/interval_map.hpp>

#include "engine/Log.h"
#include "game/data/Columns.h"

struct DailyRewardData::LevelRanges : boost::icl::interval_map<int, int> {};

// Groups of "last level,amount" separated by "^"; each starts where the one before ended.
static void readRewards(DailyRewardData& day, const std::string& text) {
    auto ranges = std::make_shared<DailyRewardData::LevelRanges>();
    int start = 0;
    for (const std::string& group : splitText(text, "^")) {
        std::array<int, 2> values{0, 0};
        parseField(group, values);
        const auto [end, amount] = values;
        if (start >= 0 && end >= 1 && amount >= 1) {
            // Open on the left and closed on the right: "10,5^20,8" gives 5 for levels 1 to 10 and
            // 8 for levels 11 to 20.
            ranges->add({boost::icl::interval<int>::left_open(start, end), amount});
            engine::logLine("start:%d, end:%d, reward:%d", start, end, amount);
        }
        // Moves on even past a skipped group, so "10,0^20,8" leaves levels 1 to 10 with no reward.
        start = end;
    }
    day.rewards = std::move(ranges);
}

const Columns<DailyRewardData> kColumns{{"sort_rwd", readRewards}};

DailyRewardDataManger::DailyRewardDataManger() : Catalogue(readRecords(Table::AttendEvent, kColumns)) {}

int DailyRewardData::rewardForLevel(int level) const { return rewards ? (*rewards)(level) : 0; }
