/*
 * Exercises the pieces that characters use and the manager that registers them: where a user
 * stands, which saved values a piece keeps for itself, how kinds are counted and found, and what
 * hangs over a piece. The fixture's helpers create pieces of a chosen class, register them and
 * hand back the manager's pointers, singly or bound as a pair. The tests then change state through
 * a piece or through the manager and often read it back through the other. Pieces stay registered
 * until a test removes them, so the steps within a test build on one another.
 */
#include "game/character/balloon/BalloonKind.h"
#include "game/core/cZamPlistManager.h"
#include "game/core/cZamSprite.h"
#include "game/furniture/CFurnitureStand.h"
#include "game/furniture/CFurnitureStations.h"
#include "game/furniture/CFurnitureUtil.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;
using enum TileDirection;

constexpr int kCuttingChair = 11001, kWasher = 10024, kDresser = 10030, kDog = 20001, kCat = 20101, kCrib = 30000;

// A tile on an even row and its neighbours.
constexpr TilePos kTile{20, 40};
// On an even row a step to the right side keeps x and a step to the left side lowers it by one, so
// down-right of {20, 40} is {20, 41} but down-left is {19, 41}.
constexpr TilePos kUpRight{20, 39}, kDownRight{20, 41}, kDownLeft{19, 41};

class Stations : public MapFixture {
public:
    // The class comes from the template argument and the type number is passed apart from it, so a
    // test can build any station class under the same number, mostly kDresser.
    template <class Station>
    Station* station(int type, TilePos tile, Facing facing = Facing::DownRight, Footprint size = {}) {
        const Ref<Station> station = makeRef<Station>();
        const int id =
            manager.furnitureCreateAs(station.get(), type, type, tile, facing, size, CFurnitureData::getListKind(type));
        // The local Ref ends with this function, so the caller gets the pointer that the manager
        // finds under the id and may use it only while the piece is registered. The cast is
        // unchecked and relies on the manager returning the very object it was given.
        return static_cast<Station*>(manager.getFurniture(id));
    }

    // A pair whose second piece stands up-right of the main one.
    template <class Station>
    std::pair<Station*, Station*> makePair(int type, Facing facing = Facing::DownRight) {
        // Both halves get the same type, facing and footprint, and the second one stands on
        // kUpRight even when the facing is mirrored. The shampoo cases below depend on that.
        Station* main = station<Station>(type, kTile, facing, Footprint{2});
        Station* second = station<Station>(type, kUpRight, facing, Footprint{2});
        // Two neighbouring pieces are not a pair by position alone; the binding by object id, main
        // piece first, is what lets one half find the other.
        manager.furnitureBind2(main->getM_objectID(), second->getM_objectID());
        return {main, second};
    }
};

