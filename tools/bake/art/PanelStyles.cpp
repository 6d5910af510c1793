// The surfaces that screens are made of.
#include "tools/bake/art/Lettering.h"
#include "tools/bake/art/Styles.h"

#include <algorithm>

namespace bake {
namespace {

using namespace palette;

constexpr double kPanelEdge = 2.5;
constexpr double kThinEdge = 1.25;
constexpr double kDrop = 2;  // how far a raised surface's shadow falls
constexpr Colour kDropShadow{0.3, 0.1, 0.05, 0.22};

// What is left of the layer for a surface once its edge and its shadow have room.
Box bodyOf(Box box, double edge) { return box.withHeight(box.h - kDrop).inset(edge / 2); }

void dropShadow(cairo_t* cr, Box body, double radius, double edge) {
    roundedPath(cr, body.inset(-edge / 2).moved(0, kDrop), radius + edge / 2);
    fill(cr, kDropShadow);
}

double panelRadius(const Brush& brush) { return brush.layer.option("r", std::min(16.0, brush.box.side() / 4)); }

void drawPanel(const Brush& brush, Colour colour) {
    cairo_t* cr = brush.cr;
    const Box body = bodyOf(brush.box, kPanelEdge);
    const double radius = panelRadius(brush);
    dropShadow(cr, body, radius, kPanelEdge);
    roundedPath(cr, body, radius);
    fillDown(cr, body, colour.lighter(0.35), colour.mixed(peach, 0.22));
    stroke(cr, cocoa, kPanelEdge);
    roundedPath(cr, body.inset(kPanelEdge), radius - kPanelEdge);
    stroke(cr, white.withAlpha(0.75), kPanelEdge * 0.8);
}

// A dashed line, like a seam.
void stitch(cairo_t* cr, Colour colour) {
    constexpr double kDashes[] = {3, 3.5};
    const Saved saved(cr);
    cairo_set_dash(cr, kDashes, std::size(kDashes), 0);
    stroke(cr, colour, 0.9);
}

}  // namespace

void paintPanel(const Brush& brush) {
    constexpr double kSeamInset = 6, kLeastSeamedSide = 80;
    const Colour colour = brush.layer.colour(0, cream);
    drawPanel(brush, colour);
    // A plain panel has no seam: the window's lists run to its edges, and their cards would lie across it.
    if (brush.box.side() < kLeastSeamedSide || brush.layer.has("plain")) return;
    roundedPath(brush.cr, bodyOf(brush.box, kPanelEdge).inset(kSeamInset), panelRadius(brush) - kSeamInset);
    stitch(brush.cr, colour.mixed(tan, 0.55));
}

void paintWindow(const Brush& brush) {
    constexpr double kScallop = 14, kCloseButtonRoom = 38;
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, pink);
    const Box body = bodyOf(box, kPanelEdge);
    const Box band = body.withHeight(layer.option("band", 34) - kScallop / 4);
    drawPanel(brush, layer.colour(1, cream));
    {
        // The band ends in scallops, like a shop's awning.
        const Saved saved(cr);
        roundedPath(cr, body, panelRadius(brush));
        cairo_clip(cr);
        const int scallops = std::max(1, int(band.w / kScallop));
        for (const auto& [drop, paint] : {std::pair(kDrop, colour.mixed(cream, 0.7)), std::pair(0.0, colour)}) {
            for (int index = 0; index < scallops; ++index) {
                ovalPath(cr, Box::around(band.at((index + 0.5) / scallops, 1), {band.w / scallops + 1, kScallop / 2})
                                 .moved(0, drop));
                fill(cr, paint);
            }
        }
        roundedPath(cr, band, 0);
        fillDown(cr, band, colour.lighter(0.3), colour);
        roundedPath(cr, band.inset(kPanelEdge).withHeight(body.h), panelRadius(brush) - kPanelEdge);
        stroke(cr, white.withAlpha(0.35), kThinEdge);
    }
    roundedPath(cr, body, panelRadius(brush));
    stroke(cr, cocoa, kPanelEdge);
    drawCaption(cr, layer.text(), band.inset(kCloseButtonRoom, 2).moved(0, 1.5), layer.option("size", 17), white,
                colour.letteringEdge());
}

