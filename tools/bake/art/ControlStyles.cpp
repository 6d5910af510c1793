// Buttons, tabs and gauges.
#include "tools/bake/art/Lettering.h"
#include "tools/bake/art/Styles.h"

#include <algorithm>

namespace bake {
namespace {

using namespace palette;

// The width of the outlines. A box is inset by half of it, 0.7, before stroking, so that the outer
// half of the line stays inside the layer.
constexpr double kEdge = 1.4;
// A track's outline reaches 1.4 points into its box, so a gauge on the same box starts 0.35 points
// inside that line.
constexpr double kGaugeInset = 1.75;

struct Symbol {
    std::string_view name;
    std::vector<std::vector<Point>> strokes;  // in a unit square
};

const Symbol kSymbols[] = {
    {"left", {{{0.68, 0}, {0.2, 0.5}, {0.68, 1}}}},
    {"right", {{{0.32, 0}, {0.8, 0.5}, {0.32, 1}}}},
    {"up", {{{0, 0.68}, {0.5, 0.2}, {1, 0.68}}}},
    {"down", {{{0, 0.32}, {0.5, 0.8}, {1, 0.32}}}},
    {"plus", {{{0, 0.5}, {1, 0.5}}, {{0.5, 0}, {0.5, 1}}}},
    {"minus", {{{0, 0.5}, {1, 0.5}}}},
    {"check", {{{0, 0.52}, {0.36, 0.9}, {1, 0.12}}}},
    {"cross", {{{0.08, 0.08}, {0.92, 0.92}}, {{0.92, 0.08}, {0.08, 0.92}}}},
};

// Draws the symbol that the layer names, or else the one called `fallback`.
void drawSymbol(const Brush& brush, Box box, Colour colour, Colour edge, std::string_view fallback) {
    // The first match in table order wins when a layer names several symbols. An empty fallback
    // matches nothing, and then nothing is drawn.
    auto symbol = std::ranges::find_if(kSymbols, [&](auto& each) { return brush.layer.has(std::string(each.name)); });
    if (symbol == std::end(kSymbols)) symbol = std::ranges::find(kSymbols, fallback, &Symbol::name);
    if (symbol == std::end(kSymbols)) return;
    const Box room = box.square().scaled(0.64);
    cairo_new_path(brush.cr);
    for (const auto& points : symbol->strokes) {
        // Starts each stroke afresh; without this the two bars of a plus would be joined by a
        // line.
        cairo_new_sub_path(brush.cr);
        for (const Point point : points) {
            const Point placed = room.at(point.x, point.y);
            cairo_line_to(brush.cr, placed.x, placed.y);
        }
    }
    // The wide stroke goes first and the narrow one covers its middle, which leaves an edge on
    // both sides. In a box of side 20 they are 6.8 and 4.2 wide, so 1.3 of edge shows on each
    // side.
    stroke(brush.cr, edge, box.side() * 0.34);
    stroke(brush.cr, colour, box.side() * 0.21);
}

void drawGloss(cairo_t* cr, Box face, double radius) {
    const double margin = std::min(2.0, face.h / 8);
    const Box gloss = face.inset(margin + std::min(radius, face.side() / 2) * 0.22, margin).withHeight(face.h * 0.42);
    roundedPath(cr, gloss, radius - margin);
    fillDown(cr, gloss, white.withAlpha(0.55), white.withAlpha(0.08));
}

// A glossy face on a darker lip. Gives the face.
Box drawKey(cairo_t* cr, Box box, Colour colour, double radius) {
    const Box body = box.inset(kEdge / 2);
    // The face is cut short at the bottom so that the darker body shows below it as the lip. A box
    // 40 high gives a body of 38.6 and a face of 35.6.
    const Box face = body.withHeight(body.h - std::min(3.0, body.h / 10));
    roundedPath(cr, body, radius);
    fill(cr, colour.darker(0.24));
    roundedPath(cr, face, radius);
    fillDown(cr, face, colour.lighter(0.2), colour.darker(0.03));
    drawGloss(cr, face, radius);
    // The gloss left its own path behind, so the body's is made again for the outline, which goes
    // last to lie over the fills.
    roundedPath(cr, body, radius);
    stroke(cr, colour.edge(), kEdge);
    return face;
}

// The whole side is passed as the radius; roundedPath cuts it to half, which makes the square a
// circle. The given symbol is only a fallback for a layer that names none.
void drawRoundKey(const Brush& brush, Colour fallback, std::string_view symbol) {
    const Colour colour = brush.layer.colour(0, fallback);
    const Box face = drawKey(brush.cr, brush.box.square(), colour, brush.box.side());
    drawSymbol(brush, face.scaled(0.66), white, colour.edge(), symbol);
    drawCaption(brush.cr, brush.layer.text(), face.scaled(0.74), brush.layer.option("size", face.h / 2), white,
                colour.edge());
}

}  // namespace

void paintButton(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, pink);
    // Corners grow with the button up to 13 points: a side of 20 gets 8.4. The layer's own "r"
    // overrides this.
    const Box face = drawKey(cr, box, colour, layer.option("r", std::min(13.0, box.side() * 0.42)));
    drawSymbol(brush, face.scaled(0.66), white, colour.edge(), {});
    drawCaption(cr, layer.text(), face.inset(std::min(7.0, face.w / 8), face.h / 9),
                layer.option("size", std::min(16.0, face.h * 0.52)), white, colour.edge());
}