TEST_F(Stations, EachStationKnowsWhereItsUserStands) {
    struct Case {
        const char* what;
        std::function<FurnitureFunc*(Stations&)> build;
        // An empty optional means that the method must report no tile, which is a result of its
        // own and not a skipped check.
        std::optional<TilePos> generated;
        std::optional<TilePos> byDirection;
    };
    // Returns a builder instead of a station, because the table is filled before any piece should
    // exist. The class cannot be deduced from the arguments, hence the explicit operator() calls,
    // and the facing is captured by value since the builder outlives this call.
    const auto single = []<class Station>(Facing facing) {
        return [facing](Stations& test) -> FurnitureFunc* { return test.station<Station>(kDresser, kTile, facing); };
    };
    const auto mainOf = []<class Station>(Facing facing, bool second) {
        return [facing, second](Stations& test) -> FurnitureFunc* {
            const auto pieces = test.makePair<Station>(kDresser, facing);
            return second ? pieces.second : pieces.first;
        };
    };
    // The two methods work from different starting points. The chair's second piece stands on {20,
    // 39}, whose own down-left tile is kTile, yet by direction it answers {19, 41}, the tile
    // down-left of the main piece. For the mirrored basin, one step up-left from the second piece
    // gives {20, 38}, while two steps up-left from the main piece give {19, 38}. Unmirrored, both
    // routes end on {21, 38}. Without a second piece only the answer by direction is left, and
    // with the back turned only the generated one.
    const Case cases[] = {
        {"a cutting chair", single.operator()<CFurnitureCut>(Facing::DownRight), kDownLeft, kDownLeft},
        {"a cutting chair, mirrored", single.operator()<CFurnitureCut>(Facing::DownLeft), kDownRight, kDownRight},
        {"a cutting chair, its back turned", single.operator()<CFurnitureCut>(Facing::UpLeft), kDownLeft, {}},
        {"a cutting chair's second piece", mainOf.operator()<CFurnitureCut>(Facing::DownRight, true), {}, kDownLeft},
        {"a make-up table", single.operator()<CFurnitureMakeup>(Facing::DownRight), kDownRight, kDownRight},
        {"a perm machine, mirrored", single.operator()<CFurniturePerm>(Facing::DownLeft), kDownLeft, kDownLeft},
        {"a sofa", single.operator()<CFurnitureSofa>(Facing::DownRight), kDownRight, kDownRight},
        {"a material station", single.operator()<CFurnitureMtrl>(Facing::DownRight), kDownRight, kDownRight},
        {"a shampoo basin", mainOf.operator()<CFurnitureShampoo>(Facing::DownRight, false), TilePos{21, 38},
         TilePos{21, 38}},
        {"a shampoo basin, mirrored", mainOf.operator()<CFurnitureShampoo>(Facing::DownLeft, false), TilePos{20, 38},
         TilePos{19, 38}},
        {"a shampoo basin's second piece",
         mainOf.operator()<CFurnitureShampoo>(Facing::DownRight, true),
         {},
         TilePos{21, 38}},
        {"a shampoo basin, its back turned",
         mainOf.operator()<CFurnitureShampoo>(Facing::UpLeft, false),
         TilePos{21, 38},
         {}},
        {"a shampoo basin without its second piece",
         single.operator()<CFurnitureShampoo>(Facing::DownRight),
         {},
         TilePos{21, 38}},
        {"a sale stand", single.operator()<CFurnitureStand>(Facing::DownRight), {}, kDownRight},
    };
    // Nothing is cleared between the cases, so each builder puts its piece on kTile after those of
    // the earlier cases. The label in the message tells which case failed.
    for (const Case& test : cases) {
        const FurnitureFunc* station = test.build(*this);
        EXPECT_EQ(station->generatePointOccupied(), test.generated) << test.what;
        EXPECT_EQ(station->getOccupiedTilePointByDirection(), test.byDirection) << test.what;
    }
    // Here the user's tile is the station's own, and the second piece of a pair answers with the
    // main piece's tile, not with kUpRight where it stands.
    EXPECT_EQ(station<CFurnitureNail>(kDresser, kTile)->getPointOccupied(), kTile);
    EXPECT_EQ(makePair<CFurnitureNail>(kDresser).second->getPointOccupied(), kTile);
}

TEST_F(Stations, MaterialStationsAndStandsKeepTheirOwnKeyTileAndTime) {
    FurnitureDbRow row;
    // This saved row agrees with the three pieces below in type, place and tile, so a difference
    // in their answers comes from their class alone.
    row.set(FurnitureField::Key, 77);
    row.set(FurnitureField::ObjectNum, kDresser);
    row.set(FurnitureField::Map, static_cast<int>(Place::Home));
    row.setTile(kTile);
    manager.setFuncDbList({row});

    auto* plain = station<CFurnitureFunc>(kDresser, kTile);
    auto* material = station<CFurnitureMtrl>(kDresser, kTile);
    auto* stand = station<CFurnitureStand>(kDresser, kTile);
    EXPECT_EQ(plain->getKeyForDB(), 77);
    // Both classes start at -1 and not at the row's 77 or its tile, while the type number is known
    // from the start.
    for (FurnitureFunc* station : {static_cast<FurnitureFunc*>(material), static_cast<FurnitureFunc*>(stand)}) {
        EXPECT_EQ(station->getKeyForDB(), -1);
        EXPECT_EQ(station->getPosXForDB(), -1);
        EXPECT_EQ(station->getPosYForDB(), -1);
        EXPECT_EQ(station->getFurNumForDB(), kDresser);
        station->setKeyForDB(5);
        station->setPosXForDB(6);
        EXPECT_EQ(station->getKeyForDB(), 5);
        EXPECT_EQ(station->getPosXForDB(), 6);
        // The row is still reachable and keeps its key 77 after the piece's own key was set to 5,
        // so the setter does not write through to it.
        EXPECT_EQ(station->getDataForDBlist().key(), 77);
    }
    // The unset time differs between the two: -1 for the material station, 0 for the stand.
    EXPECT_EQ(material->getTimeForDB(), -1);
    EXPECT_EQ(stand->getTimeForDB(), 0);

    // With false as the second argument the piece is entered in the Lifted layer of its new tile.
    material->moveByTile(kDownRight, false);
    EXPECT_EQ(map.getElementFurnitureArray(kDownRight, StackLayer::Lifted), material->getM_objectID());
}

