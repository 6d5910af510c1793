// Training certificates, and part-time orders: a visitor offers to help a friend's working clerk, and both earn.
#include <algorithm>

#include "server/features/Features.h"
#include "server/features/Tasks.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS certificates (player INTEGER, number INTEGER, rank INTEGER, PRIMARY KEY (player, number));
    CREATE TABLE IF NOT EXISTS part_time_orders (
        id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER, owner INTEGER, clerk INTEGER, state INTEGER,
        gold INTEGER, exp INTEGER, placed INTEGER);
)";

enum class OrderState { Waiting = 1, Accepted = 2, Finished = 10 };

constexpr int kFirstRank = 1;
constexpr RetCode kClerkHasHelp{92};

// [user id, certificate] -> [price, rank, 1 for gems or 0 for gold]
Json::Value buyCertificate(Call& call) {
    Player& player = call.player();
    const int number = call.args[1].integer();
    const Row& certificate = call.tables.get("Trainning", "TrainningNum", number);
    require(certificate.integer("level") <= player.level, RetCode::NotAllowed);
    require(call.db.run("INSERT OR IGNORE INTO certificates VALUES (?, ?, ?)", player.id, number, kFirstRank) > 0,
            RetCode::AlreadyDone);
    const int price = certificate.integer("Price");
    const bool forGems = certificate.integer("Pricetype") != 0;
    player.pay(forGems ? Price{.gems = price} : Price{.gold = price});
    return list(price, kFirstRank, forGems ? 1 : 0);
}

// [owner id] -> [certificate, rank] for each
Json::Value listCertificates(Call& call) {
    Json::Value rows = list();
    for (const Row& row : call.db.rows("SELECT * FROM certificates WHERE player = ?", call.owner(call.args[0]).id)) {
        rows.append(list(row.integer("number"), row.integer("rank")));
    }
    return rows;
}

Json::Value sentRow(const Row& order) {
    return list(order.text("id"), order.integer("owner"), order.integer("clerk"), 0, order.integer("state"), 0, 0, "", "",
                order.integer("gold"), order.integer("exp"), 0, 0);
}

Json::Value receivedRow(Call& call, const Row& order) {
    const std::optional<Player> sender = Player::withId(call.db, order.integer("sender"));
    return list(order.text("id"), order.integer("sender"), order.integer("clerk"), 0, order.integer("state"), 0,
                timeText(order.integer64("placed")), "", "", sender ? sender->nickname : "", "", order.integer("gold"),
                order.integer("exp"), sender ? sender->socialId : "", 0, 0);
}

// [owner id] -> [orders sent, orders received], of the last day
Json::Value listOrders(Call& call) {
    const int owner = call.owner(call.args[0]).id;
    Json::Value sent = list(), received = list();
    for (const Row& order : call.db.rows("SELECT * FROM part_time_orders WHERE ? IN (sender, owner) AND placed > ?"
                                         " ORDER BY state",
                                         owner, call.now - kSecondsPerDay)) {
        order.integer("sender") == owner ? sent.append(sentRow(order)) : received.append(receivedRow(call, order));
    }
    return list(sent, received);
}

// [user id, friend, clerk, 2, 2, gold, experience, ...]. The help never earns more than the work itself.
Json::Value placeOrder(Call& call) {
    const int owner = call.owner(call.args[1]).id;
    const std::optional<Work> work = workOf(call, owner, call.args[2].integer());
    require(work && owner != call.player().id, RetCode::NotAllowed);
    require(!call.db.row("SELECT 1 FROM part_time_orders WHERE owner = ? AND clerk = ? AND state <> ? AND placed > ?",
                         owner, work->clerk, OrderState::Finished, call.now - kSecondsPerDay),
            kClerkHasHelp);
    call.db.run("INSERT INTO part_time_orders VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", call.player().id, owner, work->clerk,
                OrderState::Waiting, std::min(call.args[5].amount(), work->gold),
                std::min(call.args[6].amount(), work->exp), call.now);
    return list();
}

// An order in that state, of which the player is that party: "owner" or "sender".
Row orderOf(Call& call, const char* party, const Argument& id, OrderState state) {
    const auto order = call.db.row("SELECT * FROM part_time_orders WHERE id = ? AND state = ?", id.integer(), state);
    require(order && order->integer(party) == call.player().id, RetCode::NotOwned);
    return *order;
}

void setState(Call& call, const Row& order, OrderState state) {
    call.db.run("UPDATE part_time_orders SET state = ? WHERE id = ?", state, order.integer("id"));
}

void discard(Call& call, const Row& order) {
    call.db.run("DELETE FROM part_time_orders WHERE id = ?", order.integer("id"));
}

Json::Value answerTo(const Row& order) {
    return list(order.integer("owner"), order.integer("sender"), order.text("id"), "");
}

Json::Value payOut(Player& player, const Row& order) {
    player.gold += order.integer("gold");
    player.exp += order.integer("exp");
    return list(order.integer("clerk"), order.integer("gold"), order.integer("exp"));
}

// [user id, sender, order]
Json::Value acceptOrder(Call& call) {
    const Row order = orderOf(call, "owner", call.args[2], OrderState::Waiting);
    setState(call, order, OrderState::Accepted);
    return answerTo(order);
}

// [user id, sender, order]
Json::Value refuseOrder(Call& call) {
    const Row order = orderOf(call, "owner", call.args[2], OrderState::Waiting);
    discard(call, order);
    return answerTo(order);
}

// [user id, [[order, 2, 0]]] -> [clerk, gold, experience], once the clerk's work is collected
Json::Value completeOrder(Call& call) {
    const Row order = orderOf(call, "owner", call.args[1][0][0], OrderState::Accepted);
    require(!workOf(call, call.player().id, order.integer("clerk")), RetCode::NotAllowed);
    setState(call, order, OrderState::Finished);
    return payOut(call.player(), order);
}

// [user id, [[friend, order, state, gold]]] -> [clerk, gold, experience]
Json::Value takeWages(Call& call) {
    const Row order = orderOf(call, "sender", call.args[1][0][1], OrderState::Finished);
    discard(call, order);
    return payOut(call.player(), order);
}

}  // namespace

Feature trainingFeature() {
    return {.schema = kSchema,
            .modes = {{"tlicenselearn", buyCertificate},
                      {"mytlicense", listCertificates, Access::Session},
                      {"orderlist", listOrders, Access::Session},
                      {"orderrequest", placeOrder},
                      {"orderaccept", acceptOrder},
                      {"orderrefuse", refuseOrder},
                      {"ordercomplete", completeOrder},
                      {"orderreceipt", takeWages}}};
}

}  // namespace server
