// The attendance reward for each day of a week of logins, and the rewards for a run of finished daily quests.
#include "server/features/DailyRewards.h"

#include <sstream>

#include "server/features/Challenges.h"
#include "server/features/Features.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

constexpr int kAttendanceDays = 7;
constexpr int kLastGoldDay = 5;
// The kinds that the attendance answer names, chosen apart from the Currency value given to
// credit().
constexpr int kAttendanceGold = 1, kAttendanceGems = 4;

constexpr int kComboFurniture = 4;  // in place of a currency
constexpr int kComboSteps = 4;
// Kept as a number in the player's values and sent as that number in the combo card, so the order
// of the names matters.
enum class StepState { NotEarned, Ready, Taken };

// A count of successive days. It starts again after a missed day, and after its last.
class Streak {
public:
    // The count and its last day live with the player, so two Streaks of the same name share their
    // state. The length must be at least 1, since days are taken modulo it.
    Streak(Call& call, std::string name, int length) : m_call(call), m_name(std::move(name)), m_length(length) {}

    // A missed day does not clear the stored count; it only reads as 0 until the next countToday()
    // writes 1 over it.
    int days() const { return countedToday() || countedYesterday() ? stored() : 0; }
    bool countedToday() const { return lastDay() == m_call.today(); }
    // With a length of 7, 3 days up to yesterday give 3 % 7 + 1 = 4, a full 7 give 1, and a missed
    // day gives 0 % 7 + 1 = 1.
    int daysWithToday() const { return countedToday() ? stored() : days() % m_length + 1; }

    void countToday() {
        // The count is written before the day: once the day is today's, daysWithToday() returns
        // the stored count unchanged. For the same reason a second call on one day adds nothing.
        m_call.player().setValue(m_name, daysWithToday());
        m_call.player().setText(m_name + "_day", m_call.today());
    }

private:
    int stored() const { return static_cast<int>(m_call.player().value(m_name)); }
    std::string lastDay() const { return m_call.player().text(m_name + "_day"); }
    bool countedYesterday() const { return lastDay() == dayText(m_call.now - kSecondsPerDay); }

    Call& m_call;
    std::string m_name;
    int m_length;
};

Streak attendance(Call& call) { return {call, "attendance", kAttendanceDays}; }

const Row& comboStep(Call& call, int step) { return call.tables.get("dailyCombo", "step", step); }

Streak combo(Call& call) {
    const std::vector<Row>& steps = call.tables.rows("dailyCombo");
    // The last row sets the length of the run, so it must hold the highest number of days. Without
    // rows, 1 keeps the modulo from dividing by zero.
    return {call, "quest_combo", steps.empty() ? 1 : steps.back().integer("days")};
}

std::string stepKey(int step) { return "quest_combo_step" + std::to_string(step); }

// [user id, 1] -> [day of the streak, 1 when today's reward is taken]
Json::Value attendanceDay(Call& call) {
    const Streak streak = attendance(call);
    return list(streak.daysWithToday(), streak.countedToday() ? 1 : 0);
}

// [user id, building] -> [reward kind, amount]
Json::Value takeAttendanceReward(Call& call) {
    Streak streak = attendance(call);
    require(!streak.countedToday(), RetCode::AlreadyDone);
    streak.countToday();
    const std::vector<Row>& days = call.tables.rows("attendevent");
    // Today is counted by now, so this is today's number, from 1, and its row is at one less.
    const int day = streak.days();
    require(day <= std::ssize(days), RetCode::NotFound);
    const int amount = rewardForLevel(days[day - 1].text("sort_rwd"), call.player().level);
    credit(call.player(), day <= kLastGoldDay ? Currency::Gold : Currency::Gems, amount);
    return list(day <= kLastGoldDay ? kAttendanceGold : kAttendanceGems, amount);
}

// [user id] -> [days, the state of each step]
Json::Value comboCard(Call& call) {
    Json::Value card = list(combo(call).days());
    for (int step = 1; step <= kComboSteps; ++step) card.append(static_cast<int>(call.player().value(stepKey(step))));
    return card;
}

// [user id, step] -> [step, currency, amount]
Json::Value takeComboReward(Call& call) {
    const int step = call.args[1].integer(1, kComboSteps);
    require(call.player().value(stepKey(step)) == static_cast<int>(StepState::Ready), RetCode::NotAllowed);
    call.player().setValue(stepKey(step), static_cast<int>(StepState::Taken));
    const Row& reward = comboStep(call, step);
    const int kind = reward.integer("currency"), amount = reward.integer("amount");
    // For furniture the amount is the item to give, not a quantity.
    if (kind == kComboFurniture) {
        giveFurniture(call, amount);
    } else {
        credit(call.player(), static_cast<Currency>(kind), amount);
    }
    return list(step, kind, amount);
}

void describe(Call& call, Json::Value& data) { data["questcombo"] = comboCard(call); }

}  // namespace

int rewardForLevel(const std::string& ranges, int level) {
    std::istringstream text(ranges);
    int lastLevel = 0, amount = 0;
    // In "10,5^20,8" level 10 gives 5, level 15 passes the first range and gives 8, and level 21
    // runs out of text and gives 0. The ranges must therefore ascend.
    for (char separator = 0; text >> lastLevel >> separator >> amount; text >> separator) {
        if (level <= lastLevel) return amount;
    }
    return 0;
}

void countDailyQuest(Call& call) {
    Streak streak = combo(call);
    if (streak.countedToday()) return;
    streak.countToday();
    for (int step = 1; step <= kComboSteps; ++step) {
        const bool taken = call.player().value(stepKey(step)) == static_cast<int>(StepState::Taken);
        // A new run reopens the steps taken, while one still Ready stays claimable. This comes
        // before the next test, so that a taken step due on day 1 ends as Ready.
        if (streak.days() == 1 && taken) call.player().setValue(stepKey(step), static_cast<int>(StepState::NotEarned));
        if (streak.days() == comboStep(call, step).integer("days")) {
            call.player().setValue(stepKey(step), static_cast<int>(StepState::Ready));
        }
    }
}

Feature dailyRewardFeature() {
    return {.modes = {{"dailycnt", attendanceDay},
                      {"rewarddaily", takeAttendanceReward},
                      {"qcombostat", comboCard},
                      {"qcomboupdate", takeComboReward}},
            .describe = describe};
}

}  // namespace server
