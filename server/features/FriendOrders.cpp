// Clothing orders between friends. A visitor orders sets of clothes that one of the friend's licences makes; the friend
// accepts or refuses, the clerks make the clothes, the friend sends them and is paid, and once the delivery is over the
// visitor collects them. The built-in friends take the other side: they make and send at once what is ordered from
// them, now and then order from a player who holds a licence, and collect what was sent to them when it arrives.
//
// The game asks in the older form: the arguments come by name, as texts, and the answer is the reply's "return".
#include "server/features/FriendOrders.h"

#include <algorithm>
#include <array>
#include <set>
#include <variant>

#include "server/features/Features.h"
#include "server/features/Friends.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS clothing_orders (
        id INTEGER PRIMARY KEY AUTOINCREMENT, orderer INTEGER, maker INTEGER, licence INTEGER, sets INTEGER,
        delivery INTEGER, gold INTEGER, exp INTEGER, state INTEGER, sent INTEGER, ready INTEGER, arrives INTEGER,
        placed INTEGER, message TEXT);
)";

// Made orders are sent, and then on their way until they arrive. Closed and refused orders are listed no more; a
// built-in friend's are kept for a day, since it orders once a day, and a collected order for a day after it arrived,
// to be answered as collected. Any other refused order goes at once: two players could otherwise fill the disk by
// placing and refusing orders in a loop.
enum class OrderState { Placed = 1, Accepted = 2, Made = 3, Closed = 4, Refused = 5 };
constexpr int kNotSent = 0, kSent = 1;

// Open orders that a player may have, placed and received together.
constexpr int kMostOpenOrders = 30;
// How long the clerks take to make the clothes of an accepted order.
constexpr int kMakingSeconds = kSecondsPerHour;
// The delivery options, numbered from 0; a request names them from 1.
constexpr int kDeliveryHours[] = {4, 8, 12};
constexpr int kDeliveryOptions = std::ssize(kDeliveryHours);
// The sets that an order may ask for, by friendship grade (1 to 4) and delivery option, for the licences bought with
// gold and for the others: the figures that the game's catalogue offers.
using SetsTable = std::array<std::array<int, kDeliveryOptions>, 4>;
constexpr SetsTable kGoldSets{{{4, 5, 6}, {8, 10, 12}, {12, 15, 18}, {16, 20, 24}}};
constexpr SetsTable kGemSets{{{8, 10, 12}, {12, 15, 18}, {16, 20, 24}, {20, 24, 30}}};
constexpr int kBoughtWithGold = 1;
constexpr std::size_t kLongestMessage = 256;

constexpr const char* kOk = "OK";
// Why an order cannot be placed.
constexpr const char* kMakerHasEnough = "ACCEPT_LIMIT";
constexpr const char* kAlreadyOrdering = "PERSON_ACCEPT_LIMIT";
constexpr const char* kLicenceTaken = "ALREADY_USED";
constexpr const char* kOrdererHasEnough = "ACTION_LIMIT";
// Why an order cannot be answered, sent or collected.
constexpr const char* kNoSuchOrder = "INVALID_ORDER_ID";
constexpr const char* kWrongState = "INVALID_ORDER_STATUS";
constexpr const char* kAlreadyDone = "ALREADY_CONFIRMED";
constexpr const char* kUnreadableIds = "INVALID_JSON_FORMAT";

Json::Value answer(Call& call, const char* verdict, Json::Value data = list()) {
    call.verdict = verdict;
    return data;
}

// The older requests name the player in their arguments; it must be the session's.
void requireSelf(Call& call, const Argument& userId) {
    require(userId.integer() == call.player().id, RetCode::NoSession);
}

std::vector<Player> builtInFriends(Call& call) {
    std::vector<Player> friends;
    for (const Row& account : call.tables.rows("serverFriend")) {
        if (account.text("role") != "friend") continue;
        if (auto player = Player::withId(call.db, account.integer("id"))) friends.push_back(std::move(*player));
    }
    return friends;
}

// What has come to pass since the last request: the clothes of accepted orders are made when their time comes, and a
// built-in friend collects its clothes as soon as they arrive.
void catchUp(Call& call) {
    call.db.run("UPDATE clothing_orders SET state = ? WHERE state = ? AND ready <= ?", OrderState::Made,
                OrderState::Accepted, call.now);
    for (const Player& builtIn : builtInFriends(call)) {
        call.db.run(
            "UPDATE clothing_orders SET state = ? WHERE orderer = ? AND state = ? AND sent = ? AND arrives <= ?",
            OrderState::Closed, builtIn.id, OrderState::Made, kSent, call.now);
    }
    call.db.run("DELETE FROM clothing_orders WHERE state >= ?1 AND placed <= ?2 AND arrives <= ?2", OrderState::Closed,
                call.now - kSecondsPerDay);
}

