// The popularity bonus: points that the game collects up to its level's maximum, and the gold paid for a full bonus.
#include <algorithm>

#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kBonus = "pop_bonus";
constexpr const char* kTableKey = "PopBonusMax";
constexpr int kMostAtOnce = 1000;

// The two lists of the table's text, each indexed by level: the most bonus points, and the gold that they pay.
struct BonusOfLevel {
    int most = 0;
    int reward = 0;
};

std::vector<int> numbersOf(const std::string& text) { return Row{{{"n", text}}}.integers("n"); }

BonusOfLevel bonusOf(Call& call, int level) {
    for (const Row& row : call.tables.rows("gameData")) {
        const std::string text = row.text(kTableKey);
        const auto open = text.find('"'), close = text.find('"', open + 1);
        if (text.empty() || open == std::string::npos || close == std::string::npos) continue;
        const std::vector<int> most = numbersOf(text.substr(0, open)), reward = numbersOf(text.substr(close + 1));
        const auto at = [level](const std::vector<int>& list) {
            return level >= 0 && level < std::ssize(list) ? list[level] : 0;
        };
        return {at(most), at(reward)};
    }
    return {};
}

// [user id, kind, points]
Json::Value addBonus(Call& call) {
    Player& player = call.player();
    const int most = bonusOf(call, player.level).most;
    require(most > 0, RetCode::NotAllowed);
    const std::int64_t bonus = player.value(kBonus) + call.args[2].integer(0, kMostAtOnce);
    player.setValue(kBonus, std::min<std::int64_t>(bonus, most));
    return list();
}

// [user id] -> {gold}
Json::Value claimBonus(Call& call) {
    Player& player = call.player();
    const BonusOfLevel bonus = bonusOf(call, player.level);
    require(bonus.most > 0 && player.value(kBonus) >= bonus.most, RetCode::NotAllowed);
    player.setValue(kBonus, 0);
    // The game drops the gold as a coin, and books it with its other takings when it is picked up.
    Json::Value data(Json::objectValue);
    data["gold"] = bonus.reward;
    return data;
}

}  // namespace

Feature popularityBonusFeature() { return {.modes = {{"updatepoppoint", addBonus}, {"rewardpoppoint", claimBonus}}}; }

}  // namespace server