TEST_F(Stations, AStandCountsDownInHoursMinutesAndSeconds) {
    auto* stand = station<CFurnitureStand>(kDresser, kTile);
    // The parts are hours, minutes and seconds: 3725 is 1 * 3600 + 2 * 60 + 5. A full 60 seconds
    // carries into the minutes, and a negative rest shows as zero in all three parts.
    const std::pair<std::int64_t, std::array<int, 3>> cases[] = {
        {3725, {1, 2, 5}}, {59, {0, 0, 59}}, {60, {0, 1, 0}}, {-5, {0, 0, 0}}, {7200, {2, 0, 0}}};
    for (const auto& [seconds, shown] : cases) {
        stand->setTimeForDB(seconds);
        EXPECT_EQ(stand->getFormattedLeftTime(), shown) << seconds;
    }
}

TEST_F(Stations, StandsTakeTheirRewardFromTheFirstItemThatHasIt) {
    // The rows for 900 are split on purpose. The first has no Award and must be passed over, the
    // next one gives 250, and the 999 after it must not replace that. Each field is looked up by
    // itself, so Time still comes from the first row.
    cZamPlistManager::GetInstance()->setTable(Table::ShopItemsKept, {
                                                                        {{"ObjectNum", "900"}, {"Time", "60"}},
                                                                        {{"ObjectNum", "901"}, {"Award", "3"}},
                                                                        {{"ObjectNum", "900"}, {"Award", "250"}},
                                                                        {{"ObjectNum", "900"}, {"Award", "999"}},
                                                                        {{"ObjectNum", "902"}, {"FrameTime", "80"}},
                                                                    });
    EXPECT_EQ(CFurnitureData::getAward(900), 250);
    EXPECT_EQ(CFurnitureData::getRewardValueForStand(900), 250);
    EXPECT_EQ(CFurnitureData::getRewardTimeForStand(900), 60);
    // A missing field or a missing item yields a default instead of an error: 0 for time, award
    // and frames, but 200 for the frame rate.
    EXPECT_EQ(CFurnitureData::getRewardTimeForStand(901), 0);
    EXPECT_EQ(CFurnitureData::getAniFrameRate(900), 200);
    EXPECT_EQ(CFurnitureData::getAniFrameRate(902), 80);
    EXPECT_EQ(CFurnitureData::getAniFrames(902), 0);
    EXPECT_EQ(CFurnitureData::getAward(903), 0);

    // The piece is created under number 900 after the table is set, and its fields are read
    // without any further call, so creation itself must have filled them.
    auto* stand = station<CFurnitureStand>(900, kTile);
    EXPECT_EQ(stand->m_rewardTime, 60);
    EXPECT_EQ(stand->m_rewardValue, 250);
}

TEST(TileDirections, TheDirectionBetweenTwoTilesUndoesTheStep) {
    const TileDirection all[] = {UpLeft, UpRight, DownRight, DownLeft, Up, Down, Left, Right};
    // One start lies on an even row and one on an odd row, because the same direction changes x
    // differently on the two.
    for (const TilePos from : {TilePos{4, 6}, TilePos{4, 5}})
        for (const TileDirection direction : all)
            EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects(from, from.neighbour(direction)), direction);
    // Up-right keeps x when leaving even row 6 but raises it by one when leaving odd row 5.
    EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects({4, 6}, {4, 5}), UpRight);
    EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects({4, 6}, {3, 5}), UpLeft);
    EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects({4, 5}, {5, 4}), UpRight);
    // A tile has no direction to itself, nor to a tile beyond its eight neighbours; {6, 6} is
    // already two steps to the right.
    for (const TilePos far : {TilePos{4, 6}, TilePos{9, 5}, TilePos{4, 9}, TilePos{6, 6}, TilePos{7, 4}})
        EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects({4, 6}, far), std::nullopt);
}