// A built-in friend makes every licence up to its level; anyone else those learned.
std::vector<int> licencesOf(Call& call, const Player& maker) {
    std::vector<int> numbers;
    if (maker.isBuiltIn()) {
        for (const Row& licence : call.tables.rows("license")) {
            if (licence.integer("Level") <= maker.level) numbers.push_back(licence.integer("LicenseNum"));
        }
        return numbers;
    }
    for (const Row& held : call.db.rows("SELECT number FROM licences WHERE player = ? ORDER BY number", maker.id))
        numbers.push_back(held.integer("number"));
    return numbers;
}

const SetsTable& setsTableOf(const Row& licence) {
    return licence.integer("LicenseCostType") == kBoughtWithGold ? kGoldSets : kGemSets;
}

// Whether some friendship grade offers that many sets with that delivery.
bool isOffered(const Row& licence, int delivery, int sets) {
    return std::ranges::any_of(setsTableOf(licence), [&](const auto& grade) { return grade[delivery] == sets; });
}

int openOrdersOf(Call& call, int player) {
    return call.db
        .row("SELECT COUNT(*) AS count FROM clothing_orders WHERE ? IN (orderer, maker) AND state < ?", player,
             OrderState::Closed)
        ->integer("count");
}

std::optional<Row> openOrderOn(Call& call, int maker, int licence) {
    return call.db.row("SELECT * FROM clothing_orders WHERE maker = ? AND licence = ? AND state < ?", maker, licence,
                       OrderState::Closed);
}

bool isOrdering(Call& call, int orderer, int maker) {
    return call.db
        .row("SELECT 1 FROM clothing_orders WHERE orderer = ? AND maker = ? AND state < ?", orderer, maker,
             OrderState::Closed)
        .has_value();
}

void place(Call& call, int orderer, const Player& maker, const Row& licence, int delivery, int sets,
           const std::string& message) {
    call.db.run("INSERT INTO clothing_orders VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)", orderer, maker.id,
                licence.integer("LicenseNum"), sets, delivery, licence.integer("Price") * sets,
                licence.integer("EXP") * sets, OrderState::Placed, kNotSent, call.now, message);
    if (!maker.isBuiltIn()) return;
    call.db.run("UPDATE clothing_orders SET state = ?, sent = ?, ready = ?, arrives = ? WHERE id = last_insert_rowid()",
                OrderState::Made, kSent, call.now, call.now + kDeliveryHours[delivery] * kSecondsPerHour);
}

// Each built-in friend orders, once a day, one of the licences of the player that nobody has ordered yet.
void orderFromBuiltIns(Call& call) {
    constexpr int kFirstGrade = 0;
    const Player& player = call.player();
    if (player.isBuiltIn()) return;
    std::vector<int> free = licencesOf(call, player);
    std::erase_if(free, [&](int number) { return openOrderOn(call, player.id, number).has_value(); });
    for (const Player& builtIn : builtInFriends(call)) {
        if (free.empty() || openOrdersOf(call, player.id) >= kMostOpenOrders) return;
        if (call.db.row("SELECT 1 FROM clothing_orders WHERE orderer = ? AND maker = ? AND (state < ? OR placed > ?)",
                        builtIn.id, player.id, OrderState::Closed, call.now - kSecondsPerDay))
            continue;
        const auto chosen = free.begin() + builtIn.id % std::ssize(free);
        const Row& licence = call.tables.get("license", "LicenseNum", *chosen);
        free.erase(chosen);
        const int delivery = builtIn.id % kDeliveryOptions;
        place(call, builtIn.id, player, licence, delivery, setsTableOf(licence)[kFirstGrade][delivery], "");
    }
}

Json::Value orderRow(Call& call, const Row& order, bool placed) {
    constexpr int kUnused = 0, kActionPoints = 0;
    const std::optional<Player> other = Player::withId(call.db, order.integer(placed ? "maker" : "orderer"));
    const bool sent = order.integer("sent") == kSent;
    const std::time_t time =
        sent ? order.integer64("arrives") : std::max(order.integer64("placed"), order.integer64("ready"));
    return list(order.text("id"), order.integer("state"), order.integer("orderer"), order.integer("maker"),
                order.integer("licence"), order.integer("sets"), kUnused, order.integer("gold"), order.integer("exp"),
                order.integer("sent"), kActionPoints, kActionPoints, kUnused, kUnused, timeText(time),
                order.integer("delivery"), other ? other->nickname : "", other ? call.memberNo(*other) : "");
}

