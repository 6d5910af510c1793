// What the map holds on a tile: the doors between rooms, the object stack and the people standing there.
#include "game/furniture/Furniture.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;
using Map = MapFixture;

// The three doors of the fixture's home, in the furniture list's order: the front door of room 1, and the doors from
// room 1 into rooms 2 and 3. Each stands on the tile of its own room, with the wall it opens on one tile up.
constexpr TilePos kFrontDoor{14, 35}, kOutside{14, 34}, kDoorOfRoom2{18, 39}, kDoorOfRoom3{15, 40};
constexpr TilePos kBehindDoorOfRoom2{18, 38}, kBehindDoorOfRoom3{15, 39};

TEST_F(Map, DoorsJoinTheirTwoRoomsWhicheverWayTheyAreAskedFor) {
    const std::vector<int> doors = map.getDoorsObjectID();
    ASSERT_EQ(doors.size(), 3u);
    std::vector<TilePos> tiles;
    for (const int id : doors) tiles.push_back(manager.getFurniture(id)->getTilePos());
    EXPECT_EQ(tiles, (std::vector{kFrontDoor, kDoorOfRoom2, kDoorOfRoom3}));
    for (const TilePos tile : tiles) EXPECT_TRUE(map.getIsDoor(tile));
    EXPECT_FALSE(map.getIsDoor(kOutside));

    // Guests come in by the last door of the list, and step in on the tile up-left of it.
    EXPECT_EQ(map.getDoorObjectIdForAI(), doors.back());
    EXPECT_EQ(map.getDoorOpenPosition(), kDoorOfRoom3.neighbour(TileDirection::UpLeft));
    EXPECT_EQ(std::pair(map.getDoorOpenPosX(), map.getDoorOpenPosY()), std::pair(kDoorOfRoom3.x, kDoorOfRoom3.y));

    const std::tuple<int, int, std::optional<TilePos>> betweenRooms[] = {
        {1, kNoRoom, kFrontDoor}, {kNoRoom, 1, kOutside},     {2, 1, kDoorOfRoom2}, {1, 2, kBehindDoorOfRoom2},
        {3, 1, kDoorOfRoom3},     {1, 3, kBehindDoorOfRoom3}, {2, 3, std::nullopt}, {1, 1, std::nullopt},
        {2, 2, std::nullopt},     {kNoRoom, 2, std::nullopt}, {9, 1, std::nullopt}};
    for (const auto& [roomA, roomB, door] : betweenRooms)
        EXPECT_EQ(map.getDoorPosByRoom(roomA, roomB), door) << roomA << " to " << roomB;
    EXPECT_EQ(map.getDoorCount(), 3);

    // A door taken away no longer joins its rooms, and guests come in by the one listed last.
    map.removeFurnitureByObjectID(doors.back());
    EXPECT_EQ(map.getDoorPosByRoom(3, 1), std::nullopt);
    EXPECT_EQ(map.getDoorObjectIdForAI(), doors[1]);
    EXPECT_EQ(map.getDoorOpenPosition(), kDoorOfRoom2.neighbour(TileDirection::UpLeft));
    EXPECT_EQ(map.getDoorCount(), 2);

    // With nothing on the map there is no door to come in by.
    manager.furnitureInit();
    EXPECT_TRUE(map.getDoorsObjectID().empty());
    EXPECT_EQ(map.getDoorObjectIdForAI(), kNoObject);
    EXPECT_EQ(map.getDoorOpenPosition(), std::nullopt);
    EXPECT_EQ(std::pair(map.getDoorOpenPosX(), map.getDoorOpenPosY()), std::pair(-1, -1));
    EXPECT_EQ(map.getDoorPosByRoom(1, kNoRoom), std::nullopt);
    EXPECT_EQ(map.getDoorCount(), 0);
}

// Doors are counted wherever their ids lie, even past the length of the furniture list.
TEST_F(Map, EveryDoorCountsWhateverItsId) {
    const CFurnitureMng::ObjectList objects = manager.getM_furnitureObjectIDList();
    for (const Furniture* object : objects)
        if (object->getKind() != FurnitureKind::Door) map.removeFurnitureByObjectID(object->getM_objectID());
    const std::vector<int> doors = map.getDoorsObjectID();
    ASSERT_EQ(manager.getM_furnitureObjectIDList().size(), 3u);
    EXPECT_GT(doors.front(), 3);
    EXPECT_EQ(map.getDoorCount(), 3);
}

TEST_F(Map, AStackFillsFromTheBottomAndEmptiesFromTheTop) {
    const TilePos tile = cell(2, 3);
    ASSERT_EQ(map.getLengthFurnitureArray(tile), 0);
    EXPECT_EQ(map.getLastElementFurnitureArray(tile), kNoObject);
    EXPECT_EQ(map.popFurnitureArray(tile), 0);

    const int plant = add(piece(kPlant, tile))->getM_objectID();  // on the floor layer, the fifth
    Furniture* late = add(piece(kPlant, cell(4, 3)));
    constexpr int kFirst = 9000;
    for (int id = kFirst; id < kFirst + kStackDepth - 1; ++id) map.pushFurnitureArray(tile, id);
    EXPECT_EQ(map.getStack(tile), (ObjectStack{kFirst, kFirst + 1, kFirst + 2, kFirst + 3, plant, kFirst + 4,
                                               kFirst + 5, kFirst + 6, kFirst + 7, kFirst + 8}));

    // A full stack takes nothing more, and the object learns that it found no layer.
    const ObjectStack full = map.getStack(tile);
    map.pushFurnitureArray(tile, late->getM_objectID());
    EXPECT_EQ(map.getStack(tile), full);
    EXPECT_EQ(late->m_stackLayer, StackLayer::Count);

    std::vector<int> popped;
    while (map.getLengthFurnitureArray(tile) > 0) {
        const int last = map.getLastElementFurnitureArray(tile);
        popped.push_back(map.popFurnitureArray(tile));
        ASSERT_EQ(popped.back(), last);
    }
    EXPECT_EQ(popped, (std::vector{kFirst + 8, kFirst + 7, kFirst + 6, kFirst + 5, kFirst + 4, plant, kFirst + 3,
                                   kFirst + 2, kFirst + 1, kFirst}));
    EXPECT_EQ(map.popFurnitureArray(tile), 0);

    // A pushed object records the layer it went into; off the map nothing is stored.
    map.pushFurnitureArray(tile, plant);
    EXPECT_EQ(manager.getFurniture(plant)->m_stackLayer, StackLayer::Backdrop);
    for (const TilePos off : {TilePos{-1, 0}, TilePos{kMapColumns, 3}, TilePos{3, kMapRows}}) {
        map.pushFurnitureArray(off, plant);
        EXPECT_EQ(map.getLengthFurnitureArray(off), 0);
        EXPECT_EQ(map.popFurnitureArray(off), 0);
    }
}

