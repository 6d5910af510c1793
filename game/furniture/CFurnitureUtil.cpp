/*
 * Answers questions about furniture without keeping any state: it reads the map, the furniture
 * manager and the catalogue afresh at each call. Kinds are turned into a user side, the side and
 * direction into a tile, and tiles into screen points; the tests for use and turning build on
 * these steps. The level cap is checked by counting the manager's objects by shop category.
 */
#include "game/furniture/CFurnitureUtil.h"

#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/level/LevelCapManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/CIsometricMap.h"

namespace {

// The shop categories that a level caps, and those of them that count against the cap.
constexpr int kLastLimitedCategory = 12;
// The count for the level cap starts at 9; the categories up to 8 have their own test in the
// overload that takes a kind.
constexpr int kFirstCountedCategory = 9;

// The table's "Location": where the user of an unmirrored piece stands.
enum class UserSide { DownLeft = 1, DownRight = 2 };

const CIsometricMap& map() { return *CIsometricMap::sharedMap(); }
const CFurnitureMng& manager() { return *CFurnitureMng::sharedMng(); }

// Looks at the floor first and then at lifted pieces, so a piece being carried blocks a tile too.
// The other layers are not searched.
const Furniture* obstacleOn(TilePos tile) {
    const Furniture* standing = manager().getFurnitureByTileXY(tile, StackLayer::Floor);
    return standing ? standing : manager().getFurnitureByTileXY(tile, StackLayer::Lifted);
}

bool isClearFloor(TilePos tile) { return !obstacleOn(tile) && map().isCanMoveFurnitureAtTile(tile); }

}  // namespace

bool CFurnitureUtil::isHasDbKey(FurnitureKind kind) { return ::isHasDbKey(kind); }

bool CFurnitureUtil::isOutTaskFur(FurnitureKind kind) { return ::isOutTaskFur(kind); }

bool CFurnitureUtil::isExpandFur(FurnitureKind kind) { return ::isExpandFur(kind); }

bool CFurnitureUtil::isChairBackFur(FurnitureKind kind) { return ::isChairBackFur(kind); }

bool CFurnitureUtil::isPetFur(FurnitureKind kind) { return ::isPetFur(kind); }

bool CFurnitureUtil::isWall(FurnitureKind kind) {
    return kind == FurnitureKind::Wall || kind == FurnitureKind::WallLike;
}

bool CFurnitureUtil::isScenery(FurnitureKind kind) {
    return kind == FurnitureKind::BackBuilding || kind == FurnitureKind::FrontBuilding;
}

// Not the front wall: the edge is rebuilt at every turn of the wall button, the front walls only on loading.
bool CFurnitureUtil::isShopEdgeFurniture(const Furniture* furniture) {
    return furniture && furniture->getType() >= objecttype::kHiddenWallTop &&
           furniture->getType() <= objecttype::kOuterWallEnd;
}

bool CFurnitureUtil::isLimitedFunitureKind(int category) {
    return category >= furnitureCategory::kFirstFunctional && category <= kLastLimitedCategory;
}

bool CFurnitureUtil::isUnlockSign(const std::string& name) {
    return name.starts_with("company_ro") || name.starts_with("home_rooml");
}

// An id the manager does not know has no kind and so counts as not rotatable.
bool CFurnitureUtil::getIsRotatableFurniture(int objectId) {
    const auto kind = manager().getFurnitureKind(objectId);
    return kind && (*kind == FurnitureKind::Decoration || isHasDbKey(*kind));
}

std::optional<TileDirection> CFurnitureUtil::getFurnitureOccupyDir(FurnitureKind kind) {
    // The table's number is cast without a check; a value other than 1 or 2 matches no case and
    // ends in the nullopt below.
    switch (UserSide{FurnituresManager::getInstance()->getOccupyPosByKind(kind)}) {
        case UserSide::DownLeft: return TileDirection::DownLeft;
        case UserSide::DownRight: return TileDirection::DownRight;
    }
    return std::nullopt;
}

