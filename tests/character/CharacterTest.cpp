/*
 * Checks the character manager and what hangs on it: slot reuse, short names, service chains,
 * queues, clerk reservation, walking, idle behaviours and speech balloons. Most tests add
 * characters through the fixture, drive them by direct calls instead of running ticks, and read
 * the state back from the character. Guests carry a licence, the licence decides the service they
 * wait for, and the manager matches that service to a clerk by the guest's index. The balloon
 * tests at the end need no manager.
 */
#include <gtest/gtest.h>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/character/behaviour/NpcAI.h"
#include "game/data/licence/LicenseManager.h"
#include "tests/character/CharacterContent.h"

namespace {

// googletest builds a new fixture for each test, so slots, queues and reservations never carry
// over from one test to the next.
class Characters : public testing::Test {
protected:
    void SetUp() override {
        installCharacterContent();
        manager.init(nullptr);
    }

    // The lookup is dereferenced unchecked, and a full manager yields a null character, so call
    // this only while one of the 300 slots is free.
    GCharacter& add(PeopleType type, int job = 0, TilePos tile = {}) {
        return *manager.getM_character(manager.addChar(type, kWoman, 0, tile.x, tile.y, job));
    }

    // The guest keeps the address of the licence, so the licence must live as long as the guest is
    // asked for services. The call to make_next_serv_AI takes the first step, so the guest comes
    // back already waiting for the first service of its chain.
    GCharacter& addGuest(const LicenseData& licence) {
        GCharacter& guest = add(PeopleType::Guest);
        guest.m_guestLicense = &licence;
        guest.make_next_serv_AI();
        return guest;
    }