// {ouser_id, ruser_id} -> [licence, the member number of whoever has an open order on it, or ""] for each licence that
// the friend makes
Json::Value listOrderable(Call& call) {
    requireSelf(call, call.args["ouser_id"]);
    const Player maker = friendNamed(call, call.args["ruser_id"]);
    catchUp(call);
    Json::Value rows = list();
    for (const int number : licencesOf(call, maker)) {
        const std::optional<Row> taken = openOrderOn(call, maker.id, number);
        const std::optional<Player> holder = taken ? Player::withId(call.db, taken->integer("orderer")) : std::nullopt;
        rows.append(list(number, holder ? call.memberNo(*holder) : ""));
    }
    return answer(call, kOk, rows);
}

// {ouser_id, ruser_id, license_cd, order_msg, order_num, order_type}. The sets must be what the catalogue offers for
// the licence and the delivery; the limits are answered by name.
Json::Value saveOrder(Call& call) {
    requireSelf(call, call.args["ouser_id"]);
    const int id = call.player().id;
    const Player maker = friendNamed(call, call.args["ruser_id"]);
    const int number = call.args["license_cd"].integer();
    require(std::ranges::count(licencesOf(call, maker), number) > 0, RetCode::NotOwned);
    const Row& licence = call.tables.get("license", "LicenseNum", number);
    const int delivery = call.args["order_type"].integer(1, kDeliveryOptions) - 1;
    const int sets = call.args["order_num"].integer();
    require(isOffered(licence, delivery, sets), RetCode::BadRequest);
    const Argument words = call.args["order_msg"];
    const std::string message = words.json().isNull() ? "" : typedText(words, kLongestMessage);

    catchUp(call);
    if (openOrdersOf(call, id) >= kMostOpenOrders) return answer(call, kOrdererHasEnough);
    if (isOrdering(call, id, maker.id)) return answer(call, kAlreadyOrdering);
    if (openOrderOn(call, maker.id, number)) return answer(call, kLicenceTaken);
    if (openOrdersOf(call, maker.id) >= kMostOpenOrders) return answer(call, kMakerHasEnough);
    place(call, id, maker, licence, delivery, sets, message);
    return answer(call, kOk);
}

bool isIn(const Row& order, OrderState state) { return order.integer("state") == static_cast<int>(state); }

// The order of which the player is that party, "maker" or "orderer".
std::optional<Row> orderOf(Call& call, const char* party, int orderId) {
    std::optional<Row> order = call.db.row("SELECT * FROM clothing_orders WHERE id = ?", orderId);
    if (!order || order->integer(party) != call.player().id || isIn(*order, OrderState::Refused)) return std::nullopt;
    return order;
}

// {order_id, ruser_id}: the maker takes the order on, and the clothes are made within the hour.
Json::Value acceptOrder(Call& call) {
    requireSelf(call, call.args["ruser_id"]);
    catchUp(call);
    const std::optional<Row> order = orderOf(call, "maker", call.args["order_id"].integer());
    if (!order || isIn(*order, OrderState::Closed)) return answer(call, kNoSuchOrder);
    if (!isIn(*order, OrderState::Placed)) return answer(call, kWrongState);
    call.db.run("UPDATE clothing_orders SET state = ?, ready = ? WHERE id = ?", OrderState::Accepted,
                call.now + kMakingSeconds, order->integer("id"));
    return answer(call, kOk);
}

// {order_id, ruser_id}: the maker turns down an order that is not made yet.
Json::Value refuseOrder(Call& call) {
    requireSelf(call, call.args["ruser_id"]);
    catchUp(call);
    const std::optional<Row> order = orderOf(call, "maker", call.args["order_id"].integer());
    if (!order || isIn(*order, OrderState::Closed)) return answer(call, kNoSuchOrder);
    if (!isIn(*order, OrderState::Placed) && !isIn(*order, OrderState::Accepted)) return answer(call, kWrongState);
    const std::optional<Player> orderer = Player::withId(call.db, order->integer("orderer"));
    if (orderer && orderer->isBuiltIn())
        call.db.run("UPDATE clothing_orders SET state = ? WHERE id = ?", OrderState::Refused, order->integer("id"));
    else
        call.db.run("DELETE FROM clothing_orders WHERE id = ?", order->integer("id"));
    return answer(call, kOk);
}

