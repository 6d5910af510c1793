// Clothing orders between friends: placed, answered, made, sent and collected, and what the server refuses.
#include <gtest/gtest.h>

#include "tests/support/ServerClient.h"

namespace {

using sandbox::codeOf;
using sandbox::Login;
using server::kSecondsPerHour;
using server::RetCode;

constexpr int kCoco = 101;                // a built-in friend of level 10
constexpr int kCream = 100;               // another, who makes the licences of level 5 and below
constexpr int kShortCut = 0, kCurls = 1;  // licences for gold of levels 3 and 5
constexpr int kEveningMakeUp = 9;         // of level 21
// Both are for a single set: an order of 4 sets is worth 80 gold and 8 experience.
constexpr int kHaircutPrice = 20, kHaircutExp = 2;
// Places in an order's row, which has 18 values. A change to the row's layout has to be followed
// here.
constexpr int kOrderState = 1, kOrderer = 2, kMaker = 3, kLicence = 4, kSets = 5, kGold = 7, kExp = 8, kSent = 9,
              kArrival = 14, kNickname = 16, kMemberNo = 17;

Json::Value named(std::initializer_list<std::pair<const char*, Json::Value>> arguments) {
    Json::Value data(Json::objectValue);
    for (const auto& [name, value] : arguments) data[name] = value;
    return data;
}

std::string text(int number) { return std::to_string(number); }

class FriendOrders : public testing::Test, protected sandbox::ServerClient {
protected:
    // The defaults, 4 sets with delivery 1, are a pair that the server accepts and that arrives
    // after four hours. Tests of a refusal change one of them.
    Json::Value saveOrder(const Login& who, int maker, int licence, int sets = 4, int type = 1) {
        return send("saveorder",
                    named({{"ouser_id", text(who.id)},
                           {"ruser_id", maker},
                           {"license_cd", text(licence)},
                           {"order_num", text(sets)},
                           {"order_type", text(type)}}),
                    who.sessionKey);
    }
    // Type "order" lists what the player has ordered, "receive" what the player is to make for
    // others.
    Json::Value orders(const Login& who, const char* type) {
        return send("orderlist", named({{"user_id", text(who.id)}, {"type", type}, {"CallType", type}}),
                    who.sessionKey);
    }
    // With type "order" this collects clothes that have arrived, with "receive" it sends off those
    // that are made. The ids travel as JSON text inside the request, not as a nested array.
    Json::Value confirm(const Login& who, const char* type, const std::vector<std::string>& ids) {
        Json::Value list(Json::arrayValue);
        for (const std::string& id : ids) list.append(named({{"id", id}, {"msg", "none"}}));
        return send("confirmcomplete",
                    named({{"type", type}, {"order_ids", server::writeJson(list)}, {"user_id", text(who.id)}}),
                    who.sessionKey);
    }
    Json::Value answer(const Login& who, const char* mode, const std::string& order, int maker) {
        return send(mode, named({{"order_id", order}, {"ruser_id", text(maker)}}), who.sessionKey);
    }
    // Refusals come in two forms. Some are an error code with no verdict, which reads as an empty
    // text here; others have the code Ok and name their reason in the verdict.
    static std::string verdict(const Json::Value& reply) { return reply["return"].asString(); }

