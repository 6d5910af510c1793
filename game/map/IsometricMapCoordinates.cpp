// Between tiles, the map layer and the screen; what is in view, and how far the map may scroll.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"

#include <cmath>

namespace {

// From the centre of a tile to the origin of a character's sprite.
constexpr Point kCharacterOffset{-25, -8};
// Added before the zoom is applied, so on the screen the shift grows with the map: at scale 2 it
// is 100 to the right and 124 up.
constexpr Point kCharacterHeadOffset{50, 62};

// How far beyond each edge of the window a sprite still counts as in view, in points of the map.
struct ViewMargins {
    float left, right, bottom, top;
};
constexpr ViewMargins kObjectMargins{88, 88, 88 * 1.4f, 88 * 0.6f};
// The negative right and top values pull those edges inward: at scale 1 a character counts only
// while it is more than 17.6 points from the right edge and 8.8 from the top.
constexpr ViewMargins kCharacterMargins{44 * 0.8f, 44 * -0.4f, 44 * 1.3f, 44 * -0.2f};

constexpr int kFreeTileTries = 600;
// From this attempt on, a tile with a character on it is accepted too, so a crowded shop still
// yields a place.
constexpr int kTriesAvoidingCharacters = 300;

bool isInView(Point point, Size window, float scale, const ViewMargins& margins) {
    return point.x > -margins.left * scale && point.x < window.width + margins.right * scale &&
           point.y > -margins.bottom * scale && point.y < window.height + margins.top * scale;
}

Point truncated(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

// The result is not clamped to the map, so a point beside it gives a tile off the grid, which
// FloorGrid reads as empty.
TilePos CIsometricMap::getTilePosFromMapPos(Point mapPos) const {
    const Point point = truncated(mapPos);
    const Point origin = truncated(m_screenStartPos);
    // From the top left corner of the box round tile (0, 0), y down.
    const double x = std::trunc(point.x - (origin.x - m_tileWidth / 2));
    const double y = std::trunc(m_winSize.height - point.y - (origin.y - m_tileHeight / 2));

    // Four diamonds meet at the nearest boundary between two even-row tiles.
    const int boundary = static_cast<int>(std::lround(x / m_tileWidth));
    // Floor, not truncation: with a tile height of 40, y = -5 must give pair -1, whereas
    // truncation would give 0 and fold the strip above the map onto the first rows.
    const int rowPair = static_cast<int>(std::floor(y / m_tileHeight));
    const double down = y - std::trunc(m_tileHeight / 2 + m_tileHeight * rowPair);
    // Diamond edges fall one point for every two across, so half the distance from the boundary is
    // the height of the edge there.
    const double slope = (x - std::trunc(m_tileWidth * boundary)) / 2;

    const TilePos left{boundary - 1, 2 * rowPair};
    // With tiles of 80 by 40, x = 70 and y = 22 give boundary 1, pair 0, down 2 and slope -5. As 2
    // < 5 but not 2 < -5, the point lies in the left diamond, {0, 0}. At x = 84, y = 5, down is
    // -15 and slope 2, so it is the upper one.
    if (down < -slope) return down < slope ? left.neighbour(TileDirection::UpRight) : left;
    return left.neighbour(down >= slope ? TileDirection::DownRight : TileDirection::Right);
}

// Undoes getScrPosFromMapPos, apart from the fraction cut off. The layer scales about its anchor,
// so the pivot comes off before the division and goes back on after: layer at (10, 0), pivot (100,
// 100) and scale 2 turn screen (150, 120) into map (120, 110).
Point CIsometricMap::getMapPosFromScrPos(Point screenPos) const {
    if (!m_layerMap) return {};
    const Point pivot = m_layerMap->getAnchorInPoints();
    const Point offset = screenPos - m_layerMap->getPosition() - pivot;
    return truncated(pivot + Point{offset.x / m_layerMap->getScaleX(), offset.y / m_layerMap->getScaleY()});
}

Point CIsometricMap::getScrPosFromMapPos(Point mapPos) const {
    if (!m_layerMap) return {};
    const Point pivot = m_layerMap->getAnchorInPoints();
    const Point offset = mapPos - pivot;
    return m_layerMap->getPosition() + pivot +
           Point{offset.x * m_layerMap->getScaleX(), offset.y * m_layerMap->getScaleY()};
}

Point CIsometricMap::getNextMapPosFromTilePos(TilePos tile) const {
    return truncated(CFurnitureUtil::getScreenPos(tile) + kCharacterOffset);
}

// Null gives (0, 0), which is also a real place on the screen, so a caller that must tell them
// apart checks the sprite itself.
Point CIsometricMap::GetRealPositionWithMapObject(const Node* sprite) const {
    return sprite ? getScrPosFromMapPos(sprite->getPosition()) : Point{};
}

Point CIsometricMap::GetRealPositionWithCharacter(const Node* sprite) const {
    return sprite ? getScrPosFromMapPos(sprite->getPosition() + kCharacterHeadOffset) : Point{};
}

bool CIsometricMap::isSpriteInVisibleArea(const Node* sprite) const {
    return m_layerMap &&
           isInView(GetRealPositionWithMapObject(sprite), m_winSize, m_layerMap->getScale(), kObjectMargins);
}

bool CIsometricMap::isSpriteInVisibleAreaCharac(const Node* sprite) const {
    return m_layerMap &&
           isInView(GetRealPositionWithMapObject(sprite), m_winSize, m_layerMap->getScale(), kCharacterMargins);
}

bool CIsometricMap::isCharacterInVisibleArea(Point position) const {
    return m_layerMap && isInView(getScrPosFromMapPos(position), m_winSize, m_layerMap->getScale(), kCharacterMargins);
}

// Visibility follows from the layer's present position and scale, so it is out of date as soon as
// either changes. Shop tiles are only counted for the log here.
void CIsometricMap::setIsometricMapVisiblility() {
    const auto& objects = m_furnitureMng->getM_furnitureObjectIDList();
    for (ZamSpriteMap* tile : m_arrayTiles) tile->setVisible(isSpriteInVisibleArea(tile));
    for (const Furniture* object : objects)
        if (Sprite* sprite = object->getM_sprite()) sprite->setVisible(isSpriteInVisibleArea(sprite));

    constexpr const char* kRule = "------------------------------------------------------------------";
    logText(kRule);
    logLine("Move map - All tile %d, Shop tile %d,furniture %d", static_cast<int>(m_arrayTiles.size()),
            static_cast<int>(m_arrayShopTiles.size()), static_cast<int>(objects.size()));
    logText(kRule);
}

// The result is what has to be subtracted from the layer's position to close the gap. In a window
// of 960 by 640, a top left tile at (12, 630) gives (12, -10): the map must go 12 left and 10 up.
// Zero on an axis means no gap; if both sides gape, the left or the top one decides.
Point CIsometricMap::estimateMapOvershoot(Point delta) const {
    if (!m_topLeftTile || !m_bottomRightTile) return {};
    const Point topLeft = GetRealPositionWithMapObject(m_topLeftTile) + delta;
    const Point bottomRight = GetRealPositionWithMapObject(m_bottomRightTile) + delta;
    return {topLeft.x > 0 ? topLeft.x : std::min(bottomRight.x - m_winSize.width, 0.0f),
            topLeft.y < m_winSize.height ? topLeft.y - m_winSize.height : std::max(bottomRight.y, 0.0f)};
}

// An axis that would open a gap is dropped whole, not shortened: with 20 points left, a drag of 30
// moves nothing. The axes are judged apart, so the map can still slide along an edge.
Point CIsometricMap::GetModifiedPointWithMovedPoint(Point delta) const {
    if (!m_topLeftTile || !m_bottomRightTile) return {};
    const Point topLeft = GetRealPositionWithMapObject(m_topLeftTile) + delta;
    const Point bottomRight = GetRealPositionWithMapObject(m_bottomRightTile) + delta;
    const bool opensSide = delta.x > 0 ? topLeft.x > 0 : bottomRight.x < m_winSize.width;
    const bool opensTopOrBottom = delta.y > 0 ? bottomRight.y > 0 : topLeft.y < m_winSize.height;
    return {opensSide ? 0 : delta.x, opensTopOrBottom ? 0 : delta.y};
}

void CIsometricMap::SetMapLayerPositionByScale() {
    if (m_layerMap) m_layerMap->setPosition(m_layerMap->getPosition() - estimateMapOvershoot({}));
}

// Walks one tile at a time; a step that would leave the map is skipped, so the walk stays at the
// edge.
TilePos CIsometricMap::getMapPosAddXY(TilePos tile, int downRight, int downLeft) const {
    const auto walk = [&tile](TileDirection direction, int steps) {
        for (int step = 0; step < steps; ++step)
            if (isOnMap(tile.neighbour(direction))) tile = tile.neighbour(direction);
    };
    walk(downRight < 0 ? TileDirection::UpLeft : TileDirection::DownRight, std::abs(downRight));
    walk(TileDirection::DownLeft, std::abs(downLeft));
    return tile;
}

TilePos CIsometricMap::getRandomShopTilePosForCharac() const {
    const int side = ZamGameData::sharedData()->m_shopSize;
    TilePos tile;
    for (int attempt = 0; attempt < kFreeTileTries; ++attempt) {
        // Drawn in a statement of its own because C++ leaves the order of evaluating call
        // arguments open; two draws in one call could swap between compilers.
        const int downRight = Random::below(side);
        tile = getMapPosAddXY(kShopOrigin, downRight, Random::below(side));
        if (isRealShopTile2(tile) && (attempt >= kTriesAvoidingCharacters || !isCharacterExist(tile))) break;
    }
    // When all tries fail this is the last tile tried, which has not passed the test above.
    return tile;
}

// The tags are combined with | here and in attachSprite, so an unknown floor gives 0 and adds
// nothing.
int CIsometricMap::m_getFloorTag(int floor) {
    constexpr int kEveryFloor = 100;
    switch (floor) {
        case kGroundFloor - 1: return maptag::kBasement;
        case kGroundFloor: return maptag::kGroundFloor;
        case kGroundFloor + 1: return maptag::kUpperFloor;
        case kEveryFloor: return maptag::kBasement | maptag::kGroundFloor | maptag::kUpperFloor;
        default: return 0;
    }
}
