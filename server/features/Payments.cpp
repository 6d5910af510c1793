// Real money: gem packs, the first-purchase offer and the monthly card.
//
// The game asks for a payment key and hands it to the store. The store, once paid, settles that key under its
// signature, which is the only moment at which anything is granted. The game then asks what it has.
#include <algorithm>

#include "server/StoreKeys.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS payments (key TEXT PRIMARY KEY, player, product, settled_at DEFAULT 0);
)";

constexpr const char* kMonthlyCard = "com.valeplum.qd.item12";
// Followed by the number of the pack's row in the table, from 1.
constexpr const char* kPackPrefix = "com.valeplum.qd.item0";
// The offer sells the second pack, then the third, and so on.
constexpr int kOfferSteps = 4;
constexpr int kFirstOfferPack = 2;
constexpr int kPercent = 100;

constexpr const char* kOfferStep = "first_pay_step";
constexpr const char* kMonthlyLastDay = "monthly_last_day";
constexpr const char* kMonthlyTakenDay = "monthly_taken_day";

// 0 for a product that is no gem pack.
int packNumberOf(Call& call, const std::string& product) {
    for (int number = 1; number <= std::ssize(call.tables.rows("Cash")); ++number) {
        if (product == kPackPrefix + std::to_string(number)) return number;
    }
    return 0;
}

bool isMonthlyTakenToday(Call& call) { return call.player().value(kMonthlyTakenDay) == dayNumber(call.now); }

// The days on which the card will still pay, today included until its gems are taken.
std::int64_t monthlyDaysLeft(Call& call) {
    const std::int64_t daysAfterToday = call.player().value(kMonthlyLastDay) - dayNumber(call.now);
    return daysAfterToday < 0 ? 0 : daysAfterToday + (isMonthlyTakenToday(call) ? 0 : 1);
}

Json::Value monthlyCard(Call& call) { return list(monthlyDaysLeft(call), isMonthlyTakenToday(call)); }

void grantMonthlyCard(Call& call) {
    Player& player = call.player();
    const std::int64_t today = dayNumber(call.now);
    if (monthlyDaysLeft(call) == 0) player.setValue(kMonthlyTakenDay, today);
    player.setValue(kMonthlyLastDay,
                    std::max(today, player.value(kMonthlyLastDay)) + call.tables.number("monthly_days"));
    player.gems += call.tables.number("monthly_cash");
}

void grantPack(Call& call, int number) {
    Player& player = call.player();
    int bonusPercent = 0;
    const int today = std::stoi(call.today());
    if (call.tables.number("cash_sale_start") <= today && today <= call.tables.number("cash_sale_end")) {
        bonusPercent += call.tables.number("cash_sale_percent");
    }
    if (const std::int64_t step = player.value(kOfferStep); step < kOfferSteps && number == kFirstOfferPack + step) {
        bonusPercent += call.tables.number("first_pay_bonus_percent");
        player.setValue(kOfferStep, step + 1);
    }
    player.gems += call.tables.rows("Cash").at(number - 1).integer("Cash") * (kPercent + bonusPercent) / kPercent;
}

// [social id, product, price] -> [payment key]. The store settles a key within moments of its purchase, and a key
// that it never settles is kept only among the player's latest, so that asking for keys in a loop fills no disk.
Json::Value issuePaymentKey(Call& call) {
    constexpr int kKeyDigits = 32;
    constexpr int kUnsettledKept = 10;
    const std::string product = call.args[1].text();
    require(call.args[0].text() == call.player().socialId, RetCode::NoSession);
    require(product == kMonthlyCard || packNumberOf(call, product) != 0, RetCode::NotFound);
    const std::string key = secretDigits(kKeyDigits);
    call.db.run("INSERT INTO payments (key, player, product) VALUES (?, ?, ?)", key, call.player().id, product);
    call.db.run(
        "DELETE FROM payments WHERE player = ?1 AND settled_at = 0 AND rowid NOT IN "
        "(SELECT rowid FROM payments WHERE player = ?1 AND settled_at = 0 ORDER BY rowid DESC LIMIT ?2)",
        call.player().id, kUnsettledKept);
    return list(key);
}

// From the store: [payment key, product, the store's signature of the two]. The payment key passes through the
// player's device, so only the store's signature tells that the store was paid.
Json::Value settlePayment(Call& call) {
    const std::string key = call.args[0].text();
    const std::string product = call.args[1].text();
    const Json::Value& signature = call.args.size() > 2 ? call.args[2].json() : Json::Value::nullSingleton();
    require(signature.isString() && store::isSigned(call.storeKey, key, product, signature.asString()),
            RetCode::PaymentNotVerified);
    const auto payment = call.db.row("SELECT * FROM payments WHERE key = ? AND product = ?", key, product);
    require(payment.has_value(), RetCode::PaymentNotVerified);
    require(payment->integer64("settled_at") == 0, RetCode::ReceiptUsed);
    call.db.run("UPDATE payments SET settled_at = ? WHERE key = ?", call.now, key);

    call.actAs(Player::withId(call.db, payment->integer("player")).value());
    product == kMonthlyCard ? grantMonthlyCard(call) : grantPack(call, packNumberOf(call, product));
    return list();
}

// [user id] -> [step of the offer, [days left, taken today]]
Json::Value summarise(Call& call) { return list(call.player().value(kOfferStep), monthlyCard(call)); }

// [user id] -> [days left, taken today]
Json::Value takeMonthlyGems(Call& call) {
    require(monthlyDaysLeft(call) > 0, RetCode::NotOwned);
    require(!isMonthlyTakenToday(call), RetCode::AlreadyDone);
    call.player().setValue(kMonthlyTakenDay, dayNumber(call.now));
    call.player().gems += call.tables.number("monthly_daily_cash");
    return monthlyCard(call);
}

void describe(Call& call, Json::Value& data) {
    const Player& player = call.player();
    data["firstpaystep"] = player.value(kOfferStep);
    data["monthpay"] = monthlyCard(call);
    data["buyfirst"] = call.db.row("SELECT 1 FROM payments WHERE player = ? AND settled_at > 0", player.id).has_value();
}

}  // namespace

Feature paymentFeature() {
    return {.schema = kSchema,
            .modes = {{"getpaymentkey", issuePaymentKey, Access::Session},
                      {"settlepayment", settlePayment, Access::Open},
                      {"payinfo", summarise},
                      {"getmonthpay", takeMonthlyGems}},
            .describe = describe};
}

}  // namespace server