void paintRibbon(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, pink);
    const Box all = box.inset(kThinEdge);
    const double fold = all.h * 0.2, tail = std::min(all.h * 0.6, all.w / 6);
    const Box face = all.inset(tail, 0).withHeight(all.h - fold);
    for (const double side : {0.0, 1.0}) {
        const double outer = all.at(side, 0).x, inwards = side == 0 ? tail : -tail;
        const double top = all.y + fold, bottom = all.y + all.h;
        polygonPath(cr, {{outer, top},
                         {outer + inwards * 1.6, top},
                         {outer + inwards * 1.6, bottom},
                         {outer, bottom},
                         {outer + inwards * 0.45, (top + bottom) / 2}});
        fill(cr, colour.darker(0.14));
        stroke(cr, colour.edge(), kThinEdge);
    }
    roundedPath(cr, face, fold / 2);
    fillDown(cr, face, colour.lighter(0.3), colour);
    stroke(cr, colour.edge(), kThinEdge);
    roundedPath(cr, face.inset(2.5), 1);
    stitch(cr, white.withAlpha(0.5));
    drawCaption(cr, layer.text(), face.inset(6, 2), layer.option("size", face.h * 0.6), white, colour.letteringEdge());
}

void paintCard(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, white);
    const Box body = bodyOf(box, kThinEdge);
    const double radius = layer.option("r", std::min(9.0, box.side() / 4));
    dropShadow(cr, body, radius, kThinEdge);
    roundedPath(cr, body, radius);
    fillDown(cr, body, colour.lighter(0.3), colour.mixed(sand, 0.18));
    stroke(cr, layer.colour(1, colour.mixed(wood, 0.65)), kThinEdge);
    roundedPath(cr, body.inset(kThinEdge), radius - kThinEdge);
    stroke(cr, white.withAlpha(0.7), kThinEdge);
}

void paintWell(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, sand);
    const double radius = layer.option("r", std::min(9.0, box.side() / 3));
    roundedPath(cr, box, radius);
    fill(cr, colour.darker(0.12));
    roundedPath(cr, box.inset(0.5, kDrop / 2).moved(0, kDrop / 2 - 0.5), radius);
    fillDown(cr, box, colour, colour.lighter(0.3));
}

// A board under white lettering: one clear candy colour that carries the letters, inside a pale rim, rather than a
// greyed slab that weighs on the pastels around it. Flat, so that every letter stands on the same colour.
void paintBoard(const Brush& brush) {
    constexpr double kRimInset = 1.6;
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, pink);
    const Box body = box.inset(kThinEdge / 2);
    const double radius = layer.option("r", std::min(10.0, body.side() / 3));
    roundedPath(cr, body, radius);
    fill(cr, colour);
    stroke(cr, layer.colour(1, colour.darker(0.35)), kThinEdge);
    roundedPath(cr, body.inset(kRimInset), radius - kRimInset);
    stroke(cr, white.withAlpha(0.45), kThinEdge);
}

void paintPill(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, cocoa);
    const Box body = box.inset(kThinEdge / 2);
    roundedPath(cr, body, layer.option("r", body.side()));
    fillDown(cr, body, colour.darker(0.12), colour.lighter(0.08));
    stroke(cr, layer.colour(1, colour.edge()), kThinEdge);
    drawCaption(cr, layer.text(), body.inset(body.h / 3, 1), layer.option("size", body.h * 0.6), white, colour.edge());
}

void paintBalloon(const Brush& brush) {
    const auto& [cr, box, layer, phase] = brush;
    const Colour colour = layer.colour(0, white);
    const Point way = layer.has("left")    ? Point{-1, 0}
                      : layer.has("right") ? Point{1, 0}
                      : layer.has("up")    ? Point{0, -1}
                                           : Point{0, 1};
    const double tail = std::min(8.0, box.side() / 6);
    const Box body = box.inset(kThinEdge)
                         .inset(std::abs(way.x) * tail / 2, std::abs(way.y) * tail / 2)
                         .moved(-way.x * tail / 2, -way.y * tail / 2);
    const Point root = body.at(0.5 + way.x / 2, 0.5 + way.y / 2);
    const auto beside = [&](double side) {
        return Point{root.x + way.y * tail * side - way.x * 2, root.y + way.x * tail * side - way.y * 2};
    };
    // Both edges first and both fills over them, so that no line runs between the body and its tail.
    for (const bool edge : {true, false}) {
        const auto draw = [&] {
            edge ? stroke(cr, layer.colour(1, cocoa), 2 * kThinEdge)
                 : fillDown(cr, box, colour, colour.mixed(sand, 0.3));
        };
        roundedPath(cr, body, layer.option("r", std::min(12.0, body.side() * 0.4)));
        draw();
        polygonPath(cr, {beside(-0.9), {root.x + way.x * tail, root.y + way.y * tail}, beside(0.9)});
        draw();
    }
    drawCaption(cr, layer.text(), body.inset(body.side() * 0.12), layer.option("size", 12), ink, clear);
}

}  // namespace bake
