// Cats, stickers and the cat event: the limits that the server keeps whatever the game asks.
#include <gmock/gmock.h>

#include "tests/support/ServerClient.h"

namespace server {
namespace {

using enum RetCode;

constexpr int kHairdresser = 21, kBaker = 31, kReader = 41;

class Family : public testing::Test, protected sandbox::ServerClient {
protected:
    // Without gold, whatever succeeds in these tests is either free or paid in gems, unless a test
    // sets its own balances.
    void SetUp() override { service.setBalances({.gold = 0, .gems = 100, .level = 15}); }

    template <class... Arguments>
    RetCode code(const std::string& mode, Arguments... arguments) {
        return sandbox::codeOf(ask(m_player, mode, arguments...));
    }

    sandbox::Login m_player = signUp("Mimi");
};

TEST_F(Family, BreedingWaitsUnlessTheFullPriceIsAgreed) {
    // A cat cannot be paired with itself, and the reader is not among the player's cats. Neither
    // refusal starts a breeding, as the next request succeeds.
    EXPECT_EQ(code("npcbreeding", kBaker, kBaker), NotAllowed);
    EXPECT_EQ(code("npcbreeding", kBaker, kReader), NotOwned);
    EXPECT_EQ(code("npcbreeding", kBaker, kHairdresser), Ok);
    EXPECT_EQ(code("npcbreeding", kBaker, kHairdresser), NotAllowed);
    // The price of finishing at once is 11 gems. An offer of 10 is refused and takes nothing, so
    // 100 - 11 = 89 are left at the end.
    EXPECT_EQ(code("npcbreedingins", 10), NotAllowed);
    EXPECT_EQ(code("npcbreedingins", 11), Ok);
    // Possible again without moving the clock, because the paid finish has ended the first
    // breeding.
    EXPECT_EQ(code("npcbreeding", kBaker, kHairdresser), Ok);
    EXPECT_EQ(service.balances()->gems, 89);
}

TEST_F(Family, BondsAndStickersAreLimitedEachDay) {
    constexpr int kStamp = 0, kTakeReward = 1;
    // Four bonds and five stamps are the day's full measure; the fifth bond and the sixth stamp
    // are refused until the next day.
    for (int bond = 0; bond < 4; ++bond) EXPECT_EQ(code("npccommunedo", kBaker), Ok);
    for (int game = 0; game < 5; ++game) EXPECT_EQ(code("getminigamedaily", kStamp), Ok);
    EXPECT_EQ(code("npccommunedo", kBaker), AlreadyDone);
    EXPECT_EQ(code("getminigamedaily", kStamp), NotAllowed);
    EXPECT_EQ(code("getminigamedaily", kTakeReward), NotAllowed);
    now += kSecondsPerDay;
    EXPECT_EQ(code("npccommunedo", kBaker), Ok);
    EXPECT_EQ(code("getminigamedaily", kStamp), Ok);
}

// The slots are sold for gems; cribs for gold. However many cribs stand, each growing child needs a slot.
TEST_F(Family, EachChildNeedsASlotOfItsOwnWhateverTheCribs) {
    // Three cribs against at most two slots: one crib stays free, so the last refusal can come
    // from nothing but the slots.
    constexpr int kCrib = 30000, kBuy = 1, kGold = 1, kLast = -1, kCribs = 3;
    service.setBalances({.gold = 10000, .gems = 100, .level = 15});
    const Json::Value home = ask(m_player, "initmap", 1, "0")["data"];
    Json::Value changes;
    // The floor and tile maps go back as they came, with no tile costs, so the cribs are the only
    // change to the home. They stand side by side at 17, 18 and 19.
    changes["fmap"] = home["fmap"];
    changes["tmap"] = home["tmap"];
    changes["tile_gold"] = changes["tile_cash"] = 0;
    changes["tradefitem"] = list();
    for (int crib = 0; crib < kCribs; ++crib) changes["tradefitem"].append(list(kCrib, kBuy, kGold, 0, 17 + crib, 35));
    ASSERT_EQ(code("itemdp", 1, changes), Ok);
    now += kSecondsPerDay;
    const auto takeHome = [&] { return code("putbabyinfo", "Mimi", 1, 0, 0, 0, 0, 0, 0, 0, kLast, 0); };

    EXPECT_EQ(takeHome(), Ok);
    EXPECT_EQ(takeHome(), NotAllowed) << "the one slot is taken";
    EXPECT_EQ(code("buybabyslot"), Ok);
    EXPECT_EQ(takeHome(), Ok);
    EXPECT_EQ(takeHome(), NotAllowed);
    EXPECT_EQ(ask(m_player, "getbabyinfo")["data"].size(), 2u);
}

TEST_F(Family, ASearchPaysOnceAfterEnoughDifferentFriendsHaveHelped) {
    const int me = ask(m_player, "csreg", kBaker)["data"][0].asInt();
    const sandbox::Login stranger = signUp("Momo");
    EXPECT_EQ(code("csreq", stranger.id, ""), NotAllowed) << "only friends are asked";
    EXPECT_EQ(code("csreq", 100, ""), Ok);
    // Asking the same friend again does not count as a second helper: the reward is still refused
    // until friend 101 has been asked too.
    EXPECT_EQ(code("csreq", 100, ""), AlreadyDone);
    EXPECT_EQ(code("csreward", me), NotAllowed);
    EXPECT_EQ(code("csreq", 101, ""), Ok);
    EXPECT_EQ(ask(m_player, "csreward", me)["data"], list(500, 0));
    EXPECT_EQ(code("csreward", me), NotAllowed);
    EXPECT_EQ(code("csreg", kBaker), AlreadyDone);
}

TEST_F(Family, NoPointsAreTakenWhileNoEventRuns) { EXPECT_EQ(code("puteventpoint", 1, 5), NotAllowed); }

TEST_F(Family, ChristmasRunsThroughDecemberWithFreshPointsEachYear) {
    constexpr int kChristmas = 2, kPoints = 1;
    const auto on = [](int year, int month, int day) {
        // tm counts months from 0 and years from 1900, so December 2025 is month 11 of year 125.
        // Noon keeps the date clear of midnight, and -1 leaves summer time to the library.
        std::tm date{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
        return std::mktime(&date);
    };
    // Sends init without a session key. The test logs in afresh afterwards, before it asks for
    // anything in the player's name.
    const auto event = [&] { return send("init", list(m_player.socialId, ""))["data"]["eventinfo"]; };

    now = on(2025, 11, 30);
    EXPECT_EQ(event(), list(-1));
    now = on(2025, 12, 1);
    m_player = logIn(m_player.socialId);
    EXPECT_EQ(event(), list(kChristmas, "20251201", "20251231"));
    m_player = logIn(m_player.socialId);
    // Event 1 is not the one running, so its points are refused even in December.
    EXPECT_EQ(code("puteventpoint", 1, 5), NotAllowed);
    EXPECT_EQ(ask(m_player, "puteventpoint", kChristmas, 5)["data"], list(kChristmas, 5));
    now = on(2025, 12, 31);
    EXPECT_EQ(ask(m_player, "eventpointview", kChristmas)["data"][kPoints], 5);
    now = on(2026, 1, 1);
    EXPECT_EQ(code("puteventpoint", kChristmas, 5), NotAllowed);
    // The event has the same number a year later, yet the 5 points of 2025 must not be carried
    // over.
    now = on(2026, 12, 24);
    EXPECT_EQ(ask(m_player, "eventpointview", kChristmas)["data"][kPoints], 0);
}

}  // namespace
}  // namespace server
