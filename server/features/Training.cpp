// Training certificates, and part-time orders: a visitor offers to help a friend's working clerk, and both earn.
#include "server/features/Training.h"

#include <algorithm>

#include "server/features/Features.h"
#include "server/features/FriendOrders.h"
#include "server/features/Friends.h"
#include "server/features/Tasks.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS certificates (player INTEGER, number INTEGER, rank INTEGER, PRIMARY KEY (player, number));
    CREATE TABLE IF NOT EXISTS part_time_orders (
        id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER, owner INTEGER, clerk INTEGER, state INTEGER,
        gold INTEGER, exp INTEGER, placed INTEGER, ends INTEGER);
    CREATE TABLE IF NOT EXISTS part_time_work_done (part_time_order INTEGER PRIMARY KEY);
)";

enum class OrderState { Waiting = 1, Accepted = 2, Finished = 10 };

constexpr int kFirstRank = 1;
constexpr int kTopRank = 5;
constexpr RetCode kClerkHasHelp{92};

struct Wage {
    int gold = 0;
    int exp = 0;
};

const Row& jobRow(Call& call, int number) { return call.tables.get("Trainning", "TrainningNum", number); }

// Refuses when the owner has not registered the job.
Wage wageOf(Call& call, int owner, int number) {
    const auto held = call.db.row("SELECT rank FROM certificates WHERE player = ? AND number = ?", owner, number);
    require(held.has_value(), RetCode::NotOwned);
    const Row& job = jobRow(call, number);
    const int value = job.integer("Value" + held->text("rank"));
    return job.integer("RewardType") == 0 ? Wage{.gold = value} : Wage{.exp = value};
}

bool hasHelp(Call& call, int owner, int clerk) {
    return call.db
        .row("SELECT 1 FROM part_time_orders WHERE owner = ? AND clerk = ? AND state <> ? AND placed > ?", owner, clerk,
             OrderState::Finished, call.now - kSecondsPerDay)
        .has_value();
}

void addOrder(Call& call, int sender, int owner, int clerk, Wage wage) {
    call.db.run("INSERT INTO part_time_orders VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, 0)", sender, owner, clerk,
                OrderState::Waiting, wage.gold, wage.exp, call.now);
}

// Accepts the orders that wait for that clerk, and gives the time at which the job ends.
std::time_t startJob(Call& call, int owner, int clerk) {
    const Row* job = call.tables.find("Trainning", "TrainningNum", clerk);
    const std::time_t ends = call.now + (job ? job->integer("Time") : 1) * kSecondsPerHour;
    call.db.run("UPDATE part_time_orders SET state = ?, ends = ? WHERE owner = ? AND clerk = ? AND state = ?",
                OrderState::Accepted, ends, owner, clerk, OrderState::Waiting);
    return ends;
}

std::string endText(const Row& order) { return order.integer64("ends") > 0 ? timeText(order.integer64("ends")) : ""; }

// The built-in friends offer every job of their level, the older ones at the higher ranks.
void welcome(Call& call) {
    const Player& player = call.player();
    if (!player.isBuiltIn()) return;
    for (const Row& job : call.tables.rows("Trainning")) {
        const int rank = std::min(kFirstRank + player.level - job.integer("level"), kTopRank);
        if (rank < kFirstRank) continue;
        call.db.run("INSERT INTO certificates VALUES (?, ?, ?)", player.id, job.integer("TrainningNum"), rank);
    }
}

// A built-in friend asks for a job as soon as it is registered.
void sendFirstRequest(Call& call, int job) {
    std::vector<Row> friends = call.tables.rows("serverFriend");
    std::erase_if(friends, [](const Row& account) { return account.text("role") != "friend"; });
    const int owner = call.player().id;
    if (friends.empty() || hasHelp(call, owner, job)) return;
    addOrder(call, friends[job % friends.size()].integer("id"), owner, job, wageOf(call, owner, job));
}

// [user id, certificate] -> [price, rank, 1 for gems or 0 for gold]
Json::Value buyCertificate(Call& call) {
    Player& player = call.player();
    const int number = call.args[1].integer();
    const Row& certificate = jobRow(call, number);
    require(certificate.integer("level") <= player.level, RetCode::NotAllowed);
    require(call.db.run("INSERT OR IGNORE INTO certificates VALUES (?, ?, ?)", player.id, number, kFirstRank) > 0,
            RetCode::AlreadyDone);
    const int price = certificate.integer("Price");
    const bool forGems = certificate.integer("Pricetype") != 0;
    player.pay(forGems ? Price{.gems = price} : Price{.gold = price});
    sendFirstRequest(call, number);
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
    return list(order.text("id"), order.integer("owner"), order.integer("clerk"), 0, order.integer("state"), 0, 0, "",
                endText(order), order.integer("gold"), order.integer("exp"), 0, 0);
}

