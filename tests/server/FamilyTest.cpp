// Cats, stickers and the cat event: the limits that the server keeps whatever the game asks.
#include <gmock/gmock.h>

#include "tests/support/ServerClient.h"

namespace server {
namespace {

using enum RetCode;

constexpr int kHairdresser = 21, kBaker = 31, kReader = 41;

class Family : public testing::Test, protected sandbox::ServerClient {
protected:
    void SetUp() override { service.setBalances({.gold = 0, .gems = 100, .level = 15}); }

    template <class... Arguments>
    RetCode code(const std::string& mode, Arguments... arguments) {
        return sandbox::codeOf(ask(m_player, mode, arguments...));
    }

    sandbox::Login m_player = signUp("Mimi");
};

TEST_F(Family, BreedingWaitsUnlessTheFullPriceIsAgreed) {
    EXPECT_EQ(code("npcbreeding", kBaker, kBaker), NotAllowed);
    EXPECT_EQ(code("npcbreeding", kBaker, kReader), NotOwned);
    EXPECT_EQ(code("npcbreeding", kBaker, kHairdresser), Ok);
    EXPECT_EQ(code("npcbreeding", kBaker, kHairdresser), NotAllowed);
    EXPECT_EQ(code("npcbreedingins", 10), NotAllowed);
    EXPECT_EQ(code("npcbreedingins", 11), Ok);
    EXPECT_EQ(code("npcbreeding", kBaker, kHairdresser), Ok);
    EXPECT_EQ(service.balances()->gems, 89);
}

TEST_F(Family, BondsAndStickersAreLimitedEachDay) {
    constexpr int kStamp = 0, kTakeReward = 1;
    for (int bond = 0; bond < 4; ++bond) EXPECT_EQ(code("npccommunedo", kBaker), Ok);
    for (int game = 0; game < 5; ++game) EXPECT_EQ(code("getminigamedaily", kStamp), Ok);
    EXPECT_EQ(code("npccommunedo", kBaker), AlreadyDone);
    EXPECT_EQ(code("getminigamedaily", kStamp), NotAllowed);
    EXPECT_EQ(code("getminigamedaily", kTakeReward), NotAllowed);
    now += kSecondsPerDay;
    EXPECT_EQ(code("npccommunedo", kBaker), Ok);
    EXPECT_EQ(code("getminigamedaily", kStamp), Ok);
}

TEST_F(Family, ASearchPaysOnceAfterEnoughDifferentFriendsHaveHelped) {
    const int me = ask(m_player, "csreg", kBaker)["data"][0].asInt();
    EXPECT_EQ(code("csreq", 100, ""), Ok);
    EXPECT_EQ(code("csreq", 100, ""), AlreadyDone);
    EXPECT_EQ(code("csreward", me), NotAllowed);
    EXPECT_EQ(code("csreq", 101, ""), Ok);
    EXPECT_EQ(ask(m_player, "csreward", me)["data"], list(500, 0));
    EXPECT_EQ(code("csreward", me), NotAllowed);
    EXPECT_EQ(code("csreg", kBaker), AlreadyDone);
}

TEST_F(Family, NoPointsAreTakenWhileNoEventRuns) { EXPECT_EQ(code("puteventpoint", 1, 5), NotAllowed); }

}  // namespace
}  // namespace server
