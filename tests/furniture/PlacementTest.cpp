/*
 * Checks where furniture may stand, how a two-tile pair moves, how staff find a piece to work at,
 * and which touches hit a picture. The tests work on the room of MapFixture, whose cell() names
 * tiles by room coordinates. Pieces added as lifted are being carried: they are asked about a
 * target tile without taking up the floor. FurnituresManager and the placement rules then answer
 * from what stands on the map, so the order in which pieces are added and removed matters. The
 * last test compares the furniture table with the picture files on disk.
 */
#include <filesystem>

#include "game/core/ZamSpriteMap.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/deco/PlacementRules.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;
using Placing = MapFixture;

TEST_F(Placing, EachKindStandsOnlyWhereItsRuleAllows) {
    add(piece(kPlant, cell(2, 2)));
    add(piece(kWindow, cell(2, 0)));
    add(piece(kDoor, cell(0, 0)));  // in the left wall of the corner
    struct Case {
        const char* what;
        int type;
        TilePos tile;
        bool allowed;
        Facing facing = Facing::DownRight;
    };
    // A bed facing DownRight has its second tile at x - 1, and one facing DownLeft at y - 1. At
    // (3, 2) the first needs the plant's tile (2, 2) and is refused, while the second needs (3, 1)
    // and fits. In the same way (0, 3) reaches outdoors to (-1, 3), and (8, 1) reaches (7, 1) in
    // the next room.
    const Case cases[] = {
        {"free floor", kOven, cell(3, 3), true},
        {"taken floor", kOven, cell(2, 2), false},
        {"under a window", kOven, cell(2, 0), true},
        {"in a doorway", kOven, cell(6, 0), false},
        {"outdoors", kOven, cell(3, -1), false},
        {"a room not yet bought", kOven, cell(10, 8), false},
        {"a pair on free floor", kBed, cell(4, 4), true},
        {"its second tile taken", kBed, cell(3, 2), false},
        {"turned out of the way", kBed, cell(3, 2), true, Facing::DownLeft},
        {"its second tile outdoors", kBed, cell(0, 3), false},
        {"its second tile in another room", kBed, cell(8, 1), false},
        {"a window on the left wall", kWindow, cell(3, 0), true},
        {"on the right wall, to which it turns", kWindow, cell(0, 3), true},
        {"on an inner wall", kWindow, cell(2, 6), true},
        {"without a wall", kWindow, cell(3, 3), false},
        {"over another window", kWindow, cell(2, 0), false},
        {"over a door", kWindow, cell(6, 0), false},
        {"in the corner, on the door's wall", kWindow, cell(0, 0), false},
        {"in the corner, on the other wall", kWindow, cell(0, 0), true, Facing::DownLeft},
        {"a door for a door", kDoor, cell(6, 0), true},
        {"a door in a plain wall", kDoor, cell(3, 0), false},
        {"a covering over furniture", kWallpaper, cell(2, 2), true},
    };
    for (const Case& test : cases) {
        // The carried piece waits at (5, 4), away from the tile being asked about. A lifted bed
        // there does not stop the case at (4, 4), and removing it after each case keeps the map
        // the same for the next.
        Furniture* lifted = add(piece(test.type, cell(5, 4), test.facing), Placement::Lifted);
        EXPECT_EQ(placement::canStand(*lifted, test.tile), test.allowed) << test.what;
        map.removeFurnitureByObjectID(lifted->getM_objectID());
    }
    EXPECT_TRUE(placement::suitsZone(kOven, cell(3, 3)));
    EXPECT_FALSE(placement::suitsZone(kStall, cell(3, 3)));
    EXPECT_FALSE(placement::isAtItsPlace(CFurnitureData::getListKind(11001)));
}

TEST_F(Placing, NothingMayBlockAPieceThatIsInUse) {
    auto* oven = static_cast<FurnitureFunc*>(add(piece(kOven, cell(2, 2))));
    const Furniture* plant = add(piece(kPlant, cell(5, 4)), Placement::Lifted);
    const Furniture* bed = add(piece(kBed, cell(7, 4)), Placement::Lifted);
    // The oven at (2, 2) is used from (3, 2). That tile may be taken while the oven is idle, but
    // not once m_isUsing is set.
    EXPECT_TRUE(placement::leavesUsersRoom(*plant, cell(3, 2)));
    oven->m_isUsing = true;
    EXPECT_FALSE(placement::leavesUsersRoom(*plant, cell(3, 2)));
    // The bed's own tile (4, 2) is free to take; it is refused because its second half would land
    // on the user's tile (3, 2).
    EXPECT_FALSE(placement::leavesUsersRoom(*bed, cell(4, 2)));
    EXPECT_TRUE(placement::leavesUsersRoom(*plant, cell(1, 2)));
}

