#include "tools/bake/art/Isometric.h"

#include "tools/bake/art/Styles.h"

namespace bake {
namespace {

constexpr double kEdge = 0.6;
constexpr double kTopLight = 0.25;
constexpr double kLeftShade = 0.05;
constexpr double kRightShade = 0.2;

Colour sideOf(const Layer& layer) { return layer.colour(0, palette::wood); }
Colour topOf(const Layer& layer) { return layer.colour(1, sideOf(layer).lighter(kTopLight)); }

}  // namespace

Isometric spaceOf(const Brush& brush, size_t numbers, const char* usage) {
    if (brush.layer.numbers.size() != numbers) throw Error(usage);
    return {brush.cr, brush.box.at(0.5, 1), brush.layer.option("tile", kTileWidth)};
}

Point Isometric::project(Spot spot) const {
    return {origin.x + (spot.x - spot.y) * tileWidth / 2, origin.y - (spot.x + spot.y) * tileWidth / 4 - spot.z};
}

Face Isometric::faceOf(Spot corner, Spot extent) const {
    const bool isLevel = extent.z == 0;
    const bool facesLeft = isLevel || extent.x == 0;
    const double halfTile = tileWidth / 2;
    const Point topLeft = project({corner.x + (isLevel ? extent.x : 0), corner.y + extent.y, corner.z + extent.z});
    return {{1, facesLeft ? 0.5 : -0.5, isLevel ? -1.0 : 0.0, isLevel ? 0.5 : 1.0, topLeft.x, topLeft.y},
            {0, 0, (facesLeft ? extent.y : extent.x) * halfTile, isLevel ? extent.x * halfTile : extent.z}};
}

void Isometric::face(const std::vector<Spot>& corners, Colour colour, Colour edge) const {
    std::vector<Point> points;
    for (const Spot corner : corners) points.push_back(project(corner));
    polygonPath(cr, points);
    fill(cr, colour);
    stroke(cr, edge, kEdge);
}

void Isometric::box(Spot corner, Spot extent, Colour side, Colour top) const {
    const auto [x, y, z] = corner;
    const double farX = x + extent.x, farY = y + extent.y, topZ = z + extent.z;
    face({{x, y, z}, {x, farY, z}, {x, farY, topZ}, {x, y, topZ}}, side.darker(kLeftShade), side.edge());
    face({{x, y, z}, {farX, y, z}, {farX, y, topZ}, {x, y, topZ}}, side.darker(kRightShade), side.edge());
    face({{x, y, topZ}, {farX, y, topZ}, {farX, farY, topZ}, {x, farY, topZ}}, top, side.edge());
}

void Isometric::drum(Spot centre, double radius, double height, Colour side, Colour top) const {
    const double width = radius * tileWidth * std::numbers::sqrt2;
    if (width <= 0) return;
    const Box foot = Box::around(project(centre), {width, width / 2});
    cairo_new_path(cr);
    {
        const Saved saved(cr);
        cairo_translate(cr, foot.centre().x, foot.centre().y);
        cairo_scale(cr, 1, 0.5);
        cairo_move_to(cr, width / 2, -2 * height);
        cairo_arc(cr, 0, 0, width / 2, 0, kTurn / 2);
        cairo_line_to(cr, -width / 2, -2 * height);
    }
    setGradient(cr, cairo_pattern_create_linear(foot.x, 0, foot.x + width, 0), side, side.darker(kRightShade));
    cairo_fill_preserve(cr);
    stroke(cr, side.edge(), kEdge);
    ovalPath(cr, foot.moved(0, -height));
    fill(cr, top);
    stroke(cr, side.edge(), kEdge);
}

void paintTile(const Brush& brush) {
    const Box box = brush.box;
    const Colour colour = brush.layer.colour(0, palette::sand);
    polygonPath(brush.cr, {box.at(0.5, 0), box.at(1, 0.5), box.at(0.5, 1), box.at(0, 0.5)});
    fill(brush.cr, colour);
    stroke(brush.cr, brush.layer.colour(1, colour.darker(kRightShade)), brush.layer.option("width", kEdge));
}

void paintBox(const Brush& brush) {
    const Isometric space = spaceOf(brush, 6, "box takes X Y Z W D H");
    const auto& n = brush.layer.numbers;
    space.box({n[0], n[1], n[2]}, {n[3], n[4], n[5]}, sideOf(brush.layer), topOf(brush.layer));
}

void paintDrum(const Brush& brush) {
    const Isometric space = spaceOf(brush, 5, "drum takes X Y Z R H");
    const auto& n = brush.layer.numbers;
    space.drum({n[0], n[1], n[2]}, n[3], n[4], sideOf(brush.layer), topOf(brush.layer));
}

}  // namespace bake
