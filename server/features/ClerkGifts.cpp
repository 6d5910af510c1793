// Gifts to clerks: the player's stock of them, a clerk's gauge that each gift fills, and the reward of a full one.
#include <algorithm>

#include "server/features/Clerks.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS clerk_gifts (player INTEGER, npc INTEGER, points INTEGER, resting_until INTEGER,
                                            PRIMARY KEY (player, npc));
)";

// What the reward popup shows: a kind, then an amount.
constexpr int kGoldReward = 1;

struct Gauge {
    int points = 0;
    std::int64_t restingUntil = 0;
};

Gauge gaugeOf(Call& call, int npc) {
    const auto row = call.db.row("SELECT * FROM clerk_gifts WHERE player = ? AND npc = ?", call.player().id, npc);
    return row ? Gauge{row->integer("points"), row->integer64("resting_until")} : Gauge{};
}

void setGauge(Call& call, int npc, const Gauge& gauge) {
    call.db.run("REPLACE INTO clerk_gifts VALUES (?, ?, ?, ?)", call.player().id, npc, gauge.points,
                gauge.restingUntil);
}

// [user id] -> [[gift, amount]...]. Its state is the time and each clerk's gauge: {"dttm": time, "npcgift": [[clerk,
// points, time from which the clerk takes gifts again]...]}, so that a gauge outlives the game.
Json::Value listGifts(Call& call) {
    Json::Value rows = list();
    for (const Row& held : call.player().holdings(Stock::ClerkGift))
        rows.append(list(held.integer("item"), held.integer("amount")));
    call.state["dttm"] = timeText(call.now);
    Json::Value& gauges = call.state["npcgift"] = list();
    for (const Row& gauge : call.db.rows("SELECT * FROM clerk_gifts WHERE player = ? ORDER BY npc", call.player().id))
        gauges.append(list(gauge.integer("npc"), gauge.integer("points"),
                           timeText(std::max<std::time_t>(gauge.integer64("resting_until"), call.now))));
    return rows;
}

// [user id, clerk, gift] -> [clerk, gift]. A resting clerk takes nothing; a full gauge stays full.
Json::Value giveGift(Call& call) {
    const int npc = call.args[1].integer();
    const int gift = call.args[2].integer();
    ownedClerk(call, npc);
    call.tables.get("npcGIFT", "CollectionID", gift);
    Gauge gauge = gaugeOf(call, npc);
    require(gauge.restingUntil <= call.now, RetCode::NotAllowed);
    call.player().take(Stock::ClerkGift, gift);
    gauge.points = std::min(gauge.points + call.tables.number("npc_gift_point"), call.tables.number("npc_gift_max"));
    setGauge(call, npc, gauge);
    return list(npc, gift);
}

// [user id, clerk] -> [clerk, reward kind, amount]. Empties the gauge, and the clerk rests for a day.
Json::Value collectReward(Call& call) {
    const int npc = call.args[1].integer();
    ownedClerk(call, npc);
    Gauge gauge = gaugeOf(call, npc);
    require(gauge.restingUntil <= call.now, RetCode::AlreadyDone);
    require(gauge.points >= call.tables.number("npc_gift_max"), RetCode::NotAllowed);
    const int gold = call.tables.number("npc_gift_reward_gold");
    call.player().gold += gold;
    setGauge(call, npc, {.points = 0, .restingUntil = call.now + kSecondsPerDay});
    return list(npc, kGoldReward, gold);
}

void welcome(Call& call) {
    const int each = call.tables.number("npc_gift_welcome");
    for (const Row& gift : call.tables.rows("npcGIFT"))
        call.player().give(Stock::ClerkGift, gift.integer("CollectionID"), each);
}

}  // namespace

Feature clerkGiftFeature() {
    return {.schema = kSchema,
            .modes = {{"collitemmy", listGifts}, {"myclerkgift", giveGift}, {"myclerkrewardlike", collectReward}},
            .welcome = welcome};
}

}  // namespace server
