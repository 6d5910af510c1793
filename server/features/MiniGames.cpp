// The rewards of the two mini-games. The device runs the games, so all that can be checked is how many a day are won.
#include <algorithm>

#include "server/features/Features.h"

namespace server {
namespace {

// By the game's number: the rule of its plays a day, which also names today's count, and the column of its gold.
constexpr struct {
    const char* dailyLimit;
    const char* gold;
} kGames[] = {{"recycle_count", "success_2"}, {"box_count", "success_1"}};

constexpr int kHighestRewardLevel = 60;

// [user id, game, game] -> [game, game, gold]
Json::Value payForWin(Call& call) {
    Player& player = call.player();
    const int number = call.args[1].integer(0, std::size(kGames) - 1);
    const auto& game = kGames[number];
    require(player.dailyCount(game.dailyLimit, call.today()) < call.tables.number(game.dailyLimit),
            RetCode::NotAllowed);
    player.addToDailyCount(game.dailyLimit, call.today());

    const Row& rewards = call.tables.get("Minigame_box_reward", "level", std::min(player.level, kHighestRewardLevel));
    player.gold += rewards.integer(game.gold);
    return list(number, number, rewards.integer(game.gold));
}

}  // namespace

Feature miniGameFeature() { return {.modes = {{"getminireward", payForWin}}}; }

}  // namespace server