TEST_F(Placing, APairMovesAndTurnsAsOne) {
    Furniture* bed = add(piece(kBed, cell(3, 3)));
    // The bed starts on (3, 3) and (2, 3). The first move puts its second half on (3, 3), the tile
    // its first half is just leaving, so a pair must not be blocked by itself.
    for (const TilePos tile : {cell(4, 3), cell(4, 4), cell(2, 2)}) {
        bed->moveByTile(tile, true, false);
        EXPECT_EQ(bed->getLinkedFurniture()->getTilePos(), tile.neighbour(TileDirection::UpRight));
    }
    map.setM_selectedFurnitureID(bed->getM_objectID());
    // The map turns whichever piece is selected, so the selection has to be set before the
    // direction, and the direction before the piece is rotated.
    map.setSelectedFurnitureDirection();
    bed->rotateByDirectionValue();
    EXPECT_EQ(typeAt(cell(2, 1), StackLayer::Floor), kBed);
    // The turn starts from (2, 2) with the second half on (1, 2) and moves that half to (2, 1).
    // The tile it left and the two tiles of the starting place must all be free again.
    for (const TilePos left : {cell(1, 2), cell(3, 3), cell(2, 3)}) EXPECT_TRUE(map.isFurnitureEmptyArea(left));
}

TEST_F(Placing, ATaskGetsAPieceWhoseUserHasRoom) {
    const FurnitureKind kind = CFurnitureData::getListKind(kOven);
    EXPECT_EQ(manager.getTaskFurKind(kind, 1), TaskFurnitureState::Missing);
    auto* oven = static_cast<FurnitureFunc*>(add(piece(kOven, cell(2, 2))));
    // The lookups by database key below use this 7; a piece fresh on the map has to be given its
    // key.
    oven->setKeyForDB(7);
    const Furniture* plant = add(piece(kPlant, cell(3, 2)));
    // The plant stands on the tile the oven is used from. setUnusableSign works this out for the
    // pieces on the map, so it is called again below once the plant is gone.
    manager.setUnusableSign();
    EXPECT_TRUE(manager.isShowBalloon(oven->getM_objectID()));
    // A default TilePos is the answer when no usable piece is found.
    EXPECT_EQ(manager.getLocationForAI(kind, 7, FurnitureLookup::ByDbKey), TilePos());

    map.removeFurnitureByObjectID(plant->getM_objectID());
    manager.setUnusableSign();
    EXPECT_EQ(manager.getTaskFurKind(kind, 1), TaskFurnitureState::Idle);
    // Asking for the location also reserves the oven: it is Idle before this call and Busy after
    // it, and it is not offered again until clearCollectForFurniture releases it by the same kind
    // and key.
    EXPECT_EQ(manager.getLocationForAI(kind, 7, FurnitureLookup::ByDbKey), cell(3, 2));
    EXPECT_EQ(manager.getTaskFurKind(kind, 1), TaskFurnitureState::Busy);
    EXPECT_EQ(manager.getTaskFurniture(kind, false), nullptr);
    manager.clearCollectForFurniture(kind, 7);
    EXPECT_EQ(manager.getTaskFurniture(kind, false), oven);
}

TEST_F(Placing, ATouchCountsOnlyOnThePixelsOfTheFrameShown) {
    // The touch test looks at the picture's pixels, so the picture folder has to exist where
    // picturePath points; a link to the real pictures provides it.
    std::filesystem::create_directory_symlink(contentDirectory() + "public/patch_new/Furniture",
                                              std::filesystem::path(CFurnitureUtil::picturePath("")).parent_path());
    const Furniture* door = add(piece(kDoor, cell(6, 0)));
    Sprite* sprite = door->getM_sprite();
    ASSERT_TRUE(sprite);
    layer->addChild(sprite);
    // With a scaled layer, world and picture coordinates differ, so a touch that is not converted
    // back would hit the wrong pixel.
    layer->setScale(2);
    // The door fills the left half of its frame.
    const Point onLeft = sprite->convertToWorldSpace({10, 40}), onRight = sprite->convertToWorldSpace({34, 40});
    // The two points are fixed in the world before the flip. Mirroring moves the door to the other
    // half of the frame, so the answers for the points swap.
    for (const bool mirrored : {false, true}) {
        sprite->setFlipX(mirrored);
        EXPECT_EQ(CFurnitureUtil::isTouchFurnitureByAlpha(door, onLeft), !mirrored);
        EXPECT_EQ(CFurnitureUtil::isTouchFurnitureByAlpha(door, onRight), mirrored);
    }
    // The sprite is still mirrored, with its right half solid, so this point misses because it
    // lies beyond the frame and not because of a clear pixel.
    EXPECT_FALSE(CFurnitureUtil::isTouchFurnitureByAlpha(door, sprite->convertToWorldSpace({54, 40})));
}

TEST_F(Placing, EveryRowOfTheFurnitureTableHasItsPictures) {
    for (const FurnitureData* item : FurnituresManager::getInstance()->getList()) {
        // Floor tiles have their pictures in a folder of their own.
        const std::string folder = item->Kind == FurnitureKind::FloorTile ? "Tile/" : "Furniture/";
        for (const std::string& name :
             CFurnitureMng::picturesOf(item->Kind, item->ObjectNum, item->ImgNum, {item->Tile}))
            EXPECT_TRUE(std::filesystem::exists(contentDirectory() + "public/patch_new/" + folder + name + ".png"))
                << name;
    }
}

}  // namespace
