/*
 * Plays single requests as one signed-up player against a sandboxed server and checks the reply
 * code, the reply data and the purse afterwards. Expected prices and rewards are mostly read from
 * the same content tables, so the checks follow the tables when these change. Payments go a longer
 * way: the player asks for a key, the test signs key and product with the store's signing key, and
 * the server settles it against the verifying half. The fixture therefore has to make the key pair
 * before the server and the signing key are set up. Tests that need another day move the shared
 * clock, now.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "server/StoreKeys.h"
#include "tests/support/ServerClient.h"

namespace server {
namespace {

using sandbox::codeOf;

std::string storeFolder() { return sandbox::home() + "store"; }

// The signing half of the key pair in the folder, which is made there as the local servers make theirs.
std::string signingKeyIn(const std::string& folder) {
    // Called for its effect, with the result dropped: the pair has to exist in the folder before
    // the signing half can be read from it.
    store::verifyingKeyIn(folder);
    return store::readKey(folder + "/" + store::kSigningKeyFile);
}

// The base class is constructed before the members, so the pair is made and its verifying half
// handed to the server first. m_storeKey then reads the signing half from the same folder, which
// is why its signatures match.
class Economy : public testing::Test, protected sandbox::ServerClient {
protected:
    Economy() : ServerClient(store::verifyingKeyIn(storeFolder())) {}
    // Runs after the constructor, and so after the sign-up in m_player: these amounts replace
    // whatever a new player starts with, and the tests can count from 1000 gold and 100 gems.
    void SetUp() override { service.setBalances({.gold = 1000, .gems = 100, .level = 1}); }

    // Sends the request and keeps just the code. Calling this and data() with the same arguments
    // sends two requests, so a purchase would be made twice.
    template <class... Arguments>
    RetCode code(const std::string& mode, Arguments... arguments) {
        return codeOf(ask(m_player, mode, arguments...));
    }
    template <class... Arguments>
    Json::Value data(const std::string& mode, Arguments... arguments) {
        return ask(m_player, mode, arguments...)["data"];
    }
    Balances purse() { return *service.balances(); }
    Json::Value paymentKey(const std::string& product) {
        return send("getpaymentkey", list(m_player.socialId, product, "0"), m_player.sessionKey)["data"][0];
    }
    // As the store does it, under its signature.
    RetCode settle(const Json::Value& key, const std::string& product) {
        // Signs whatever key and product it is handed. A refusal through this helper is thus never
        // due to a bad signature, but to a key or product that does not fit the payment asked for.
        return settleWith(key, product, store::sign(m_storeKey, key.asString(), product));
    }
    RetCode settleWith(const Json::Value& key, const std::string& product, const Json::Value& signature) {
        // Sent without the player's session key: the signature alone speaks for a settlement.
        return codeOf(send("settlepayment", list(key, product, signature)));
    }

    const std::string m_storeKey = signingKeyIn(storeFolder());
    sandbox::Login m_player = signUp("Mimi");
    Tables m_tables{sandbox::contentDirectory()};
};

TEST_F(Economy, PricesComeFromTheTablesAndNeedTheFunds) {
    // Rows count from 0, so this is the second pack, the one sold as bs102.
    const Row& pack = m_tables.rows("Gold").at(1);
    const Row& ticket = m_tables.get("allcleanItem", "no", 1);
    EXPECT_EQ(code("buygold", "bs102"), RetCode::Ok);
    // The 999999 must not touch the price: the purse below has paid the table's cost for this
    // ticket and for the next one, which sends 0 in that place.
    EXPECT_EQ(code("buygarbagefinditem", 1, 2, 0, 999999), RetCode::Ok);
    // The second ticket adds its time to the first, so the end lies two ticket times ahead, not
    // one.
    EXPECT_EQ(data("buygarbagefinditem", 1, 2, 0, 0)[2],
              timeText(now + 2 * ticket.integer("Time") * kSecondsPerMinute));
    EXPECT_EQ(code("buygold", "bs106"), RetCode::NotEnoughGems);
    EXPECT_EQ(code("buygold", "bs000"), RetCode::NotFound);
    // The two refused purchases leave no trace: the sums hold just the one pack and the two
    // tickets.
    EXPECT_EQ(purse().gold, 1000 + pack.integer("Gold"));
    EXPECT_EQ(purse().gems, 100 - pack.integer("Cash") - 2 * ticket.integer("cost"));
}

TEST_F(Economy, ALevelMayBeTakenOneBatchAheadOfItsExperience) {
    const int needed = m_tables.get("level_xp", "level", 1).integer("expMAX");
    // The player has no experience yet, so the level is taken on credit and the experience falls
    // to minus the amount needed. If 50 were needed, it would go from 0 to -50, and the 57 saved
    // next would bring it to 7.
    EXPECT_EQ(data("userlevelup")[0], 2);
    code("saveactivity", 0, needed + 7, 0);
    EXPECT_EQ(purse().exp, 7);
    // Takes levels on credit until the server refuses. The checks after it show that the debt
    // stops the climb, at 10000 at most, before the highest level does.
    while (code("userlevelup") == RetCode::Ok) {
    }
    EXPECT_GE(purse().exp, -10000);
    EXPECT_LT(purse().level, m_tables.number("max_level"));
}

TEST_F(Economy, RoomsOpenInOrderAndByLevel) {
    const Row& room = m_tables.get("room", "room_no", 2);
    // The last argument picks the currency, 1 for gold and 2 for gems. Here the level is too low;
    // the gems would be there.
    EXPECT_EQ(code("roombuy", 1, 2, 2), RetCode::NotAllowed);
    // No gold is named, so the purchase for gold below fails for want of it, while level and gems
    // suffice. Room 3 is refused because room 2 is not open yet.
    service.setBalances({.gems = 100, .level = 30});
    EXPECT_EQ(code("roombuy", 1, 3, 2), RetCode::NotAllowed);
    EXPECT_EQ(code("roombuy", 1, 2, 1), RetCode::NotEnoughGold);
    EXPECT_EQ(code("roombuy", 1, 2, 2), RetCode::Ok);
    EXPECT_EQ(code("roombuy", 1, 2, 2), RetCode::NotAllowed);
    // Charged once, although the room was asked for again.
    EXPECT_EQ(purse().gems, 100 - room.integer("cash"));
    EXPECT_THAT(data("initmap", 1, "0")["openrooms"].asString(), testing::EndsWith("2"));
}

TEST_F(Economy, BalancesPassThirtyTwoBitsAndStopAtTheEndOfSixtyFour) {
    // Two to the 40th plus 3 is 1099511627779. Cut to 32 bits it would become 3, so a narrow type
    // anywhere on the way shows at once.
    constexpr std::int64_t kPast32Bits = (std::int64_t{1} << 40) + 3, kTop = std::numeric_limits<std::int64_t>::max();
    const Row& pack = m_tables.rows("Gold").at(1);
    // Gold and hearts start one below the top, so the pack's gold and the 500 hearts would both
    // overflow if they were simply added. They must stop at the top instead.
    service.setBalances({.gold = kTop - 1, .gems = kPast32Bits, .hearts = kTop - 1, .level = 1});
    EXPECT_EQ(code("buygold", "bs102"), RetCode::Ok);
    const Json::Value state = ask(m_player, "saveactivity", 0, 0, 500)["sdata"];
    // Compared as text, so that the digits count and not which integer type the JSON value holds.
    // Places 1, 2 and 5 of the state are gold, gems and hearts.
    EXPECT_EQ(writeJson(list(state[1], state[2], state[5])),
              writeJson(list(kTop, kPast32Bits - pack.integer("Cash"), kTop)));
    EXPECT_EQ(purse().gold, kTop);
    EXPECT_EQ(purse().gems, kPast32Bits - pack.integer("Cash"));
    EXPECT_EQ(purse().hearts, kTop);
}

TEST_F(Economy, GemsComeOnlyForASettledPaymentAndOnlyOnce) {
    const std::string product = "com.valeplum.qd.item01";
    const Json::Value key = paymentKey(product);
    // Asking while the payment is open must neither pay it nor use up the key: the purse still
    // holds 100 gems below, and the key settles afterwards.
    code("payinfo");
    // Correctly signed for item06, but the key was asked for item01. Neither this nor the guessed
    // key may spoil the real one, which still settles below.
    EXPECT_EQ(settle(key, "com.valeplum.qd.item06"), RetCode::PaymentNotVerified);
    EXPECT_EQ(settle("guess", product), RetCode::PaymentNotVerified);
    EXPECT_EQ(purse().gems, 100);
    EXPECT_EQ(settle(key, product), RetCode::Ok);
    EXPECT_EQ(settle(key, product), RetCode::ReceiptUsed);
    EXPECT_EQ(purse().gems, 100 + m_tables.rows("Cash").at(0).integer("Cash"));

    // The settled item01 leaves this value at 0; item02 raises it to 1.
    EXPECT_EQ(data("payinfo")[0].asInt(), 0);
    settle(paymentKey("com.valeplum.qd.item02"), "com.valeplum.qd.item02");
    EXPECT_EQ(data("payinfo")[0].asInt(), 1);
}

// The payment key passes through the player's device: whoever holds it may send it, but only the store can sign its
// settlement, and only of that key, for that product, once.
TEST_F(Economy, OnlyTheStoresSignatureOfThatKeyAndProductSettlesAPayment) {
    const std::string product = "com.valeplum.qd.item01", dearer = "com.valeplum.qd.item06";
    // Two payments for the same product, so that a genuine signature of the other one differs in
    // nothing but the key.
    const Json::Value key = paymentKey(product), other = paymentKey(product);
    const std::string own = store::sign(m_storeKey, key.asString(), product);
    std::string flipped = own;
    // The last digit becomes 1 if it was 0 and otherwise 0, so it differs in every case while the
    // length and the hexadecimal form stay right.
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    const std::string forged = store::sign(signingKeyIn(sandbox::home() + "forger"), key.asString(), product);
    // Each row spoils one thing and leaves the rest plausible. The text of z, for one, has the
    // length of a real signature, so its length cannot give it away.
    const struct {
        const char* what;
        Json::Value signature;
    } kRefused[] = {
        {"none", Json::Value()},
        {"not a text", 7},
        {"empty", ""},
        {"not hexadecimal", std::string(own.size(), 'z')},
        {"cut short", own.substr(2)},
        {"one bit wrong", flipped},
        {"by another key", forged},
        {"of another payment", store::sign(m_storeKey, other.asString(), product)},
        {"of another product", store::sign(m_storeKey, key.asString(), dearer)},
    };
    for (const auto& [what, signature] : kRefused) {
        EXPECT_EQ(settleWith(key, product, signature), RetCode::PaymentNotVerified) << what;
        // The last signature is genuine for this key and the dearer product. It is refused here
        // because the key was asked for the cheaper one.
        EXPECT_EQ(settleWith(key, dearer, signature), RetCode::PaymentNotVerified) << what;
    }
    // Here the third value is missing altogether, unlike the null in the first row of the table.
    EXPECT_EQ(codeOf(send("settlepayment", list(key, product))), RetCode::PaymentNotVerified) << "unsigned";
    EXPECT_EQ(purse().gems, 100);

    // The same key still settles after all those refusals, so a failed attempt does not use it up.
    EXPECT_EQ(settleWith(key, product, own), RetCode::Ok);
    EXPECT_EQ(settleWith(key, product, own), RetCode::ReceiptUsed);
    EXPECT_EQ(purse().gems, 100 + m_tables.rows("Cash").at(0).integer("Cash"));
}

// A server that was given no key of the store's settles nothing, whoever signed.
TEST(EconomyWithoutTheStoresKey, SettlesNothing) {
    sandbox::ServerClient unkeyed;
    const sandbox::Login player = unkeyed.signUp("Mimi");
    const std::string product = "com.valeplum.qd.item01";
    const Json::Value key =
        unkeyed.send("getpaymentkey", list(player.socialId, product, "0"), player.sessionKey)["data"][0];
    // This client does not go through the fixture's SetUp, so the starting gems are read instead
    // of assumed.
    const std::int64_t gems = unkeyed.service.balances()->gems;
    const std::string signature = store::sign(signingKeyIn(storeFolder()), key.asString(), product);
    // If signing had failed, the refusal below would prove nothing about the server's missing key.
    ASSERT_FALSE(signature.empty());
    EXPECT_EQ(codeOf(unkeyed.send("settlepayment", list(key, product, signature))), RetCode::PaymentNotVerified);
    EXPECT_EQ(codeOf(unkeyed.send("settlepayment", list(key, product, ""))), RetCode::PaymentNotVerified);
    EXPECT_EQ(unkeyed.service.balances()->gems, gems);
}

TEST_F(Economy, KeysAskedForInALoopKeepOnlyTheLatestUnsettledOnes) {
    const std::string product = "com.valeplum.qd.item01";
    const Json::Value settled = paymentKey(product);
    settle(settled, product);
    const Json::Value first = paymentKey(product);
    Json::Value last;
    // These 200 requests push out the key in first, while the settled payment has to stay, or its
    // key could not be recognised as used.
    for (int asked = 0; asked < 200; ++asked) last = paymentKey(product);
    Database db(sandbox::home() + "server/server.db");
    // Eleven leaves room for the settled payment and ten open ones.
    EXPECT_LE(db.row("SELECT COUNT(*) AS keys FROM payments")->integer("keys"), 11);
    EXPECT_EQ(settle(first, product), RetCode::PaymentNotVerified);
    EXPECT_EQ(settle(last, product), RetCode::Ok);
    EXPECT_EQ(settle(settled, product), RetCode::ReceiptUsed);
    // Two payments out of the 203 keys were settled, and each paid once.
    EXPECT_EQ(purse().gems, 100 + 2 * m_tables.rows("Cash").at(0).integer("Cash"));
}

TEST_F(Economy, MaterialsFoundInPlayComeAtMostTenOnEachOfAHundredLines) {
    constexpr int kMaterial = 1, kFound = 3;
    Json::Value lines(Json::arrayValue);
    // A line holds material, amount and way of getting it. A hundred lines of 10 make 1000, the
    // most that one request can bring.
    for (int line = 0; line < 100; ++line) lines.append(list(kMaterial, 10, kFound));
    EXPECT_EQ(code("fmtrlbuy", lines), RetCode::Ok);
    lines.append(list(kMaterial, 1, kFound));
    EXPECT_EQ(code("fmtrlbuy", lines), RetCode::BadRequest);
    EXPECT_EQ(code("fmtrlbuy", list(list(kMaterial, 11, kFound))), RetCode::BadRequest);
    // Still exactly 1000: the request with 101 lines was refused as a whole, including its hundred
    // good lines.
    EXPECT_EQ(writeJson(data("myfitemmtrl")), writeJson(list(list(kMaterial, 1000))));
    EXPECT_EQ(purse().gold, 1000);
}

TEST_F(Economy, BeautyOrdersRunOneAtEachStandAndNoMoreThanAPlayersPieces) {
    constexpr int kProduct = 4;
    const std::int64_t price = m_tables.get("beautyMTRL", "GetMtrl", kProduct).integer("Gold");
    // Gold for 1000 orders, so the refusal of the 401st cannot come from an empty purse.
    service.setBalances({.gold = 1000 * price, .gems = 100, .level = 1});
    const auto order = [&](int stand) { return code("bmorder", stand, 1, 0, kProduct, 0, 5); };
    EXPECT_EQ(order(1), RetCode::Ok);
    EXPECT_EQ(order(1), RetCode::AlreadyDone);
    for (int stand = 2; stand <= 400; ++stand) ASSERT_EQ(order(stand), RetCode::Ok) << stand;
    EXPECT_EQ(order(401), RetCode::NotAllowed);
    // Clears stand 1 by cancelling its order, which brings the player back below 400 and lets
    // stand 401 take one.
    EXPECT_EQ(code("bmgather", 1, 3, 0), RetCode::Ok);
    EXPECT_EQ(order(401), RetCode::Ok);
    // Paid are the 400 first orders and the one at stand 401; the refused ones cost nothing.
    EXPECT_EQ(purse().gold, (1000 - 401) * price) << "a cancelled order is not refunded";
}

TEST_F(Economy, TheMonthlyCardPaysOnceOnEachOfItsDays) {
    const std::string card = "com.valeplum.qd.item12";
    const int days = m_tables.number("monthly_days");
    settle(paymentKey(card), card);
    // Day 0 is the day of purchase and pays nothing by this request. With 30 days the loop would
    // run from 0 to 32, expect pay on 1 to 30, and see the last two days refused.
    for (int day = 0; day < days + 3; ++day, now += kSecondsPerDay) {
        EXPECT_EQ(code("getmonthpay") == RetCode::Ok, day >= 1 && day <= days) << day;
        EXPECT_NE(code("getmonthpay"), RetCode::Ok);
    }
    EXPECT_EQ(purse().gems, 100 + m_tables.number("monthly_cash") + days * m_tables.number("monthly_daily_cash"));
}

TEST_F(Economy, ARandomBoxIsFreeOnceAndGivesNoPieceTwice) {
    constexpr int kBox = 1, kGems = 3, kFree = 4;
    std::set<int> prizes{data("addmagicbox", kBox, kFree)[1].asInt()};
    EXPECT_EQ(code("addmagicbox", kBox, kFree), RetCode::BoxCannotOpen);
    // Each test of the condition opens the box once more, and the loop ends with the first reply
    // that carries no data. That last attempt must cost nothing.
    for (Json::Value prize; !(prize = data("addmagicbox", kBox, kGems)).isNull();) {
        EXPECT_TRUE(prizes.insert(prize[1].asInt()).second);
    }
    EXPECT_GT(prizes.size(), 1u);
    EXPECT_EQ(data("mymbox").size(), prizes.size());
    // The first piece was free: five pieces would cost four times the price. std::ssize keeps the
    // sum signed, as an unsigned size would wrap round below zero.
    EXPECT_EQ(purse().gems, 100 - (std::ssize(prizes) - 1) * m_tables.get("BoxList", "BoxID", kBox).integer("Price2"));
}

TEST_F(Economy, AGoldBoxOpensFreeOnceAndThenForItsPriceInGold) {
    constexpr int kGoldBox = 4, kGems = 3, kGold = 4;
    const std::int64_t price = m_tables.get("BoxList", "BoxID", kGoldBox).integer("Price3");
    // With a price of 0 the free opening and the paid one could not be told apart.
    ASSERT_GT(price, 0);
    // Exactly one price in the purse: it must survive the first opening, pay for the second and
    // leave nothing for a third.
    service.setBalances({.gold = price, .gems = 100, .level = 1});
    EXPECT_EQ(code("addmagicbox", kGoldBox, kGold), RetCode::Ok);
    EXPECT_EQ(purse().gold, price);
    EXPECT_EQ(code("addmagicbox", kGoldBox, kGold), RetCode::Ok);
    EXPECT_EQ(purse().gold, 0);
    EXPECT_EQ(code("addmagicbox", kGoldBox, kGold), RetCode::NotEnoughGold);
    // Its price in gems is none: asked for as if bought with gems, it still costs its gold.
    EXPECT_EQ(code("addmagicbox", kGoldBox, kGems), RetCode::NotEnoughGold);
    EXPECT_EQ(purse().gems, 100);
    EXPECT_EQ(data("mymbox").size(), 2u);
}

TEST_F(Economy, GiftsAreTakenOnceAndExpireAndCouponsWorkOnce) {
    constexpr int kGoldGift = 1;
    Json::Value gold;
    // A gift's values 0, 2 and 3 are its id, its kind and its amount.
    for (const Json::Value& gift : data("giftlist"))
        if (gift[2].asInt() == kGoldGift) gold = gift;
    EXPECT_EQ(code("getgift", gold[0], "0"), RetCode::Ok);
    EXPECT_EQ(code("getgift", gold[0], "0"), RetCode::NotOwned);
    EXPECT_EQ(purse().gold, 1000 + gold[3].asInt());
    now += 365 * kSecondsPerDay;
    // Names no single gift but asks for all that are left. After a year there are none, so the two
    // gifts listed below come from the coupon.
    EXPECT_EQ(code("getgift", "0", "1"), RetCode::NotOwned);

    EXPECT_EQ(code("geteventreward", "2", "woof"), RetCode::CouponUnknown);
    EXPECT_EQ(code("geteventreward", "2", "meow"), RetCode::Ok);
    // Capitals make no new coupon: the word counts as the one already used.
    EXPECT_EQ(code("geteventreward", "2", "MEOW"), RetCode::CouponUsed);
    EXPECT_EQ(data("giftlist").size(), 2u);
    EXPECT_EQ(code("getgift", "0", "1"), RetCode::Ok);
    EXPECT_EQ(writeJson(data("myfitemmtrl")), "[[1,1]]");
}

// A guess at a serial brings nothing and leaves nothing behind, however long or many the guesses.
TEST_F(Economy, ASerialGivesItsGiftsOnceAndAGuessIsNotKept) {
    EXPECT_EQ(data("partyevent", "party"), Json::Value(true));
    EXPECT_EQ(data("partyevent", "PARTY"), Json::Value(false));
    // The number in front makes every guess a different text, so kept guesses would show as 20
    // more rows in the count.
    for (int guess = 0; guess < 20; ++guess)
        EXPECT_EQ(data("partyevent", std::to_string(guess) + std::string(4000, 'x')), Json::Value(false));
    Database db(sandbox::home() + "server/server.db");
    EXPECT_EQ(db.row("SELECT COUNT(*) AS codes FROM codes_used")->integer("codes"), 1);
}

TEST_F(Economy, AdvertisementsPayOnlySoOftenADay) {
    // The bound of 100 ends the loop even if the server never refuses.
    int views = 0;
    while (code("adview") == RetCode::Ok && views < 100) ++views;
    EXPECT_EQ(views, m_tables.number("ad_reward_count"));
    now += kSecondsPerDay;
    EXPECT_EQ(data("adviewcnt", 0)[1], views);
}

}  // namespace
}  // namespace server