// The orders that the ids name, when every one of them may be sent (by its maker) or collected (by its orderer);
// otherwise the reason why not.
std::variant<std::vector<Row>, const char*> confirmable(Call& call, const std::string& ids, bool sending) {
    Json::Value entries;
    try {
        entries = parseJson(ids);
    } catch (const Refusal&) {
        return kUnreadableIds;
    }
    // The game writes an empty list as null.
    if (entries.isNull()) return std::vector<Row>();
    if (!entries.isArray()) return kUnreadableIds;
    std::vector<Row> orders;
    std::set<int> seen;
    for (const Json::Value& entry : entries) {
        if (!entry.isObject() || !entry["id"].isString()) return kUnreadableIds;
        const int orderId = std::atoi(entry["id"].asCString());
        if (!seen.insert(orderId).second) continue;
        const std::optional<Row> order = orderOf(call, sending ? "maker" : "orderer", orderId);
        if (!order) return kNoSuchOrder;
        const bool sent = order->integer("sent") == kSent;
        if (isIn(*order, OrderState::Closed) || (sending && sent)) return kAlreadyDone;
        if (!isIn(*order, OrderState::Made)) return kWrongState;
        if (!sending && (!sent || order->integer64("arrives") > call.now)) return kWrongState;
        orders.push_back(*order);
    }
    return orders;
}

// {type: "receive" or "order", order_ids: the JSON text of [{"id", "msg"}, ...], user_id}. The maker sends made
// orders and is paid their gold and experience, -> {gold, exp}; the orderer collects those that have arrived. All of
// them or none.
Json::Value confirmOrders(Call& call) {
    requireSelf(call, call.args["user_id"]);
    const std::string type = call.args["type"].text();
    const bool sending = type == "receive";
    require(sending || type == "order", RetCode::BadRequest);
    catchUp(call);
    const auto orders = confirmable(call, call.args["order_ids"].text(), sending);
    if (const auto* reason = std::get_if<const char*>(&orders)) return answer(call, *reason);

    Player& player = call.player();
    Json::Value paid(Json::objectValue);
    std::int64_t gold = 0, exp = 0;
    for (const Row& order : std::get<std::vector<Row>>(orders)) {
        if (!sending) {
            call.db.run("UPDATE clothing_orders SET state = ? WHERE id = ?", OrderState::Closed, order.integer("id"));
            continue;
        }
        const std::time_t arrives = call.now + kDeliveryHours[order.integer("delivery")] * kSecondsPerHour;
        call.db.run("UPDATE clothing_orders SET sent = ?, arrives = ? WHERE id = ?", kSent, arrives,
                    order.integer("id"));
        gold += order.integer("gold");
        exp += order.integer("exp");
    }
    player.gold += gold;
    player.exp += exp;
    paid["gold"] = Json::Int64(gold);
    paid["exp"] = Json::Int64(exp);
    return answer(call, kOk, paid);
}

}  // namespace

// {user_id, type: "order" or "receive", status} -> the orders that the player placed or received, each [id, state,
// orderer, maker, licence, sets, -, gold, experience, 1 when sent, -, -, -, -, time of arrival, delivery option, the
// other's nickname, the other's member number]. A status above 0 lists only the orders in that state.
Json::Value listClothingOrders(Call& call) {
    requireSelf(call, call.args["user_id"]);
    const std::string type = call.args["type"].text();
    const bool placed = type == "order";
    require(placed || type == "receive", RetCode::BadRequest);
    const Argument status = call.args["status"];
    const int state = status.json().isNull() ? 0 : status.integer(0, static_cast<int>(OrderState::Closed) - 1);
    catchUp(call);
    if (!placed) orderFromBuiltIns(call);
    Json::Value rows = list();
    for (const Row& order :
         call.db.rows(placed ? "SELECT * FROM clothing_orders WHERE orderer = ? AND state < ? ORDER BY id"
                             : "SELECT * FROM clothing_orders WHERE maker = ? AND state < ? ORDER BY id",
                      call.player().id, OrderState::Closed)) {
        if (state == 0 || order.integer("state") == state) rows.append(orderRow(call, order, placed));
    }
    return answer(call, kOk, rows);
}

Feature friendOrderFeature() {
    return {.schema = kSchema,
            .modes = {{"orderablelicenses", listOrderable, Access::Session},
                      {"saveorder", saveOrder, Access::Session},
                      {"receiveorder", acceptOrder, Access::Session},
                      {"refuseorder", refuseOrder, Access::Session},
                      {"confirmcomplete", confirmOrders, Access::Session}}};
}

}  // namespace server
