#include "game/map/Scenery.h"
#include "tools/bake/sources/Backdrops.h"
#include "tools/bake/sources/Gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bake {
namespace {

constexpr double kTileWidth = 44;
constexpr Size kPiece{46, 46};  // as a front piece is cut where it is drawn

// Where the game stands a backdrop piece, anchored at its foot's middle: its tile's bottom corner, in points from the
// shop origin's, y up.
Point cornerOf(TilePos tile) {
    const IsoSteps steps = kShopOrigin.stepsTo(tile);
    return {(steps.b - steps.a) * kTileWidth / 2, -(steps.a + steps.b) * kTileWidth / 4};
}

Box standing(TilePos tile, Size size) {
    const Point corner = cornerOf(tile);
    return {corner.x - size.w / 2, corner.y, size.w, size.h};
}

bool holds(Box outer, Box inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// A front piece that would be drawn over the people walking by is left out, and the ground tiles show there; but the
// backdrop may have a house's roof or a tree there. A back piece, drawn behind the people, reaches over the place.
TEST(BakeBackdrops, WhereAFrontPieceIsLeftOutABackPieceShowsThePicture) {
    Plan plan;
    Gallery gallery(plan);
    gallery.readManifests(
        {Source{"streets.art", "style home_backdrop = fill green\nstyle work_backdrop = fill green\n"}});
    cutBackdrops(gallery);
    ASSERT_TRUE(plan.faults.empty()) << plan.faults.front();
    const struct {
        std::string map;
        const Scenery& scenery;
    } maps[] = {{"home", kHomeScenery}, {"work", kWorkScenery}};
    int leftOut = 0;
    for (const auto& [map, scenery] : maps) {
        std::vector<Box> backs, gaps;
        for (const SceneryPiece& piece : scenery.backdrop()) {
            const bool back = piece.depth == SceneryDepth::Back;
            const std::string path = "Background/" + map + "/" + map + (back ? "_back:" : "_front:") +
                                     scenery.picturePrefix + std::to_string(piece.picture) + ".png";
            const Size size = gallery.entries().at(path).picture.size();
            if (back) {
                backs.push_back(standing(piece.tile, size));
            } else if (size.w < kTileWidth / 4) {
                gaps.push_back(standing(piece.tile, kPiece));
            }
        }
        for (const Box gap : gaps) {
            EXPECT_TRUE(std::ranges::any_of(backs, [gap](Box back) { return holds(back, gap); }))
                << map << " at " << gap.x << "," << gap.y;
        }
        leftOut += static_cast<int>(gaps.size());
    }
    // The streets have a few.
    EXPECT_GT(leftOut, 0);
}

}  // namespace
}  // namespace bake