TEST_F(Stations, TheManagerCountsAndFindsPiecesByKind) {
    const FurnitureKind washers = CFurnitureData::getListKind(kWasher);
    // Before any washer stands, the searches must report absence and not fail.
    EXPECT_FALSE(manager.getLocationShop(washers));
    EXPECT_EQ(manager.GetPosFirstFurniture(washers), std::nullopt);
    EXPECT_FALSE(CFurnitureUtil::isLimitForFuncFuniture(washers));

    auto* washer = station<CFurnitureFunc>(kWasher, cell(2, 2), Facing::DownLeft);
    station<CFurnitureFunc>(kDog, cell(3, 3));
    station<CFurnitureFunc>(kCat, cell(4, 3));
    station<CFurnitureFunc>(kCrib, cell(4, 4));
    station<CFurnitureFunc>(kCuttingChair, cell(1, 4));
    station<CFurnitureFunc>(kCuttingChair, cell(1, 3));
    // Six pieces were added, three count as furniture and two as pets, so one belongs to neither
    // count. The walls that the fixture's map brings along are not counted either.
    EXPECT_EQ(manager.getFurnitureCount(), 3);
    EXPECT_EQ(manager.getPetCount(), 2);
    EXPECT_EQ(manager.GetPosFirstFurniture(washers), cell(2, 2));
    EXPECT_EQ(manager.GetDirCareFurniture(static_cast<int>(washers)), Facing::DownLeft);
    // The cutting chairs' category has no such limit; the washer's has, once a second piece of it stands.
    EXPECT_FALSE(CFurnitureUtil::isLimitForFuncFuniture(CFurnitureData::getListKind(kCuttingChair)));
    EXPECT_FALSE(CFurnitureUtil::isLimitForFuncFuniture(washers));
    // A piece of another type is enough to reach the limit, which therefore goes by category and
    // not by type number.
    station<CFurnitureFunc>(kDresser, cell(5, 3));
    EXPECT_TRUE(CFurnitureUtil::isLimitForFuncFuniture(washers));

    EXPECT_TRUE(manager.getLocationFree(washers));
    // The occupation is written straight into the fields, so the search has to read the piece's
    // current state.
    washer->m_isUsing = true;
    washer->m_usingCharIndex = 4;
    EXPECT_FALSE(manager.getLocationFree(washers));
    // Only the character that holds the piece can release it: index 3 changes nothing, while index
    // 4 clears the flag and the index together.
    manager.setUnusedForAI_One(washers, 3);
    EXPECT_TRUE(washer->m_isUsing);
    manager.setUnusedForAI_One(washers, 4);
    EXPECT_FALSE(washer->m_isUsing);
    EXPECT_EQ(washer->m_usingCharIndex, FurnitureFunc::kNoCharacter);

    EXPECT_EQ(manager.getLocationForFurniture(washers, false, 0), washer);
    // The same search comes back empty once it is given true and the washer's own id, as no other
    // washer stands.
    EXPECT_EQ(manager.getLocationForFurniture(washers, true, washer->getM_objectID()), nullptr);
    EXPECT_EQ(manager.getOccupiedFurniture(washer->getM_objectID()), nullptr);

    // Each call draws as often as the list is long, and may miss the two chairs among the walls and scenery.
    std::set<int> answers;
    // With even draws from N pieces, a call misses both chairs with a chance of about (1 - 2/N)^N,
    // near 0.14, so twenty misses in a row practically never happen.
    for (int call = 0; call < 20; ++call) answers.insert(manager.getCatsActionFurKind());
    EXPECT_TRUE(answers.contains(5));
    // A miss answers -1 and is allowed; once it is dropped, 5 must be the only kind ever drawn.
    answers.erase(-1);
    EXPECT_THAT(answers, testing::ElementsAre(5));
    // An empty list must lead to the answer for a miss, without a draw from nothing.
    manager.furnitureInit();
    EXPECT_EQ(manager.getCatsActionFurKind(), -1);
    EXPECT_FALSE(manager.litterBoxBalloonSet(5));
}

TEST_F(Stations, APairAnswersWithItsSecondPieceAndSharesItsOccupation) {
    const auto [main, second] = makePair<CFurnitureFunc>(kDresser);
    // The search by kind hands out the second piece of a pair, and that piece then names the main
    // piece's tile as the guest's.
    EXPECT_EQ(manager.getLocationForFurniture(main->getKind(), false, 0), second);
    EXPECT_EQ(second->GetPointforGuest(), kTile);
    EXPECT_EQ(second->getOccupiedFurnitureId(), kNoObject);

    // Occupying one half marks the other as well, so nobody can take the free-looking half. The
    // flag alone names no occupying piece, which is why the lookup after it is still null.
    main->setIsHasOccupied(true, false);
    EXPECT_TRUE(second->getIsHasOccupied());
    EXPECT_EQ(manager.getOccupiedFurniture(second->getM_objectID()), nullptr);
}

