// Icons, lettering and flat shapes.
#include "tools/bake/art/Lettering.h"
#include "tools/bake/art/Styles.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using namespace palette;

// Paints icons, lettering and flat shapes into the brush's box. Most painters lay a path first and
// then colour it, through fillShape for plain shapes or drawDisplayPath for titles and digits,
// with the layer's first colour as the fill and the second as the edge. Strokes lie half on either
// side of the path, which is why boxes are inset and widths doubled.
double edgeWidth(const Layer& layer) { return layer.option("width", 1.25); }

// The layer's box, less the room that its edge needs.
Box shapeBox(const Brush& brush) {
    // An edge 2 wide reaches 1 past the path, so the box shrinks by 1; without a second colour the
    // shape fills it.
    return brush.box.inset(brush.layer.colours.size() > 1 ? edgeWidth(brush.layer) / 2 : 0);
}

void fillShape(const Brush& brush, Colour fallback) {
    fill(brush.cr, brush.layer.colour(0, fallback));
    stroke(brush.cr, brush.layer.colour(1, clear), edgeWidth(brush.layer));
}

std::vector<Point> pointsOf(const Brush& brush) {
    const auto& numbers = brush.layer.numbers;
    if (numbers.size() < 4 || numbers.size() % 2) throw Error("a polygon or a line takes pairs of numbers");
    std::vector<Point> points;
    // The numbers count up from the bottom, while cairo's y runs down: in a box 34 high, 10
    // becomes 24.
    for (size_t at = 0; at < numbers.size(); at += 2) points.push_back({numbers[at], brush.box.h - numbers[at + 1]});
    return points;
}

Align alignOf(const Layer& layer) {
    return layer.has("left") ? Align::Left : layer.has("right") ? Align::Right : Align::Centre;
}

// Fills the current path with a gradient inside a dark outline and, if `halo` is not 0, a white one around that.
void drawDisplayPath(const Brush& brush, Colour colour, double outline, double halo) {
    // Widest first, each covering the middle of the last: an outline and a halo of 3 make strokes
    // of 12 and 6, of which 3 points each stay visible outside the letters.
    if (halo > 0) stroke(brush.cr, white, 2 * (outline + halo));
    stroke(brush.cr, brush.layer.colour(1, colour.darker(0.62)), 2 * outline);
    fillDown(brush.cr, brush.box, colour.lighter(0.6), colour);
}

}  // namespace

void paintIcon(const Brush& brush) {
    if (brush.layer.text().empty()) throw Error("icon takes an emoji");
    drawEmoji(brush.cr, brush.layer.text(), brush.box);
}

void paintText(const Brush& brush) {
    const Layer& layer = brush.layer;
    const Colour edge = layer.colour(1, clear);
    // Size 14 in a box 34 high gives an outline of 1.68; without an edge colour it is 0.
    const double size = layer.option("size", 14), outline = edge.a > 0 ? std::min(size, brush.box.h) * 0.12 : 0;
    textPath(brush.cr, layer.text(), brush.box.inset(outline), size, alignOf(layer));
    // Stroked before the fill, which covers the inner half and keeps the letters' weight.
    stroke(brush.cr, edge, 2 * outline);
    fill(brush.cr, layer.colour(0, ink));
}

void paintTitle(const Brush& brush) {
    const Layer& layer = brush.layer;
    const double limit = layer.option("size", 2 * brush.box.h);
    // This first path only serves to find the outline; the next call lays the one that is painted,
    // inset by outline and halo together.
    const double outline = textPath(brush.cr, layer.text(), brush.box, limit) * 0.06;
    textPath(brush.cr, layer.text(), brush.box.inset(2 * outline), limit, alignOf(layer));
    drawDisplayPath(brush, layer.colour(0, pink), outline, outline);
}

void paintDigit(const Brush& brush) {
    // The height alone sets the size, so that the digits of a font match; a wide one is squeezed instead.
    constexpr double kWidthOfHeight = 0.78;
    const double outline = brush.box.h * 0.085;
    const Box room = brush.box.inset(outline);
    // A room 40 high wants a width of 31.2; at 25 wide the digit shrinks to about 0.8 of its
    // width, and it is never stretched.
    const double squeeze = std::min(1.0, room.w / (room.h * kWidthOfHeight));
    {
        // Restoring the scale before the strokes keeps the outline equally thick all round;
        // cairo's path outlives the restore.
        const Saved saved(brush.cr);
        cairo_translate(brush.cr, room.centre().x, room.centre().y);
        cairo_scale(brush.cr, squeeze, 1);
        // Widened by what the scale takes away: 24 / 0.8 = 30, which lands as 24 again.
        textPath(brush.cr, brush.layer.text(), Box::around({}, {room.w / squeeze, room.h}), room.h * 1.25);
    }
    drawDisplayPath(brush, brush.layer.colour(0, gold), outline, 0);
}

void paintRect(const Brush& brush) {
    roundedPath(brush.cr, shapeBox(brush), brush.layer.option("r", 0));
    fillShape(brush, white);
}

void paintOval(const Brush& brush) {
    ovalPath(brush.cr, shapeBox(brush));
    fillShape(brush, white);
}

void paintStar(const Brush& brush) {
    constexpr int kCorners = 10;
    std::vector<Point> corners;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Even corners are the tips, odd ones the notches. The centre at 0.55 balances the star,
        // whose tips then reach from 0.03 to 0.97 of the height.
        const double reach = corner % 2 ? 0.27 : 0.52, angle = kTurn * corner / kCorners;
        corners.push_back(shapeBox(brush).at(0.5 + reach * std::sin(angle), 0.55 - reach * std::cos(angle)));
    }
    polygonPath(brush.cr, corners);
    fillShape(brush, gold);
}

void paintHeart(const Brush& brush) {
    constexpr int kSteps = 72;
    std::vector<Point> points;
    for (int step = 0; step < kSteps; ++step) {
        const double t = kTurn * step / kSteps;
        const double up = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // `up` runs from about 12 at the lobes to -17 at the tip, so this maps it to 0 to 1 down
        // the box.
        points.push_back(shapeBox(brush).at(0.5 + std::pow(std::sin(t), 3) / 2, (12 - up) / 29));
    }
    polygonPath(brush.cr, points);
    fillShape(brush, pink);
}

void paintPoly(const Brush& brush) {
    polygonPath(brush.cr, pointsOf(brush));
    fillShape(brush, white);
}

void paintLine(const Brush& brush) {
    linePath(brush.cr, pointsOf(brush));
    stroke(brush.cr, brush.layer.colour(0, cocoa), edgeWidth(brush.layer));
}

void paintFill(const Brush& brush) {
    const Colour top = brush.layer.colour(0, cream);
    roundedPath(brush.cr, brush.box, brush.layer.option("r", 0));
    // With one colour both ends are the same and the fill is even.
    fillDown(brush.cr, brush.box, top, brush.layer.colour(1, top));
}

void paintBlank(const Brush&) {}

}  // namespace bake