void paintRound(const Brush& brush) { drawRoundKey(brush, pink, {}); }
void paintClose(const Brush& brush) { drawRoundKey(brush, red, "cross"); }
void paintArrow(const Brush& brush) { drawRoundKey(brush, orange, "right"); }

void paintSymbol(const Brush& brush) {
    const Colour colour = brush.layer.colour(0, green);
    drawSymbol(brush, brush.box, colour, brush.layer.colour(1, colour.edge()), "check");
}

void paintTab(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, pink);
    const double radius = layer.option("r", std::min(10.0, box.side() / 3));
    const Box body = box.inset(kEdge / 2);
    // The clip stays on the context after this returns, so the caller has to save and restore
    // around the call, as paintFinished does.
    roundedPath(cr, box, 0);
    cairo_clip(cr);
    // The shape runs on below the box by twice the radius, so the clip cuts off its lower corners
    // and bottom line and the tab stands open at its foot.
    roundedPath(cr, body.withHeight(body.h + 2 * radius), radius);
    fillDown(cr, body, colour.lighter(0.25), colour);
    stroke(cr, colour.edge(), kEdge);
    drawGloss(cr, body, radius);
    drawCaption(cr, layer.text(), body.inset(4, 3), layer.option("size", std::min(14.0, body.h / 2)), white,
                colour.edge());
}

void paintTrack(const Brush& brush) {
    const Colour colour = brush.layer.colour(0, cocoa);
    const Box body = brush.box.inset(kEdge / 2);
    roundedPath(brush.cr, body, brush.layer.option("r", body.side()));
    // Dark above and light below, the reverse of a key, so that the track looks sunken.
    fillDown(brush.cr, body, colour.darker(0.25), colour.lighter(0.12));
    stroke(brush.cr, colour.edge(), kEdge);
}

void paintGauge(const Brush& brush) {
    const Colour colour = brush.layer.colour(0, green);
    // The inset gives way on thin gauges: one 5 points high loses 1 on each side and keeps 3.
    const Box body = brush.box.inset(std::min(kGaugeInset, brush.box.side() / 5));
    const double radius = brush.layer.option("r", body.side());
    roundedPath(brush.cr, body, radius);
    fillDown(brush.cr, body, colour.lighter(0.25), colour.darker(0.08));
    drawGloss(brush.cr, body, radius);
}

void paintBadge(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, red);
    const Box body = box.inset(kEdge);
    roundedPath(cr, body, layer.option("r", body.side()));
    // Stroked before the fill, which then hides the inner half of the line. Of the 1.4 points left
    // outside, the white rim covers 0.56, so 0.84 of the edge shows round it.
    stroke(cr, colour.edge(), 2 * kEdge);
    fillDown(cr, body, colour.lighter(0.25), colour);
    stroke(cr, white, kEdge * 0.8);
    drawSymbol(brush, body.scaled(0.7), white, clear, {});
    drawCaption(cr, layer.text(), body.inset(body.side() * 0.17), layer.option("size", body.h * 0.7), white, clear);
}

}  // namespace bake