TEST_F(Stations, TheLastObjectsGoAtMostTwoAtATime) {
    // Ten pieces fill seven cells of the first row and three of the next, so that each has a cell
    // of its own.
    for (int index = 0; index < 10; ++index) station<CFurnitureFunc>(kDresser, cell(index % 7, 1 + index / 7));
    const std::size_t before = manager.getM_furnitureObjectIDList().size();
    // Counts everything removed since the start, not just by the last call: asking for 5 takes 2,
    // and asking for 1 more makes 3.
    const auto count = [&] { return before - manager.getM_furnitureObjectIDList().size(); };
    manager.removeLastFurnitureObject(5);
    EXPECT_EQ(count(), 2u);
    manager.removeLastFurnitureObject(1);
    EXPECT_EQ(count(), 3u);
    manager.furnitureInit();
    // Asking for more pieces than there are must leave an empty list empty.
    manager.removeLastFurnitureObject(2);
    EXPECT_TRUE(manager.getM_furnitureObjectIDList().empty());
}

TEST_F(Stations, CareBalloonsGoOnAPieceOfTheKindAndComeOffByOwner) {
    auto* cutter = station<CFurnitureFunc>(kCuttingChair, cell(1, 4));
    auto* washer = station<CFurnitureFunc>(kWasher, cell(2, 2));
    station<CFurnitureFunc>(kDresser, cell(3, 3));
    EXPECT_FALSE(manager.isShowBalloonKind(balloon::kCare));
    // Each call draws as often as the list is long, and may miss the one chair among the walls and scenery.
    bool placed = false;
    // Stops at the first success, so one balloon is placed. With a single chair and even draws a
    // call misses about 37 times in 100, and twenty misses in a row are very unlikely.
    for (int call = 0; call < 20 && !placed; ++call) placed = manager.litterBoxBalloonSet(5);
    EXPECT_TRUE(placed);
    EXPECT_TRUE(manager.isShowBalloon(cutter->getM_objectID()));
    EXPECT_TRUE(manager.isShowBalloonKind(balloon::kCare));

    manager.createBalloon(washer, balloon::kRepair1);
    // Removal goes by the owner's id, so the washer loses its balloon while the cutter's stays up.
    manager.removeBalloon(washer->getM_objectID());
    EXPECT_FALSE(manager.isShowBalloon(washer->getM_objectID()));
    EXPECT_TRUE(manager.isShowBalloon(cutter->getM_objectID()));
    manager.removeBalloon(cutter->getM_objectID());
    EXPECT_FALSE(manager.isShowBalloonKind(balloon::kCare));
}

TEST_F(Stations, SignsOverAPieceAreMadeAfreshAndTakenOff) {
    auto* washer = station<CFurnitureFunc>(kWasher, cell(2, 2));
    const int id = washer->getM_objectID();
    EXPECT_EQ(manager.getFurnitureBubble(-1), nullptr);
    EXPECT_EQ(manager.getCFurnitureScale(-1), 0);
    EXPECT_EQ(manager.getCFurnitureScale(id), 1);

    // Holding a Ref keeps the sprite alive after the manager takes it off, so its parent and its
    // actions can still be checked.
    const Ref<cZamSprite> bubble = manager.getFurnitureBubble(id);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->getPosition(), (Point{20, 87}));
    EXPECT_EQ(bubble->runningActionCount(), 1);
    // Without a parent here, the later check that the parent is gone would pass for nothing.
    layer->addChild(bubble);
    const Ref<cZamSprite> box = manager.getFurnitureMtrlBox(id);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPosition(), (Point{18.5f, 83}));
    const Ref<cZamSprite> failed = manager.getMaterialBubble(id, 3);
    ASSERT_TRUE(failed);
    layer->addChild(failed);

    // Taking a sign off must also stop its running action. The two calls cover different signs,
    // the bubble and the material bubble.
    manager.getFurnitureBubbleRemove(id);
    manager.getFurnitureMaterialRemove(id);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(bubble->runningActionCount(), 0);
    EXPECT_EQ(failed->getParent(), nullptr);
    // An unknown id only has to be survived, so there is nothing to compare.
    manager.getFurnitureMtrlBoxRemove(-1);

    manager.AddFuncFuniCount(1);
    manager.AddFuncFuniCount(3);
    // The argument picks a counter and is not an amount: after the calls with 1 and 3, counter 1
    // holds 1 and counter 2 is untouched.
    EXPECT_EQ(manager.GetFuncFuniCount(1), 1);
    EXPECT_EQ(manager.GetFuncFuniCount(2), 0);
}

}  // namespace