Json::Value receivedRow(Call& call, const Row& order) {
    const std::optional<Player> sender = Player::withId(call.db, order.integer("sender"));
    return list(order.text("id"), order.integer("sender"), order.integer("clerk"), 0, order.integer("state"), 0,
                timeText(order.integer64("placed")), "", endText(order), sender ? sender->nickname : "", "",
                order.integer("gold"), order.integer("exp"), sender ? call.memberNo(*sender) : "", 0, 0);
}

// [owner id] -> [orders sent, orders received], of the last day. A list of clothing orders asks by named arguments.
Json::Value listOrders(Call& call) {
    if (call.args.json().isObject()) return listClothingOrders(call);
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
    const int owner = friendNamed(call, call.args[1]).id;
    const std::optional<Work> work = workOf(call, owner, call.args[2].integer());
    require(work.has_value(), RetCode::NotAllowed);
    require(!hasHelp(call, owner, work->clerk), kClerkHasHelp);
    addOrder(call, call.player().id, owner, work->clerk,
             {std::min(call.args[5].amount(), work->gold), std::min(call.args[6].amount(), work->exp)});
    return list();
}

// [user id, friend, job, ...]. The wage is the table's, whatever was sent. A built-in friend accepts at once.
Json::Value requestJob(Call& call) {
    const Player owner = friendNamed(call, call.args[1]);
    const int job = call.args[2].integer();
    require(!hasHelp(call, owner.id, job), kClerkHasHelp);
    addOrder(call, call.player().id, owner.id, job, wageOf(call, owner.id, job));
    if (owner.isBuiltIn()) startJob(call, owner.id, job);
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

Json::Value answerTo(const Row& order, const std::string& endTime = {}) {
    return list(order.integer("owner"), order.integer("sender"), order.text("id"), endTime);
}

Json::Value payOut(Player& player, const Row& order) {
    player.gold += order.integer("gold");
    player.exp += order.integer("exp");
    return list(order.integer("clerk"), order.integer("gold"), order.integer("exp"));
}

// [user id, sender, order]
Json::Value acceptOrder(Call& call) {
    const Row order = orderOf(call, "owner", call.args[2], OrderState::Waiting);
    return answerTo(order, timeText(startJob(call, call.player().id, order.integer("clerk"))));
}

// [user id, sender, order]
Json::Value refuseOrder(Call& call) {
    const Row order = orderOf(call, "owner", call.args[2], OrderState::Waiting);
    discard(call, order);
    return answerTo(order);
}

// [user id, [[order, 2, 0]]] -> [clerk, gold, experience], once the clerk has worked: the game completes an order
// when it collects the clerk's work, and the order pays for that work, not for taking it on.
Json::Value completeOrder(Call& call) {
    const Row order = orderOf(call, "owner", call.args[1][0][0], OrderState::Accepted);
    require(call.db.run("DELETE FROM part_time_work_done WHERE part_time_order = ?", order.integer("id")) > 0,
            RetCode::NotAllowed);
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

void raiseCertificate(Call& call, int number) {
    call.db.run("UPDATE certificates SET rank = MIN(rank + 1, ?) WHERE player = ? AND number = ?", kTopRank,
                call.player().id, number);
}

void finishPartTimeWork(Call& call, int clerk) {
    call.db.run(
        "INSERT OR IGNORE INTO part_time_work_done SELECT id FROM part_time_orders WHERE owner = ? AND clerk = ? AND "
        "state = ?",
        call.player().id, clerk, OrderState::Accepted);
}

Feature trainingFeature() {
    return {.schema = kSchema,
            .modes = {{"tlicenselearn", buyCertificate},
                      {"mytlicense", listCertificates, Access::Session},
                      {"orderlist", listOrders, Access::Session},
                      {"orderrequest", placeOrder},
                      {"trainingorder", requestJob},
                      {"orderaccept", acceptOrder},
                      {"orderrefuse", refuseOrder},
                      {"ordercomplete", completeOrder},
                      {"orderreceipt", takeWages}},
            .welcome = welcome};
}

}  // namespace server
