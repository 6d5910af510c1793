// The corners and the front edges of the salon floor, by its side in tiles.
#include "game/screens/legacy/deco/UIDecoShopNew.h"

TilePos UIDecoShopNew::getPointLeftShopTile(int size) { return {kShopOrigin.x - size / 2, size + kShopOrigin.y - 1}; }

TilePos UIDecoShopNew::getPointRightShopTile(int size) {
    return {(size - 1) / 2 + kShopOrigin.x, size + kShopOrigin.y - 1};
}

TilePos UIDecoShopNew::getPointBottomShopTile(int size) { return {kShopOrigin.x, 2 * size + kShopOrigin.y - 2}; }

std::vector<TilePos> UIDecoShopNew::getListExtendAreaTilePoint(int size) {
    const TilePos right = getPointRightShopTile(size);
    const int bottomRow = getPointBottomShopTile(size).y;
    TilePos point = getPointLeftShopTile(size);
    std::vector<TilePos> edge{point};
    // Down the left edge to the bottom row, then up the right edge to the right corner's row. On a floor of an even
    // side the bottom corner lies between two tiles of that row, so the turn is made by row rather than at the corner.
    while (point.y < bottomRow) edge.push_back(point = point.neighbour(TileDirection::DownRight));
    while (point.y > right.y) edge.push_back(point = point.neighbour(TileDirection::UpRight));
    return edge;
}
