// The challenges and the weekly tasks. The game counts towards them and reports its counters only at launch, so the
// server cannot tell when one is reached; it pays the table's reward, and each reward once.
#include "server/features/Challenges.h"

#include <algorithm>

#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS challenge_rewards (
        player INTEGER, round INTEGER, number INTEGER, PRIMARY KEY (player, round, number));
)";

constexpr int kCounters = 5;
constexpr int kForEver = 0;

// The challenges are one round that never ends; the weekly tasks start a new one each Monday.
int roundOf(const Call& call, const Argument& weekly) {
    constexpr int kDaysPerWeek = 7;
    if (weekly.integer(0, 1) == 0) return kForEver;
    std::tm local{};
    localtime_r(&call.now, &local);
    const int daysSinceMonday = (local.tm_wday + kDaysPerWeek - 1) % kDaysPerWeek;
    return std::stoi(dayText(call.now - daysSinceMonday * kSecondsPerDay));
}

// [user id, counters, weekly] -> the counters that hold: the higher of both sides, or none in a new week
Json::Value saveCounters(Call& call) {
    Player& player = call.player();
    const int round = roundOf(call, call.args[2]);
    const std::string prefix = round == kForEver ? "challenge_" : "weekly_";
    const bool newRound = player.value(prefix + "round", round) != round;
    player.setValue(prefix + "round", round);

    Json::Value counters = list();
    for (int counter = 0; counter < kCounters; ++counter) {
        const std::string name = prefix + std::to_string(counter);
        const int count = newRound ? 0 : std::max(call.args[1][counter].amount(), static_cast<int>(player.value(name)));
        player.setValue(name, count);
        counters.append(count);
    }
    return counters;
}

// [user id, weekly] -> the numbers rewarded
Json::Value listRewarded(Call& call) {
    Json::Value numbers = list();
    for (const Row& row : call.db.rows("SELECT number FROM challenge_rewards WHERE player = ? AND round = ?",
                                       call.player().id, roundOf(call, call.args[1]))) {
        numbers.append(row.integer("number"));
    }
    return numbers;
}

// [user id, number, currency, amount, weekly]
Json::Value takeReward(Call& call) {
    const int round = roundOf(call, call.args[4]);
    const int number = call.args[1].integer();
    const Row& challenge = call.tables.get(round == kForEver ? "ChallengeQuest" : "WeeklyQuest", "Number", number);
    require(
        call.db.run("INSERT OR IGNORE INTO challenge_rewards VALUES (?, ?, ?)", call.player().id, round, number) > 0,
        RetCode::AlreadyDone);
    credit(call.player(), static_cast<Currency>(challenge.integer("Reward_Kind")), challenge.integer("Reward"));
    return list(number, challenge.integer("Reward_Kind"), challenge.integer("Reward"));
}

}  // namespace

void credit(Player& player, Currency currency, int amount) {
    if (currency == Currency::Gold) player.gold += amount;
    if (currency == Currency::Gems) player.gems += amount;
    if (currency == Currency::Hearts) player.hearts += amount;
}

Feature challengeFeature() {
    return {
        .schema = kSchema,
        .modes = {{"challengesave", saveCounters}, {"challengelist", listRewarded}, {"challengereward", takeReward}}};
}

}  // namespace server