    // Signs up someone of level 5 who has learned those licences.
    Login maker(const std::string& name, std::initializer_list<int> licences) {
        const Login login = signUp(name);
        // Has to come after the sign-up, since it names no player, and before the learning, which
        // takes gold and a high enough level.
        service.setBalances({.gold = 10'000, .level = 5});
        for (const int licence : licences) EXPECT_EQ(codeOf(ask(login, "licenselearn", licence, 0)), RetCode::Ok);
        return login;
    }

    const Login ann = signUp("ann"), eve = signUp("eve");
};

TEST_F(FriendOrders, ABuiltInFriendSendsAtOnceAndTheClothesAreCollectedOnceTheyArrive) {
    const Json::Value licences =
        send("orderablelicenses", named({{"ouser_id", text(ann.id)}, {"ruser_id", kCoco}}), ann.sessionKey)["data"];
    ASSERT_EQ(licences.size(), 6u) << "all licences up to level 10";
    EXPECT_EQ(licences[0], server::list(kShortCut, ""));

    ASSERT_EQ(verdict(saveOrder(ann, kCoco, kShortCut)), "OK");
    // Eve looks at the same friend and sees Ann's member number at the licence: a friend's
    // licences are shared by all who order from them.
    EXPECT_EQ(send("orderablelicenses", named({{"ouser_id", text(eve.id)}, {"ruser_id", kCoco}}),
                   eve.sessionKey)["data"][0][1],
              ann.memberNo())
        << "the licence shows who has taken it";
    const Json::Value placed = orders(ann, "order")["data"];
    ASSERT_EQ(placed.size(), 1u);
    const Json::Value& row = placed[0];
    ASSERT_EQ(row.size(), 18u);
    // The order is already made (state 3) and sent (1) in the moment it is placed, with no answer
    // from the built-in friend to wait for.
    EXPECT_EQ(std::tuple(row[kOrderState].asInt(), row[kOrderer].asInt(), row[kMaker].asInt(), row[kLicence].asInt(),
                         row[kSets].asInt(), row[kGold].asInt(), row[kExp].asInt(), row[kSent].asInt()),
              std::tuple(3, ann.id, kCoco, kShortCut, 4, 4 * kHaircutPrice, 4 * kHaircutExp, 1));
    EXPECT_EQ(row[kArrival].asString(), server::timeText(now + 4 * kSecondsPerHour));
    EXPECT_EQ(row[kNickname].asString(), "可可店長");
    EXPECT_EQ(row[kMemberNo].asString(), text(kCoco));
    EXPECT_EQ(orders(ann, "receive")["data"].size(), 0u) << "the orders that Ann makes are another list";

    const std::string id = row[0].asString();
    // One second short of the arrival; the single second added below reaches it exactly, and that
    // is enough.
    now += 4 * kSecondsPerHour - 1;
    EXPECT_EQ(verdict(confirm(ann, "order", {id})), "INVALID_ORDER_STATUS") << "still on its way";
    EXPECT_EQ(verdict(confirm(eve, "order", {id})), "INVALID_ORDER_ID") << "someone else's";
    now += 1;
    // The id is given twice in one request. The order is closed once and the repetition does no
    // harm, while a later request is told that it was confirmed before.
    EXPECT_EQ(verdict(confirm(ann, "order", {id, id})), "OK");
    EXPECT_EQ(verdict(confirm(ann, "order", {id})), "ALREADY_CONFIRMED");
    EXPECT_EQ(orders(ann, "order")["data"].size(), 0u);
    EXPECT_EQ(verdict(saveOrder(ann, kCoco, kShortCut)), "OK") << "a closed order frees the licence";
}

TEST_F(FriendOrders, AnOrderIsPlacedOnlyAsTheCatalogueOffersIt) {
    struct Attempt {
        const char* what;
        Json::Value reply;
        RetCode code;
        const char* verdict;
    };
    // Eve's id under Ann's session: the orderer named in the request has to be the owner of the
    // session.
    const Json::Value impostor = send("saveorder",
                                      named({{"ouser_id", text(eve.id)},
                                             {"ruser_id", kCoco},
                                             {"license_cd", "0"},
                                             {"order_num", "4"},
                                             {"order_type", "1"}}),
                                      ann.sessionKey);
    // The orders are placed while this array is filled, from top to bottom, before the first
    // check. The order of the rows matters: the limit for one friend and the taken licence both
    // depend on the good order placed above them.
    const Attempt attempts[] = {
        {"in someone else's name", impostor, RetCode::NoSession, ""},
        {"without a session", saveOrder({ann.id, ann.socialId, "forged"}, kCoco, kShortCut), RetCode::NoSession, ""},
        {"from someone who is no friend", saveOrder(ann, eve.id, kShortCut), RetCode::NotAllowed, ""},
        {"from oneself", saveOrder(ann, ann.id, kShortCut), RetCode::NotAllowed, ""},
        {"a licence above the friend's level", saveOrder(ann, kCoco, kEveningMakeUp), RetCode::NotOwned, ""},
        {"sets that no friendship offers", saveOrder(ann, kCoco, kShortCut, 7), RetCode::BadRequest, ""},
        {"sets of another delivery", saveOrder(ann, kCoco, kShortCut, 6, 1), RetCode::BadRequest, ""},
        {"a delivery that does not exist", saveOrder(ann, kCoco, kShortCut, 4, 4), RetCode::BadRequest, ""},
        {"a good one", saveOrder(ann, kCoco, kShortCut, 12, 3), RetCode::Ok, "OK"},
        {"a second one from that friend", saveOrder(ann, kCoco, kCurls), RetCode::Ok, "PERSON_ACCEPT_LIMIT"},
        {"a licence that another has taken", saveOrder(eve, kCoco, kShortCut), RetCode::Ok, "ALREADY_USED"},
        {"another licence of that friend", saveOrder(eve, kCoco, kCurls, 8), RetCode::Ok, "OK"},
        {"from another friend", saveOrder(ann, kCream, kShortCut, 16), RetCode::Ok, "OK"},
    };
    for (const Attempt& attempt : attempts) {
        EXPECT_EQ(codeOf(attempt.reply), attempt.code) << attempt.what;
        EXPECT_EQ(verdict(attempt.reply), attempt.verdict) << attempt.what;
    }
    // The one from Coco with 12 sets and the one from the other friend; no refused attempt has
    // left an order.
    EXPECT_EQ(orders(ann, "order")["data"].size(), 2u);
}

TEST_F(FriendOrders, NoOneHasMoreThanThirtyOpenOrders) {
    std::vector<Login> makers;
    // Thirty-one makers are needed because a friend takes one open order from the same person.
    // With fewer, that limit would be met before the one on all open orders.
    for (int i = 0; i <= 30; ++i) makers.push_back(maker("maker" + text(i), {kShortCut}));
    // Orders are taken by friends alone, so without this each one would be refused before any
    // limit counted.
    for (const Login& other : makers) ask(ann, "addfriend", other.memberNo());
    for (int i = 0; i < 30; ++i) ASSERT_EQ(verdict(saveOrder(ann, makers[i].id, kShortCut)), "OK") << i;
    EXPECT_EQ(verdict(saveOrder(ann, makers[30].id, kShortCut)), "ACTION_LIMIT");
    EXPECT_EQ(orders(ann, "order")["data"].size(), 30u);
}

TEST_F(FriendOrders, AMakerAnswersMakesAndSendsAndIsPaidOnce) {
    const Login mia = maker("mia", {kShortCut, kCurls});
    const Json::Value received = orders(mia, "receive")["data"];
    ASSERT_EQ(received.size(), 2u) << "a built-in friend orders each licence";
    EXPECT_EQ(received[0][kOrderState].asInt(), 1);
    // Reading the list is what brings in the built-in friend's orders, so a second reading must
    // not add them again.
    EXPECT_EQ(orders(mia, "receive")["data"].size(), 2u) << "and no more";
    const std::string first = received[0][0].asString(), second = received[1][0].asString();

    // Mia's session with Ann named as the maker fails at the session. On the next line Ann speaks
    // for herself and gets further, but the order is not hers.
    EXPECT_EQ(codeOf(answer(mia, "receiveorder", first, ann.id)), RetCode::NoSession);
    EXPECT_EQ(verdict(answer(ann, "receiveorder", first, ann.id)), "INVALID_ORDER_ID") << "Mia's order";
    EXPECT_EQ(verdict(answer(mia, "receiveorder", first, mia.id)), "OK");
    EXPECT_EQ(verdict(answer(mia, "receiveorder", first, mia.id)), "INVALID_ORDER_STATUS");
    EXPECT_EQ(verdict(answer(mia, "refuseorder", second, mia.id)), "OK");
    // A refused order is gone and no longer found, whereas an accepted one is found in the wrong
    // state.
    EXPECT_EQ(verdict(answer(mia, "refuseorder", second, mia.id)), "INVALID_ORDER_ID");
    EXPECT_EQ(verdict(confirm(mia, "receive", {first})), "INVALID_ORDER_STATUS") << "not made yet";

    now += kSecondsPerHour;
    // The whole reply is kept, because its sdata holds Mia's gold before the payment, to be
    // compared with the gold after it.
    Json::Value made = orders(mia, "receive");
    ASSERT_GE(made["data"].size(), 1u);
    EXPECT_EQ(made["data"][0][0].asString(), first);
    // State 3 with 0 in the sent column: made, but still waiting for Mia to send it.
    EXPECT_EQ(std::pair(made["data"][0][kOrderState].asInt(), made["data"][0][kSent].asInt()), std::pair(3, 0));
    const int sets = made["data"][0][kSets].asInt(), licence = made["data"][0][kLicence].asInt();
    const Json::Value sent = confirm(mia, "receive", {first});
    ASSERT_EQ(verdict(sent), "OK");
    // The server chose licence and sets, so the pay is worked out from the row. Four sets of curls
    // would bring 4 * 28 = 112 gold and 4 * 3 = 12 experience.
    const int price = licence == kShortCut ? kHaircutPrice : 28, exp = licence == kShortCut ? kHaircutExp : 3;
    EXPECT_EQ(sent["data"]["gold"].asInt(), price * sets);
    EXPECT_EQ(sent["data"]["exp"].asInt(), exp * sets);
    EXPECT_EQ(sent["sdata"][1].asInt64() - made["sdata"][1].asInt64(), price * sets);
    // Sending it a second time is refused, and so pays nothing more.
    EXPECT_EQ(verdict(confirm(mia, "receive", {first})), "ALREADY_CONFIRMED");

    now += 12 * kSecondsPerHour;
    const Json::Value left = orders(mia, "receive")["data"];
    // Both first orders are closed by now, so the single row is a new order.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0][0].asString(), first) << "the built-in friend has collected it";
}

TEST_F(FriendOrders, OrdersThatAreOverAreNotKeptForEver) {
    const Login mia = maker("mia", {kShortCut});
    ask(ann, "addfriend", mia.memberNo());
    server::Database db(sandbox::home() + "server/server.db");
    // Counts in the server's own database file, since the order lists would not show rows that are
    // closed but still stored.
    const auto kept = [&db](const std::string& which) {
        return db.row(("SELECT COUNT(*) AS orders FROM clothing_orders WHERE " + which).c_str())->integer("orders");
    };
    for (int round = 0; round < 50; ++round) {
        ASSERT_EQ(verdict(saveOrder(ann, mia.id, kShortCut)), "OK") << round;
        // Ann's order is the newest and stands last, behind those of the built-in friend. Refusing
        // it also clears the way for the next round, as a maker takes one open order from each
        // person.
        const Json::Value received = orders(mia, "receive")["data"];
        ASSERT_EQ(verdict(answer(mia, "refuseorder", received[received.size() - 1][0].asString(), mia.id)), "OK");
    }
    EXPECT_EQ(kept("orderer = " + text(ann.id)), 0) << "a refused order leaves nothing behind";

    ASSERT_EQ(verdict(saveOrder(ann, kCoco, kShortCut)), "OK");
    now += 4 * kSecondsPerHour;
    ASSERT_EQ(verdict(confirm(ann, "order", {orders(ann, "order")["data"][0][0].asString()})), "OK");
    // An hour more than a day after the arrival.
    now += 25 * kSecondsPerHour;
    // The reply is not needed; the request gives the server the occasion to drop what is over
    // before the rows are counted.
    orders(ann, "order");
    // States from 4 up are those of closed orders.
    EXPECT_EQ(kept("state >= 4"), 0) << "nor is a collected order, a day after it arrived";
}

}  // namespace