TilePos CFurnitureUtil::getUserTile(const Furniture& furniture) {
    const auto side = getFurnitureOccupyDir(furniture.getKind());
    if (!side) return furniture.getTilePos();
    // Mirroring swaps the sides, so the two tests are compared with each other. A piece with side
    // DownLeft that faces DownRight has its user on the left; facing DownLeft, the same piece has
    // its user on the right.
    const bool isOnLeft = (side == TileDirection::DownLeft) == (furniture.getDirection() == Facing::DownRight);
    return furniture.getTilePos().neighbour(isOnLeft ? TileDirection::DownLeft : TileDirection::DownRight);
}

Point CFurnitureUtil::getScreenPos(TilePos tile) {
    const Point origin = map().getScreenStartPos();
    const Size size = map().getTileSize();
    // Rows lie half a tile height apart, and odd rows are pushed right by one tile height. With
    // tiles of 100 by 50, an origin of 0,0 and a window 600 high, tile 2,3 in an odd row gives x =
    // 200 + 50 = 250 and y = 600 - 75 = 525. The subtraction is needed because rows count
    // downwards and y grows upwards.
    return {origin.x + tile.x * size.width + (tile.isOddRow() ? size.height : 0),
            map().getWinSize().height - (origin.y + tile.y * size.height / 2)};
}

Point CFurnitureUtil::getScreenPosForFurniture(TilePos tile) {
    return getScreenPos(tile) - Point{0, map().getTileSize().height / 2};
}

TilePos CFurnitureUtil::getLinkedFurniturePointByBaseMove(TilePos linked, TilePos base, TilePos newBase) {
    // The offset is taken in steps along the grid's axes, not as a difference of columns and rows:
    // odd rows are shifted, so the same column difference can mean another place when the base
    // changes to a row of other parity.
    const IsoSteps offset = base.stepsTo(linked);
    return newBase.shifted(offset.a, offset.b);
}

bool CFurnitureUtil::getIsCanChangeDirection(int objectId, Facing direction, bool checkRotatable) {
    const Furniture* object = manager().getFurniture(objectId);
    // The flag selects one of two tests. With checkRotatable the kind decides and the direction is
    // not read; without it only the direction counts, and mayTurnOn then passes every tile.
    if (!object || !(checkRotatable ? getIsRotatableFurniture(objectId) : direction != Facing::DownRight)) return false;
    const auto mayTurnOn = [checkRotatable](TilePos tile) { return !checkRotatable || map().isRotatableTile(tile); };

    const Furniture& main = object->mainPiece();
    if (!mayTurnOn(main.getTilePos())) return false;
    if (!object->getSize().hasParts()) return true;
    const auto second = main.getSubTilePointByDirection();
    // A piece with parts needs a second tile, which a back view does not have, and that tile must
    // lie in the main piece's room, so that a pair never straddles two rooms.
    return second && mayTurnOn(*second) && map().getRoomByTilePos(*second) == map().getRoomByTilePos(main.getTilePos());
}

// The pointer is read at once, so it must not be null. A kind without a user side is usable
// anywhere, since its user needs no tile of its own.
bool CFurnitureUtil::isUsableFurniture(const Furniture* furniture) {
    const auto side = getFurnitureOccupyDir(furniture->getKind());
    if (!side) return true;
    const TilePos front = getUserTile(*furniture);
    if (map().getRoomByTilePos(front) != map().getRoomByTilePos(furniture->getTilePos())) return false;

    if (side == TileDirection::DownLeft || !furniture->getSize().hasParts()) {
        const Furniture* obstacle = obstacleOn(front);
        // A window does not block the user, as it hangs on the wall; the tile itself must still be
        // free to stand on.
        return (!obstacle || obstacle->getKind() == FurnitureKind::Window) && map().isCanMoveFurnitureAtTile(front);
    }
    // What is left here has its user on the DownRight side and has parts. Only the main piece of a
    // pair can pass, and both the user's tile and the tile beside the piece must be clear; here a
    // window does block.
    if (!furniture->getSize().isPair() || !furniture->isMainFurniture()) return false;
    const bool isUnmirrored = furniture->getDirection() == Facing::DownRight;
    return isClearFloor(front) &&
           isClearFloor(furniture->getTilePos().neighbour(isUnmirrored ? TileDirection::Right : TileDirection::Left));
}