// Each tile keeps up to seven people; 0 marks an empty place, and the people are kept packed at the front.
TEST_F(Map, TheCharacterLayerKeepsItsPeoplePackedAtTheFront) {
    const TilePos tile = cell(3, 3);
    const auto drain = [&] {
        std::vector<int> people;
        while (map.getLengthCharacterArray(tile) > 0) people.push_back(map.shiftCharacterArray(tile));
        return people;
    };
    const auto fill = [&](std::initializer_list<int> people) {
        for (const int person : people) map.pushCharacterArray(tile, person);
    };
    EXPECT_EQ(map.popCharacterArray(tile), 0);
    EXPECT_EQ(map.shiftCharacterArray(tile), 0);

    fill({11, 12, 13, 14, 15, 16, 17, 18});  // the eighth finds no place
    EXPECT_EQ(map.getLengthCharacterArray(tile), 7);
    EXPECT_EQ(map.spliceCharacterArray(tile, 2), 13);
    EXPECT_EQ(map.getLengthCharacterArray(tile), 6);
    EXPECT_EQ(map.popCharacterArray(tile), 17);
    for (const int slot : {-1, 7, 99}) EXPECT_EQ(map.spliceCharacterArray(tile, slot), 0) << slot;
    EXPECT_EQ(drain(), (std::vector{11, 12, 14, 15, 16}));

    fill({11, 12, 13, 14, 15, 16, 17});
    EXPECT_EQ(map.shiftCharacterArray(tile), 11);  // from a full tile: the last place is empty again
    fill({18});
    EXPECT_EQ(drain(), (std::vector{12, 13, 14, 15, 16, 17, 18}));

    fill({21, 22, 21, 23, 21});
    EXPECT_EQ(map.deleteCharacterInfo(tile, 21), 2);
    EXPECT_EQ(map.deleteCharacterInfo(tile, 99), 2);
    EXPECT_EQ(drain(), (std::vector{22, 23}));

    for (const TilePos off : {TilePos{-1, 0}, TilePos{kMapColumns, 3}, TilePos{3, kMapRows}}) {
        map.pushCharacterArray(off, 5);
        EXPECT_EQ(map.getLengthCharacterArray(off), 0);
        EXPECT_EQ(map.popCharacterArray(off), 0);
        EXPECT_EQ(map.deleteCharacterInfo(off, 5), 0);
    }
}

TEST_F(Map, LayoutRecordsReadByIndexGiveZeroPastEitherEnd) {
    cMsgFurnitureData furniture;
    furniture.setFurnitureData("[[18,33,5001,2,1,0],[19,35,10007,30,1,1],[20,37,5001,2,1,0]]");
    ASSERT_EQ(furniture.size(), 3);
    using Row = std::array<int, 7>;
    const auto rowOf = [&](int index) {
        return Row{furniture.getX(index),
                   furniture.getY(index),
                   furniture.getObjType(index),
                   static_cast<int>(furniture.getObjNum(index)),
                   furniture.getObjSize(index).code,
                   static_cast<int>(furniture.getObjDirection(index)),
                   furniture.getObjOrder(index)};
    };
    const std::pair<int, Row> furnitureRows[] = {
        {0, {18, 33, 5001, 2, 1, 0, 0}}, {1, {19, 35, 10007, 30, 1, 1, 0}}, {-1, {}}, {3, {}}, {INT_MIN, {}}};
    for (const auto& [index, row] : furnitureRows) EXPECT_EQ(rowOf(index), row) << index;
    furniture.removeByType(kPlant);
    EXPECT_EQ(furniture.records(), (std::vector{piece(kOven, {19, 35}, Facing::DownLeft)}));
    furniture.removeByType(kPlant);
    EXPECT_EQ(furniture.size(), 1);

    cMsgTileMap tiles;
    tiles.setTileMap("[[18,33,8020],[19,35,8021]]");
    const auto tileOf = [&](int index) {
        return std::array{tiles.getTilePosX(index), tiles.getTilePosY(index), tiles.getTileType(index)};
    };
    const std::pair<int, std::array<int, 3>> tileRows[] = {
        {0, {18, 33, 8020}}, {1, {19, 35, 8021}}, {-1, {}}, {2, {}}, {INT_MAX, {}}};
    for (const auto& [index, row] : tileRows) EXPECT_EQ(tileOf(index), row) << index;
    for (const int index : {-1, 2}) tiles.removeTileData(index);
    EXPECT_EQ(tiles.size(), 2);
    tiles.removeTileData(0);
    EXPECT_EQ(tileOf(0), (std::array{19, 35, 8021}));
}

}  // namespace
