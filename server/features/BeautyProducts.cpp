// Beauty-product orders: a delivery paid in gold that arrives after its time, one at a time for each stand.
#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS beauty_orders (player INTEGER, stand INTEGER, material INTEGER, ready INTEGER,
                                              PRIMARY KEY (player, stand));
)";

enum class Gather { FinishNow = 1, Collect = 2, RestoreOrCancel = 3 };
constexpr int kFinishingPrice = 1;  // gems, as the game's buttons say

std::optional<Row> orderAt(Call& call, int stand) {
    return call.db.row("SELECT * FROM beauty_orders WHERE player = ? AND stand = ?", call.player().id, stand);
}

// [user id, stand, 1, gold, material, seconds, 5] -> [stand, 1, gold, material, seconds]. The price and the time
// are the table's, whatever the game sent. A stand is a piece of furniture, and nobody has more than 400 pieces, so
// nobody has more orders running than that.
Json::Value order(Call& call) {
    constexpr int kMostRunning = 400;
    const int stand = call.args[1].integer();
    const Row& product = call.tables.get("beautyMTRL", "GetMtrl", call.args[4].integer());
    require(product.integer("level") <= call.player().level, RetCode::NotAllowed);
    require(!orderAt(call, stand), RetCode::AlreadyDone);
    require(call.db.row("SELECT COUNT(*) AS running FROM beauty_orders WHERE player = ?", call.player().id)
                    ->integer("running") < kMostRunning,
            RetCode::NotAllowed);
    const int gold = product.integer("Gold");
    const int seconds = product.integer("Time") * kSecondsPerMinute;
    call.player().pay({.gold = gold});
    call.db.run("INSERT INTO beauty_orders VALUES (?, ?, ?, ?)", call.player().id, stand, product.integer("GetMtrl"),
                call.now + seconds);
    return list(stand, 1, gold, product.integer("GetMtrl"), seconds);
}

// [user id, stand, kind, 1 to pay a gem] -> []. Finishing now or restoring costs a gem; collecting needs the
// delivery to have arrived; cancelling is free. Each ends the order.
Json::Value gather(Call& call) {
    const int stand = call.args[1].integer();
    const auto kind = static_cast<Gather>(call.args[2].integer(1, 3));
    const bool paysAGem = call.args[3].integer(0, 1) == 1;
    const std::optional<Row> running = orderAt(call, stand);
    require(running.has_value(), RetCode::NotFound);
    if (kind == Gather::Collect) require(running->integer64("ready") <= call.now, RetCode::NotAllowed);
    if (kind == Gather::FinishNow || paysAGem) call.player().pay({.gems = kFinishingPrice});
    call.db.run("DELETE FROM beauty_orders WHERE player = ? AND stand = ?", call.player().id, stand);
    return list();
}

}  // namespace

Feature beautyProductFeature() { return {.schema = kSchema, .modes = {{"bmorder", order}, {"bmgather", gather}}}; }

}  // namespace server
