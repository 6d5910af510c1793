// The vocabulary of the map: grid sizes, stack layers, facings, wall sides and footprints.
#pragma once

#include "game/core/TilePos.h"

inline constexpr int kMapColumns = 36;
inline constexpr int kMapRows = 84;

inline constexpr int kNoObject = -1;
inline constexpr int kNoRoom = -1;

// Rooms, walls, furniture and people all live on this floor.
inline constexpr int kGroundFloor = 0;

constexpr bool isOnMap(TilePos tile) { return tile.x >= 0 && tile.x < kMapColumns && tile.y >= 0 && tile.y < kMapRows; }

// Every tile holds a stack of object ids, one place for each role. A wall stands on the tile outside its room;
// its windows and doors stand on the room tile in front of it.
enum class StackLayer {
    LeftWindow = 0,
    Backdrop = 0,
    RightWindow = 1,
    Floor = 4,  // a door, a piece of furniture or a lock sign
    LeftWall = 5,
    RightWall = 6,
    Lifted = 9,  // the object being moved in decoration mode
    Count = 10
};
inline constexpr int kStackDepth = static_cast<int>(StackLayer::Count);

// The way a piece looks. Odd values are the mirror images of the even ones; only some pieces can turn their back.
enum class Facing { DownRight, DownLeft, UpLeft, UpRight };

constexpr bool isMirrored(Facing facing) { return facing != Facing::DownRight && facing != Facing::UpLeft; }
constexpr bool showsBack(Facing facing) { return facing == Facing::UpLeft || facing == Facing::UpRight; }

// The two back walls of a room, as seen on the screen.
enum class WallSide { Left, Right };
inline constexpr WallSide kWallSides[] = {WallSide::Left, WallSide::Right};

// Which walls stand on a tile.
enum class WallDirection { None = -1, Left, Right, Both };

constexpr WallSide wallBehind(Facing facing) { return facing == Facing::DownRight ? WallSide::Left : WallSide::Right; }
constexpr WallSide otherSide(WallSide side) { return side == WallSide::Left ? WallSide::Right : WallSide::Left; }
constexpr Facing facingOf(WallSide side) { return side == WallSide::Left ? Facing::DownRight : Facing::DownLeft; }
constexpr StackLayer wallLayer(WallSide side) {
    return side == WallSide::Left ? StackLayer::LeftWall : StackLayer::RightWall;
}
constexpr StackLayer windowLayer(WallSide side) {
    return side == WallSide::Left ? StackLayer::LeftWindow : StackLayer::RightWindow;
}
// From a room tile to the tile that carries its wall, and back.
constexpr TilePos wallTileOf(TilePos roomTile, WallSide side) {
    return roomTile.neighbour(side == WallSide::Left ? TileDirection::UpLeft : TileDirection::UpRight);
}
constexpr TilePos roomTileOf(TilePos wallTile, WallSide side) {
    return wallTile.neighbour(side == WallSide::Left ? TileDirection::DownRight : TileDirection::DownLeft);
}

// The tiles a piece covers, as the tables code it: 1 a single tile, 2 a pair, 10 * width + height a block.
// Every covered tile has an object and a picture of its own.
struct Footprint {
    static constexpr int kBlockBase = 10;
    static constexpr int kMaxParts = 25;

    int code = 1;

    constexpr bool operator==(const Footprint&) const = default;
    constexpr bool isPair() const { return code == 2; }
    constexpr bool isBlock() const { return code > kBlockBase; }
    constexpr bool hasParts() const { return code > 1; }
    constexpr int width() const { return code / kBlockBase; }
    constexpr int height() const { return code % kBlockBase; }
    constexpr int partCount() const { return isBlock() ? width() * height() : isPair() ? 2 : 1; }
};

// How the walls between two rooms are drawn; the wall button steps through these.
enum class WallMode { InnerHidden, InnerSeeThrough, AllShown };

// The order in which sprites are first added; the scene then sorts the object layer by depth.
namespace mapz {
inline constexpr int kGround = 0;
inline constexpr int kPlacementSign = 1;  // over floors laid later
inline constexpr int kBackScenery = 3;
inline constexpr int kRim = 3;
inline constexpr int kWindow = 15;
inline constexpr int kFurniture = 30;
inline constexpr int kWall = 31;
inline constexpr int kFrontScenery = 900;
}  // namespace mapz

// The tag of a map sprite is a set of these bits.
namespace maptag {
inline constexpr int kObject = 1;
inline constexpr int kFrontWall = 4;
inline constexpr int kBehindDoor = 32;
inline constexpr int kBasement = 64;
inline constexpr int kGroundFloor = 128;
inline constexpr int kUpperFloor = 256;
inline constexpr int kScenery = kGroundFloor | 16;
}  // namespace maptag

// Floor-tile kinds. A kind is also the index of its picture in the tile catalogue.
namespace tilekind {
inline constexpr int kNone = 0;
inline constexpr int kBlockedSign = 20;
inline constexpr int kFreeSign = 21;
inline constexpr int kFirstBought = 350;  // everything below is scenery
inline constexpr int kHomeFloor = 8005;
inline constexpr int kSalonFloor = 8010;
inline constexpr int kGardenFloor = 8015;

constexpr bool isSign(int kind) { return kind == kBlockedSign || kind == kFreeSign; }
}  // namespace tilekind

// Object types that the map itself places or watches for.
namespace objecttype {
inline constexpr int kFirstScenery = 2000;
inline constexpr int kPostBox = 2770;
inline constexpr int kRecycleBin = 2771;
inline constexpr int kBoxWarehouse = 2772;
inline constexpr int kLastScenery = 2799;
inline constexpr int kFrontWall = 2993;
inline constexpr int kHiddenWallTop = 2994;
inline constexpr int kHiddenWallEnd = 2995;
inline constexpr int kFloorRim = 2996;
inline constexpr int kInnerWallEnd = 2997;
inline constexpr int kWallTop = 2998;
inline constexpr int kOuterWallEnd = 2999;
inline constexpr int kHomeDoor = 6001;
inline constexpr int kSalonDoor = 6003;
inline constexpr int kHomeWall = 7003;
inline constexpr int kSalonWall = 7009;
inline constexpr int kFirstOutdoorTask = 9000;
inline constexpr int kLastOutdoorTask = 9014;
inline constexpr int kBabyBox = 30000;
inline constexpr int kLast = 32000;

constexpr bool isScenery(int type) { return type >= kFirstScenery && type <= kLastScenery; }
constexpr bool isOutdoorTask(int type) { return type >= kFirstOutdoorTask && type <= kLastOutdoorTask; }
}  // namespace objecttype