    GCharacterManager manager;
};

TEST_F(Characters, SlotsAreHandedOutFromTheTopAndAFreedOneIsUsedFirst) {
    const auto addOne = [this] { return manager.addChar(PeopleType::Guest, kWoman, 0, 0, 0, 0); };
    // Slots 299 down to 0 make 300 characters. The assertion stops at the first wrong index, as
    // the checks below depend on a completely full manager.
    for (int expected = 299; expected >= 0; --expected) ASSERT_EQ(addOne(), expected);
    EXPECT_EQ(addOne(), kNoCharacter);
    EXPECT_FALSE(manager.getM_character(kNoCharacter));

    // Slot 17 is the touched character when it is deleted, so the manager has to let go of that
    // pointer too.
    manager.setTouchedCharacter(manager.getM_character(17));
    manager.deleteChar(17);
    // The second delete must do nothing. If it freed the slot again, 17 would be handed out twice
    // and the last addOne below would not report a full manager.
    manager.deleteChar(17);
    EXPECT_FALSE(manager.getTouchedCharacter());
    EXPECT_EQ(addOne(), 17);
    EXPECT_EQ(addOne(), kNoCharacter);

    manager.reset();
    EXPECT_EQ(addOne(), 299);
}

TEST_F(Characters, ANicknameIsCutBetweenCharacters) {
    // The cut falls after ten characters, not bytes, while the width counts a Chinese character or
    // an emoji as 2 and a Latin letter as 1. So nine letters and one 貓 make 9 + 2 = 11, and é with
    // the cat makes 1 + 2 = 3.
    const std::tuple<const char*, const char*, int> cases[] = {{"一二三四五六七八九十百千", "一二三四五六七八九十", 20},
                                                               {"abcdefghi貓咪", "abcdefghi貓", 11},
                                                               {"é🐱", "é🐱", 3},
                                                               {"", "", 0}};
    GCharacter& clerk = add(PeopleType::Clerk);
    for (const auto& [name, cut, width] : cases) {
        clerk.setM_NickName(name);
        EXPECT_EQ(clerk.shortName(), cut);
        EXPECT_EQ(clerk.shortNameWidth(), width) << name;
    }
}

TEST_F(Characters, EachLicenceLeadsThroughItsChainOfServices) {
    using enum Service;
    // A service repeated at the end of a chain shows that stepping past the last one stays there:
    // Cut gives Dry on the third and again on the fourth step.
    const std::pair<eLICENSE_KIND, std::vector<Service>> cases[] = {
        {eLICENSE_KIND::Cut, {Cut, Shampoo, Dry, Dry}}, {eLICENSE_KIND::Perm, {Cut, Perm, Shampoo, Dry}},
        {eLICENSE_KIND::Dye, {Dye, Shampoo, Dry}},      {eLICENSE_KIND::Nails, {Nail, Nail}},
        {eLICENSE_KIND::MakeUp, {Makeup, Makeup}},      {eLICENSE_KIND::Any, {Nothing, Nothing}}};
    for (const auto& [kind, chain] : cases) {
        const LicenseData licence{.Kind = kind};
        GCharacter& guest = addGuest(licence);
        for (Service expected : chain) {
            EXPECT_EQ(guest.GetM_WaitService(), expected) << static_cast<int>(kind);
            guest.make_next_serv_AI();
        }
    }
}

TEST_F(Characters, GuestsQueueOnceAndTreatmentsGoFirst) {
    const LicenseData cut{.Kind = eLICENSE_KIND::Cut};
    GCharacter &first = addGuest(cut), &second = addGuest(cut), &washed = addGuest(cut);
    EXPECT_TRUE(manager.Can_Service_Now(&first));
    EXPECT_FALSE(manager.Can_Service_Now(&second));
    // Asking again must not queue the guest twice. One removal then has to leave no entry behind,
    // which the two checks below prove.
    EXPECT_FALSE(manager.Can_Service_Now(&second));
    EXPECT_TRUE(manager.DelIndex_CutWantList(second.getM_chaIndex()));
    EXPECT_FALSE(manager.FindIndex_CutWantList(second.getM_chaIndex()));

    // This moves the guest from Cut on to Shampoo, which it can have at once although first is
    // still ahead in the queue for cuts.
    washed.make_next_serv_AI();
    EXPECT_TRUE(manager.Can_Service_Now(&washed));
    washed.setM_nextAIState(AIStep::BetweenServices);
    first.setM_curAIWork(AI_WAIT);
    first.waitThen(-5000, AIStep::AwaitService);
    // One pass lets a single guest go, and the guest between services comes before the one waiting
    // for a cut. The next pass reaches first and clears the rest time it was given.
    manager.Compute_Service_Order();
    EXPECT_EQ(washed.getM_state(), MoveState::Arrived);
    EXPECT_EQ(first.getM_state(), MoveState::Standing);

    manager.Compute_Service_Order();
    EXPECT_EQ(first.getM_state(), MoveState::Arrived);
    EXPECT_EQ(first.getM_restTime(), 0);
}

TEST_F(Characters, AClerkWithoutWorkCanStillWashHairButNotCutIt) {
    // The nail clerk is a decoy: if the job were ignored, it would be found for the Dry of guest 6
    // below, where no idle clerk is expected.
    add(PeopleType::Clerk, static_cast<int>(ClerkJob::Nail)).setM_can_serv_id(0, 0);
    GCharacter& clerk = add(PeopleType::Clerk, static_cast<int>(ClerkJob::Hair));
    clerk.setM_can_serv_id(0, 0);
    EXPECT_EQ(manager.GetFreeClerk(Service::Cut, 1, 5), ClerkSearch::NoLicense);
    EXPECT_EQ(manager.GetFreeClerk(Service::Shampoo, 1, 5), ClerkSearch::Reserved);
    EXPECT_EQ(clerk.m_reservedGuest, 5);
    EXPECT_EQ(clerk.getM_curAIWork(), AI_READY_WORK);
    EXPECT_EQ(manager.GetFreeClerk(Service::Dry, 1, 6), ClerkSearch::NoIdleClerk);
    // The argument is the guest's index, not the clerk's. Releasing guest 5 frees the hair clerk
    // for guest 6.
    manager.setUnusedFClerk(5);
    EXPECT_EQ(manager.GetFreeClerk(Service::Dry, 1, 6), ClerkSearch::Reserved);
}

// Each licence makes its clerk a job, and that clerk, among clerks of every job, is the one reserved for each service
// along the chain of a guest with that licence.
TEST_F(Characters, AClerkGivenTheJobOfItsLicenceServesItsGuestsThroughout) {
    // Indexed by the value of ClerkJob, so the order must follow that enum. The null entry stands
    // for None, where no clerk may be reserved.
    GCharacter* clerks[] = {nullptr, &add(PeopleType::Clerk, static_cast<int>(ClerkJob::Hair)),
                            &add(PeopleType::Clerk, static_cast<int>(ClerkJob::Makeup)),
                            &add(PeopleType::Clerk, static_cast<int>(ClerkJob::Nail))};
    const std::pair<eLICENSE_KIND, ClerkJob> cases[] = {
        {eLICENSE_KIND::Cut, ClerkJob::Hair},      {eLICENSE_KIND::Perm, ClerkJob::Hair},
        {eLICENSE_KIND::Dye, ClerkJob::Hair},      {eLICENSE_KIND::Nails, ClerkJob::Nail},
        {eLICENSE_KIND::MakeUp, ClerkJob::Makeup}, {eLICENSE_KIND::Any, ClerkJob::None}};
    for (const auto& [kind, job] : cases) {
        const LicenseData licence{.Kind = kind};
        ASSERT_EQ(GCharacterManager::ClerkJobForLicense(&licence), job) << static_cast<int>(kind);
        GCharacter& guest = addGuest(licence);
        const int index = guest.getM_chaIndex();
        // Four steps cover the longest chain, that of Perm; guests with shorter chains stay at
        // their last service.
        for (int step = 0; step < 4; ++step, guest.make_next_serv_AI()) {
            const ClerkSearch found = manager.GetFreeClerk_Friend(guest.GetM_WaitService(), 0, index);
            GCharacter* reserved = manager.findCharacter([&](GCharacter& c) { return c.m_reservedGuest == index; });
            EXPECT_EQ(found == ClerkSearch::Reserved, job != ClerkJob::None) << static_cast<int>(kind);
            EXPECT_EQ(reserved, clerks[static_cast<int>(job)]) << static_cast<int>(kind) << " step " << step;
            // Without this release the clerk would still be held at the next step, and the search
            // there would find the old reservation.
            manager.setUnusedFClerk(index);
        }
    }
    EXPECT_EQ(GCharacterManager::ClerkJobForLicense(nullptr), ClerkJob::None);
}

TEST_F(Characters, DirectionPicksTheViewAndTheSpeed) {
    using enum WalkDirection;
    struct Case {
        PeopleType type;
        TilePos from, to;
        WalkDirection direction;
        int animation;
        float speed;
    };
    // Rows of tiles are staggered, so the same change of y means different directions: from even
    // row 10 to 9 is UpRight, from odd row 11 to 10 is UpLeft. Two rows at the same x go straight
    // up or down, and a tile four rows away is no neighbour, hence None. Mirrored directions share
    // an animation number with opposite sign, as 63 and -63.
    const Case cases[] = {
        {PeopleType::Guest, {5, 10}, {6, 10}, Right, -47, 2.4f},
        {PeopleType::Guest, {5, 10}, {5, 8}, Up, 49, 1.8f},
        {PeopleType::Clerk, {5, 10}, {5, 12}, Down, 60, 2.7f},
        {PeopleType::Clerk, {5, 10}, {5, 9}, UpRight, 63, 3.6f},
        {PeopleType::Clerk, {5, 11}, {5, 10}, UpLeft, -63, 3.6f},
        {PeopleType::Passerby, {5, 11}, {6, 12}, DownRight, -46, 1.68f},
        {PeopleType::EventCat, {5, 10}, {4, 10}, DownLeft, 46, 1.428f},
        {PeopleType::Guest, {5, 10}, {5, 14}, None, 0, 4},
    };
    for (const Case& test : cases) {
        GCharacter& walker = add(test.type, 0, test.from);
        // The direction has to be stored first, since the two calls below are given only the
        // walker and not its target.
        walker.setM_direction(NpcAI::getDirection(walker, test.to.x, test.to.y));
        NpcAI::setMovingAnimationID(walker);
        NpcAI::setMovingSpeed(walker);
        EXPECT_EQ(walker.getM_direction(), test.direction);
        EXPECT_EQ(walker.getM_zamCharacter()->getAnimationID(), test.animation);
        EXPECT_FLOAT_EQ(walker.getM_speed(), test.speed);
    }
}

// A tick passes the behaviour's deciding by while the character has no step: in every behaviour, whatever the
// character is doing meanwhile, deciding then changes nothing.
TEST_F(Characters, NoBehaviourDecidesAnythingWithoutAStep) {
    const PeopleType kinds[] = {PeopleType::Clerk,    PeopleType::Guest,    PeopleType::Baby,
                                PeopleType::Pet,      PeopleType::Passerby, PeopleType::NoticeNpc,
                                PeopleType::Intruder, PeopleType::EventCat};
    const MoveState states[] = {MoveState::Standing, MoveState::PathWanted, MoveState::Retrying, MoveState::Walking,
                                MoveState::Arrived};
    constexpr std::int64_t kWait = 12'345;
    for (const PeopleType kind : kinds) {
        for (const MoveState state : states) {
            GCharacter& character = add(kind, 0, {5, 10});
            const int animation = character.getM_zamCharacter()->getAnimationID();
            character.setM_AIState(AIStep::None);
            // A next step is left pending on purpose: a behaviour that decided anything would be
            // likely to take it up, and the checks would show it.
            character.setM_nextAIState(AIStep::Rest);
            character.setM_state(state);
            character.setM_delayTime(kWait);
            character.getBehaviour()->ProcessAI(character);
            // The return type is deduced as a value, so the message is copied out before the
            // temporary it was built in is gone.
            const auto what = [&] {
                return testing::Message() << static_cast<int>(kind) << " in " << static_cast<int>(state);
            };
            EXPECT_EQ(character.getM_AIState(), AIStep::None) << what();
            EXPECT_EQ(character.getM_nextAIState(), AIStep::Rest) << what();
            EXPECT_EQ(character.getM_state(), state) << what();
            EXPECT_EQ(character.getM_delayTime(), kWait) << what();
            EXPECT_EQ(character.getTilePos(), (TilePos{5, 10})) << what();
            EXPECT_EQ(character.getM_zamCharacter()->getAnimationID(), animation) << what();
            manager.deleteChar(character.getM_chaIndex());
        }
    }
}

// The depth order of the map sorts again only after the map's count of changes moves.
TEST_F(Characters, AStepToAnotherTileIsAChangeToTheDepthOrder) {
    GCharacter& walker = add(PeopleType::Guest, 0, {5, 10});
    const auto changesIn = [](const std::function<void()>& step) {
        const unsigned before = GameIsoSprite::mapChanges();
        step();
        // Unsigned subtraction gives the right difference even if the counter wraps. Only the
        // difference counts, as the counter is shared by all sprites.
        return GameIsoSprite::mapChanges() - before;
    };
    EXPECT_EQ(changesIn([&] { walker.setCurrentTile({5, 10}); }), 0u) << "the same tile again";
    EXPECT_EQ(changesIn([&] { walker.setM_currTileX(5); }), 0u);
    // The steps build on each other, from (5, 10) through (6, 10) and (7, 10) to (7, 11).
    EXPECT_GT(changesIn([&] { walker.setCurrentTile({6, 10}); }), 0u);
    EXPECT_GT(changesIn([&] { walker.setM_currTileX(7); }), 0u);
    EXPECT_GT(changesIn([&] { walker.setM_currTileY(11); }), 0u);
    EXPECT_EQ(walker.getTilePos(), (TilePos{7, 11}));
}

TEST(Balloons, ALifeCountsTheChecksAndZeroIsForEver) {
    // Asking isLive uses up life, so it is no plain query: a life of 1 fails the first check, and
    // a life of 3 passes two. For the permanent balloon, 10 is merely where the loop stops.
    for (const auto& [life, checksSurvived] : {std::pair{1u, 0}, {3u, 2}, {balloon::kPermanent, 10}}) {
        CStateBalloon bubble;
        bubble.BalloonWithKind(balloon::kRepair1, life, 1.f);
        int survived = 0;
        while (survived < 10 && bubble.isLive()) ++survived;
        EXPECT_EQ(survived, checksSurvived);
        bubble.Delete();
        EXPECT_FALSE(bubble.isLive());
    }
}

TEST(Balloons, AMarkerLiesOnTheEllipseTowardsItsOwner) {
    // With half axes 200 and 100, the owner at (600, 400) scales to (3, 4), whose length is 5;
    // dividing by 5 gives (120, 80). An owner nearer than the ellipse is pushed out to it, and one
    // at the centre has no direction and stays at zero.
    const std::pair<Point, Point> cases[] = {
        {{0, 500}, {0, 100}}, {{0, -1}, {0, -100}}, {{-900, 0}, {-200, 0}}, {{600, 400}, {120, 80}}, {{}, {}}};
    for (const auto& [owner, marker] : cases) {
        EXPECT_NEAR((CStateBalloon::pointOnEllipse(owner, {200, 100}) - marker).length(), 0, 0.01);
    }
}

}  // namespace
