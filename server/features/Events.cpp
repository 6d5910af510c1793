// Advertisements and collect events.
#include <algorithm>

#include "server/features/Features.h"
#include "server/features/Friends.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

// Each names both a rule, the views allowed a day, and the player's count of today's.
constexpr const char* kQuestAds = "ad_quest_count";
constexpr const char* kRewardAds = "ad_reward_count";

int viewsLeft(Call& call, const char* kind) {
    return call.tables.number(kind) - call.player().dailyCount(kind, call.today());
}

void countView(Call& call, const char* kind) {
    require(viewsLeft(call, kind) > 0, RetCode::NotAllowed);
    call.player().addToDailyCount(kind, call.today());
}

// [user id, 1 after an advertisement for a quest] -> [views left for quests, and for rewards]
Json::Value countAdvertisements(Call& call) {
    if (call.args[1].integer(0, 1) == 1) countView(call, kQuestAds);
    return list(viewsLeft(call, kQuestAds), viewsLeft(call, kRewardAds));
}

// [user id]
Json::Value rewardAdvertisement(Call& call) {
    countView(call, kRewardAds);
    call.player().gold += call.tables.number("ad_reward_gold");
    return list();
}

bool isRunning(Call& call, const Row& event) {
    return event.text("start") <= call.today() && call.today() <= event.text("end");
}

// [user id, whom, kind, event] -> [event, items held]. One a day from each friend asked, or one for a gem.
Json::Value collectItem(Call& call) {
    constexpr int kForAGem = 3;
    Player& player = call.player();
    const int event = call.args[3].integer();
    require(isRunning(call, call.tables.get("collect", "num", event)), RetCode::NotAllowed);
    if (call.args[2].integer(1, kForAGem) == kForAGem) {
        player.pay({.gems = 1});
    } else {
        // Only a friend: anyone may make accounts, and each stranger asked would bring one more item a day.
        const Player asked = call.member(call.args[1]);
        require(asked.id != player.id, RetCode::NotFound);
        require(isFriend(call, player.id, asked.id), RetCode::NotAllowed);
        const std::string counter = "collect_from_" + std::to_string(asked.id);
        require(player.dailyCount(counter, call.today()) == 0, RetCode::AlreadyDone);
        player.addToDailyCount(counter, call.today());
    }
    player.give(Stock::CollectItem, event);
    return list(event, player.amountOf(Stock::CollectItem, event));
}

// [user id, event, furniture, its cost] -> [event, items left]. The cost sent is not trusted.
Json::Value exchangeItems(Call& call) {
    const int number = call.args[1].integer();
    const int furniture = call.args[2].integer();
    const Row& event = call.tables.get("collect", "num", number);
    const std::vector<int> rewards = event.integers("reward");
    const std::size_t position = std::ranges::find(rewards, furniture) - rewards.begin();
    require(position < rewards.size(), RetCode::NotFound);
    call.player().take(Stock::CollectItem, number, event.integers("rewardvalue").at(position));
    giveFurniture(call, furniture);
    return list(number, call.player().amountOf(Stock::CollectItem, number));
}

// [user id] -> the event rewards taken; there are none to take
Json::Value listEventRewards(Call&) { return list(); }

void describe(Call& call, Json::Value& data) {
    // The kind of notice that greets the player, 0 for none: everybody's rule, unless the player has a value of that
    // name.
    constexpr const char* kNotice = "event_notice";
    data["eventnotice"] = call.player().value(kNotice, call.tables.number(kNotice));
}

}  // namespace

Feature eventFeature() {
    return {.modes = {{"adviewcnt", countAdvertisements},
                      {"adview", rewardAdvertisement},
                      {"setcollectitem", collectItem},
                      {"exchangecollectitem", exchangeItems},
                      {"geteventrewardlist", listEventRewards}},
            .describe = describe};
}

}  // namespace server