bool CFurnitureUtil::isTouchFurnitureByAlpha(const Furniture* furniture, Point point) {
    const Sprite* sprite = furniture ? furniture->getM_sprite() : nullptr;
    if (!sprite || !sprite->getTexture()) return false;
    // The backdrop and the trees are only a picture.
    if (objecttype::isScenery(furniture->getType()) && furniture->getType() < objecttype::kPostBox) return false;

    const Point local = sprite->convertToNodeSpace(point);
    const Rect frame = sprite->getTextureRect();
    if (local.x < 0 || local.x >= frame.width || local.y <= 0 || local.y > frame.height) return false;
    // The node's y grows upwards and the picture's rows grow downwards, so y is turned over. In a
    // frame 40 high, y = 40 becomes row 0, and that is why the test above leaves out 0 but lets
    // the full height in. A mirrored sprite has its x turned over in the same way.
    const Point inPicture =
        frame.origin() + Point{sprite->isFlipX() ? frame.width - local.x : local.x, frame.height - local.y};
    // Sprite sizes are in points while the image is read in pixels, hence the scale.
    const Point pixel = inPicture * kContentScale;
    return sprite->getTexture()->image().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a != 0;
}

bool CFurnitureUtil::isLimitForFuncFuniture() {
    const LevelCapData* cap = LevelCapManager::getInstance()->getItemByLevel(ZamGameData::sharedData()->getM_level());
    if (!cap) return false;
    // Every pair and block counts once, by its main piece; counting all of them as one would let the cap be passed.
    const auto counts = [](const Furniture* object) {
        const int category = FurnituresManager::getInstance()->getKindByCategory(object->getKind());
        return object->isMainFurniture() && category >= kFirstCountedCategory && category <= kLastLimitedCategory;
    };
    // The limit is reached as soon as the count equals the cap: with a cap of 5, the fifth counted
    // piece already gives true. A level without cap data has no limit.
    return std::ranges::count_if(manager().getM_furnitureObjectIDList(), counts) >= cap->furniture;
}

bool CFurnitureUtil::isLimitForFuncFuniture(FurnitureKind kind) {
    constexpr int kFirstSingleCategory = furnitureCategory::kFirstFunctional, kLastSingleCategory = 8;
    const FurnituresManager* catalogue = FurnituresManager::getInstance();
    const int category = catalogue->getKindByCategory(kind);
    // Kinds outside these categories are never limited by this overload.
    if (category < kFirstSingleCategory || category > kLastSingleCategory) return false;
    return std::ranges::count_if(manager().getM_furnitureObjectIDList(), [&](const Furniture* object) {
               return catalogue->getKindByCategory(object->getKind()) == category;
           }) > 1;
}

// Only a true neighbour has a direction: a tile further along a row one or two rows away answers none, not the
// direction that the difference of rows alone would give.
std::optional<TileDirection> CFurnitureUtil::getDirectionBetweenObjects(TilePos from, TilePos to) {
    constexpr TileDirection kAll[] = {TileDirection::UpLeft,   TileDirection::UpRight, TileDirection::DownRight,
                                      TileDirection::DownLeft, TileDirection::Up,      TileDirection::Down,
                                      TileDirection::Left,     TileDirection::Right};
    // Asking each neighbour in turn leaves the odd-row shift to neighbour(), so no second copy of
    // that rule is kept here.
    for (const TileDirection direction : kAll)
        if (from.neighbour(direction) == to) return direction;
    return std::nullopt;
}

std::string CFurnitureUtil::pictureName(int imgNum, const char* suffix) {
    return format("Furniture%d%s", imgNum, suffix);
}

std::string CFurnitureUtil::picturePath(const std::string& name) {
    return ZamUtility::getResourceFilePath("/Furniture", format("%s.png", name));
}
