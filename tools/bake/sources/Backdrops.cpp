#include "tools/bake/sources/Backdrops.h"

#include "game/map/MapTypes.h"
#include "game/map/Scenery.h"
#include "tools/bake/art/Isometric.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace bake {
namespace {

// A piece is one tile wide and four rows high, and a little more so that no seam shows.
constexpr Size kPiece{46, 46};
// One that borders on a gap in the plan reaches over it.
constexpr Size kWidePiece{134, 90};
// A front piece this near a walkway would be drawn over the people on it.
constexpr Size kWalkerReach{44, 55};

// The tile's bottom corner, from that of the shop origin; y up.
Point placeOf(TilePos tile) {
    const IsoSteps steps = kShopOrigin.stepsTo(tile);
    return {(steps.b - steps.a) * kTileWidth / 2, -(steps.a + steps.b) * kTileWidth / 4};
}

bool wouldHideWalkers(const Scenery& scenery, const SceneryPiece& piece) {
    if (piece.depth == SceneryDepth::Back) return false;
    const Point place = placeOf(piece.tile);
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            const Point other = placeOf({x, y});
            if (std::abs(other.x - place.x) <= kWalkerReach.w && std::abs(other.y - place.y) <= kWalkerReach.h &&
                scenery.isWalkway(scenery.groundKind({x, y})))
                return true;
        }
    }
    return false;
}

bool bordersOnGap(TilePos tile, const std::set<TilePos>& painted) {
    const TilePos neighbours[] = {{tile.x - 1, tile.y}, {tile.x + 1, tile.y}, {tile.x, tile.y - Scenery::kRowsPerBand}};
    return std::ranges::any_of(neighbours, [&](TilePos other) { return isOnMap(other) && !painted.contains(other); });
}

// What a cutting of that size, standing on its tile's bottom corner, covers of the picture; y up.
Box coverOf(TilePos tile, Size size) {
    const Point place = placeOf(tile);
    return {place.x - size.w / 2, place.y, size.w, size.h};
}

// The least cutting that stands on `tile` and covers all that `box` covers.
Size reaching(TilePos tile, Box box, Size from) {
    const Point place = placeOf(tile);
    const double halfWidth = std::max({from.w / 2, place.x - box.x, box.x + box.w - place.x});
    return {2 * halfWidth, std::max(from.h, box.y + box.h - place.y)};
}

// A front piece that would hide walkers is left out, and the ground tiles show there; but the picture may have a
// roof or a tree there, which stands up from further down. Of the back pieces that stand no higher on the screen, the
// one that grows least to reach over the piece left out does so: behind the walkers, the picture shows whole.
void reachOverLeftOut(const std::vector<SceneryPiece>& pieces, const std::set<TilePos>& painted,
                      std::map<TilePos, Size>& sizes) {
    for (const SceneryPiece& left : pieces) {
        if (painted.contains(left.tile)) continue;
        const Box gap = coverOf(left.tile, kPiece);
        Size* best = nullptr;
        Size bestSize;
        double leastGrowth = 0;
        for (auto& [tile, size] : sizes) {
            if (placeOf(tile).y > gap.y) continue;
            const Size grown = reaching(tile, gap, size);
            const double growth = grown.w * grown.h - size.w * size.h;
            if (best && growth >= leastGrowth) continue;
            best = &size;
            bestSize = grown;
            leastGrowth = growth;
        }
        if (best) *best = bestSize;
    }
}

// In a manifest a negative length counts from the far edge.
std::string length(double value, double whole) {
    return std::to_string(std::lround(value < 0 ? value - whole : value));
}

// The style's origin is the bottom centre of its layer, which is put where the shop origin lies.
std::string cutting(const std::string& style, TilePos tile, Size size) {
    const Point place = placeOf(tile);
    return length(size.w, 0) + "x" + length(size.h, 0) + " cut " + style + " 2x2 @" +
           length(size.w / 2 - place.x, size.w) + "," + length(1 - place.y, size.h);
}

void cut(Gallery& gallery, const Scenery& scenery, const std::string& map) {
    const std::string style = map + "_backdrop";
    if (!gallery.hasStyle(style)) return;
    const std::vector<SceneryPiece> pieces = scenery.backdrop();
    std::set<TilePos> painted;
    for (const SceneryPiece& piece : pieces)
        if (!wouldHideWalkers(scenery, piece)) painted.insert(piece.tile);
    // Of the back pieces.
    std::map<TilePos, Size> sizes;
    for (const SceneryPiece& piece : pieces) {
        if (piece.depth == SceneryDepth::Back)
            sizes[piece.tile] = bordersOnGap(piece.tile, painted) ? kWidePiece : kPiece;
    }
    reachOverLeftOut(pieces, painted, sizes);

    for (const SceneryPiece& piece : pieces) {
        const bool isBack = piece.depth == SceneryDepth::Back;
        const std::string path = "Background/" + map + "/" + map + (isBack ? "_back:" : "_front:") +
                                 scenery.picturePrefix + std::to_string(piece.picture);
        const Size size = isBack ? sizes.at(piece.tile) : kPiece;
        gallery.add(path, painted.contains(piece.tile) ? cutting(style, piece.tile, size) : "2x2 blank", style);
    }
}

}  // namespace

void cutBackdrops(Gallery& gallery) {
    cut(gallery, kHomeScenery, "home");
    cut(gallery, kWorkScenery, "work");
}

}  // namespace bake
