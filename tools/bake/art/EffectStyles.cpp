// Patterns and light.
#include "tools/bake/art/Styles.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using namespace palette;

constexpr Colour kPatternColour{1, 1, 1, 0.35};

// Keeps what follows to the layer and to what is already painted. Gives the pattern's step.
double startPattern(const Brush& brush) {
    roundedPath(brush.cr, brush.box, brush.layer.option("r", 0));
    cairo_clip(brush.cr);
    // This operator paints only where there is paint already and keeps its alpha, so a pattern
    // never spills onto transparent ground.
    cairo_set_operator(brush.cr, CAIRO_OPERATOR_ATOP);
    // The floor of 2 also keeps the loops that advance by this step from running forever on a step
    // of 0.
    return std::max(2.0, brush.layer.option("step", 16));
}

// Maps the unit circle to the layer, and paints with the colour fading towards its rim.
void startRadiance(const Brush& brush, double solidCore) {
    const Colour colour = brush.layer.colour(0, yellow);
    cairo_translate(brush.cr, brush.box.centre().x, brush.box.centre().y);
    cairo_scale(brush.cr, brush.box.w / 2, brush.box.h / 2);
    setGradient(brush.cr, cairo_pattern_create_radial(0, 0, solidCore, 0, 0, 1), colour, colour.withAlpha(0));
}

}  // namespace

void paintDots(const Brush& brush) {
    const double step = startPattern(brush);
    // Rows lie half a step apart and odd ones start half a step in, so the dots form diamonds: at
    // step 16, rows are 8 apart and dots 4 wide. Going one step past the box leaves cut dots at
    // its edge, not a gap.
    for (int row = 0; row * step / 2 < brush.box.h + step; ++row)
        for (double x = row % 2 * step / 2; x < brush.box.w + step; x += step) {
            ovalPath(brush.cr, Box::around({x, row * step / 2}, {step / 4, step / 4}));
            fill(brush.cr, brush.layer.colour(0, kPatternColour));
        }
}

void paintStripes(const Brush& brush) {
    const double step = startPattern(brush), h = brush.box.h;
    // Slanting by the full height gives stripes at 45 degrees, and starting that far to the left
    // covers the upper left corner. With "down" the stripes stand upright.
    const double slant = brush.layer.has("down") ? 0 : h;
    for (double x = -slant; x < brush.box.w; x += step) {
        polygonPath(brush.cr, {{x, h}, {x + slant, 0}, {x + slant + step / 2, 0}, {x + step / 2, h}});
        fill(brush.cr, brush.layer.colour(0, kPatternColour));
    }
}

void paintGlow(const Brush& brush) {
    startRadiance(brush, 0.15);
    // The gradient is transparent from the rim outwards, so painting everything needs no path.
    cairo_paint(brush.cr);
}

void paintRays(const Brush& brush) {
    constexpr int kRays = 12;
    startRadiance(brush, 0.3);
    cairo_new_path(brush.cr);
    for (int ray = 0; ray < kRays; ++ray) {
        cairo_move_to(brush.cr, 0, 0);
        // Each ray fills the first half of its share of the turn: 15 degrees of colour, then 15 of
        // gap.
        cairo_arc(brush.cr, 0, 0, 1, kTurn * ray / kRays, kTurn * (ray + 0.5) / kRays);
    }
    cairo_fill(brush.cr);
}

void paintSparkles(const Brush& brush) {
    struct Sparkle {
        double across, down, size;
    };
    constexpr Sparkle kSparkles[] = {
        {0.22, 0.26, 0.2}, {0.8, 0.18, 0.13}, {0.76, 0.72, 0.18}, {0.16, 0.8, 0.11}, {0.5, 0.1, 0.08}};
    constexpr Point kTips[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const Sparkle& sparkle : kSparkles) {
        const Point centre = brush.box.at(sparkle.across, sparkle.down);
        // Runs between 0.5 and 1 and returns to its start when the phase reaches 1, so the
        // animation loops without a jump. The offset by position keeps the sparkles out of step.
        const double twinkle = 0.75 + 0.25 * std::cos((brush.phase + sparkle.across) * kTurn);
        const double reach = brush.box.side() * sparkle.size * twinkle;
        cairo_new_path(brush.cr);
        cairo_move_to(brush.cr, centre.x, centre.y - reach);
        // Both control points lie at the centre, which pulls the sides inwards into a four-pointed
        // star. The tips must go round in order from the top, where the path starts.
        for (const Point tip : kTips)
            cairo_curve_to(brush.cr, centre.x, centre.y, centre.x, centre.y, centre.x + tip.x * reach,
                           centre.y + tip.y * reach);
        stroke(brush.cr, white, reach / 6);
        fill(brush.cr, brush.layer.colour(0, yellow));
    }
}

void paintSpinner(const Brush& brush) {
    constexpr int kBeads = 8;
    const Box ring = brush.box.square();
    for (int bead = 0; bead < kBeads; ++bead) {
        // Bead 0 leads and the others trail behind it, smaller and fainter: bead 4 has age 0.5, a
        // size of 0.18 of the ring and a fill alpha of 0.6.
        const double age = double(bead) / kBeads, angle = (brush.phase - age) * kTurn;
        const double size = ring.w * std::lerp(0.24, 0.12, age);
        ovalPath(brush.cr,
                 Box::around(ring.at(0.5 + 0.35 * std::sin(angle), 0.5 - 0.35 * std::cos(angle)), {size, size}));
        stroke(brush.cr, white.withAlpha(1 - age), size / 4);
        fill(brush.cr, brush.layer.colour(0, pink).withAlpha(1 - 0.8 * age));
    }
}

}  // namespace bake
