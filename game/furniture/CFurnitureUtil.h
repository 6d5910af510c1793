// Grid geometry, kind tests and the rules about where furniture can be used, turned and touched.
#pragma once

#include "game/core/Engine.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/map/MapTypes.h"

#include <optional>
#include <string>

class Furniture;

class CFurnitureUtil {
public:
    static bool isHasDbKey(FurnitureKind kind);
    static bool isSitOnFurniture(FurnitureKind kind) { return isHasDbKey(kind); }
    static bool isOutTaskFur(FurnitureKind kind);
    static bool isExpandFur(FurnitureKind kind);
    static bool isChairBackFur(FurnitureKind kind);
    static bool isPetFur(FurnitureKind kind);
    static bool isWall(FurnitureKind kind);
    static bool isScenery(FurnitureKind kind);
    // The wall tops, wall ends and floor rims; not the front walls.
    static bool isShopEdgeFurniture(const Furniture* furniture);
    static bool isLimitedFunitureKind(int category);
    static bool isUnlockSign(const std::string& name);
    static bool getIsRotatableFurniture(int objectId);

    // The side its user stands on; none when the user stands on the piece itself.
    static std::optional<TileDirection> getFurnitureOccupyDir(FurnitureKind kind);
    // The tile its user stands on.
    static TilePos getUserTile(const Furniture& furniture);

    // The centre of a tile in the map layer.
    static Point getScreenPos(TilePos tile);
    // Its bottom corner, where furniture stands.
    static Point getScreenPosForFurniture(TilePos tile);
    static TilePos getTargetPoint(TilePos tile, TileDirection direction) { return tile.neighbour(direction); }
    // The direction in which `to` neighbours `from`; none when it is no neighbour.
    static std::optional<TileDirection> getDirectionBetweenObjects(TilePos from, TilePos to);
    static TileDirection getDirectionFromOccupiedToMain(int, FurnitureKind) { return TileDirection::DownRight; }
    static bool isHasOccupiedArea(unsigned kind) { return isHasDbKey(static_cast<FurnitureKind>(kind)); }
    // Where the other piece of a pair goes when its main piece moves.
    static TilePos getLinkedFurniturePointByBaseMove(TilePos linked, TilePos base, TilePos newBase);

    static bool getIsCanChangeDirection(int objectId, Facing direction, bool checkRotatable);
    static bool isUsableFurniture(const Furniture* furniture);
    // Whether a screen point hits a visible pixel of the object.
    static bool isTouchFurnitureByAlpha(const Furniture* furniture, Point point);
    static bool isLimitForFuncFuniture();
    // For the four first functional categories: whether the map holds more than one object of the kind's category.
    static bool isLimitForFuncFuniture(FurnitureKind kind);

    // "Furniture<number><suffix>", and the file of such a picture in the downloaded furniture folder.
    static std::string pictureName(int imgNum, const char* suffix = "");
    static std::string picturePath(const std::string& name);
};
