/*
 * Wraps a painter with what any layer can ask for: movement, fitting, outline, shadow, washes and
 * opacity. paintFinished sets the transform, lets the painter draw, and stops there if nothing
 * else is wanted. Otherwise it catches the drawing in one group, uses that as a stencil and a
 * picture to build the finished layer in a second group, and paints the result once with the
 * layer's opacity. The phase drives the animated options, and the looping ones end where they
 * began.
 */
#include "tools/bake/art/Finish.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

constexpr double kDegree = kTurn / 360;
constexpr double kOutlineWidth = 1.5;
constexpr Point kShadowOffset{0, 1.5};
constexpr Colour kShadow{0.3, 0.1, 0.05, 0.28};

void move(const Brush& brush) {
    constexpr double kBobShare = 0.06, kSway = 10 * kDegree, kPulseShare = 0.08, kGrowFrom = 0.3, kPressedScale = 0.96;
    const auto& [cr, box, layer, phase] = brush;
    const double wave = std::sin(phase * kTurn);
    double scale = layer.has("pressed") ? kPressedScale : 1;
    // Only ever shrinks, so that the layer stays in its box: 1 at phase 0, 0.84 at phase 0.5, and
    // 1 again at the end.
    if (layer.has("pulse")) scale *= 1 - kPulseShare * (1 - std::cos(phase * kTurn));
    if (layer.has("grow")) scale *= std::lerp(kGrowFrom, 1.0, phase);
    // The edge and the shadow are drawn outside the layer's own paint, which makes room for them.
    const double margin =
        std::max(layer.options.contains("outline") ? kOutlineWidth : 0, layer.has("shadow") ? kShadowOffset.y : 0);
    // Shrinks the layer by the margin on both sides of its shorter side: with 1.5 points on a side
    // of 30, to 0.9. Boxes of side 6 or less would lose too much and keep their size.
    if (box.side() > 4 * margin && margin > 0) scale *= 1 - 2 * margin / box.side();

    // Cairo applies the last of these calls first: the centre goes to the origin, is scaled and
    // turned there, and then moves into place. In another order the layer would swing round the
    // picture's corner, or bob along a tilted line.
    cairo_translate(cr, box.centre().x, box.centre().y + (layer.has("bob") ? wave * kBobShare * box.h : 0));
    cairo_rotate(cr, layer.option("rotate", 0) * kDegree + (layer.has("spin") ? phase * kTurn : 0) +
                         (layer.has("sway") ? wave * kSway : 0));
    cairo_scale(cr, layer.has("flip") ? -scale : scale, scale);
    cairo_translate(cr, -box.centre().x, -box.centre().y);
}

double alphaOf(const Brush& brush) {
    const double alpha = brush.layer.option("alpha", 1) * (brush.layer.has("fade") ? 1 - brush.phase : 1);
    // A blinking layer shows for the first half of the phase and vanishes from 0.5 on.
    return brush.layer.has("blink") && brush.phase >= 0.5 ? 0 : alpha;
}

// Only the alpha of the shape counts in a mask, so any drawing comes out in the one colour with
// its soft edges kept.
void silhouette(cairo_t* cr, cairo_pattern_t* shape, Colour colour, Point offset = {}) {
    const Saved saved(cr);
    cairo_translate(cr, offset.x, offset.y);
    setColour(cr, colour);
    cairo_mask(cr, shape);
}

// Stamps copies round a circle, 22.5 degrees and about 0.6 points apart, close enough to read as
// one line. They also fill the middle, so the picture must be painted afterwards.
void outline(cairo_t* cr, cairo_pattern_t* shape, Colour colour) {
    constexpr int kCopies = 16;
    for (int copy = 0; copy < kCopies; ++copy) {
        const double angle = kTurn * copy / kCopies;
        silhouette(cr, shape, colour, {kOutlineWidth * std::cos(angle), kOutlineWidth * std::sin(angle)});
    }
}

void wash(cairo_t* cr, Colour colour) {
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColour(cr, colour);
    cairo_paint(cr);
}

// Works on the pixels, because Cairo's saturation operator stains the transparent ones.
void drainColour(cairo_t* cr) {
    constexpr int kBytesAPixel = 4;
    cairo_surface_t* image = cairo_get_group_target(cr);
    cairo_surface_flush(image);
    unsigned char* pixel = cairo_image_surface_get_data(image);
    const unsigned char* end = pixel + cairo_image_surface_get_stride(image) * cairo_image_surface_get_height(image);
    for (; pixel < end; pixel += kBytesAPixel) pixel[0] = pixel[1] = pixel[2] = (pixel[0] + pixel[1] + pixel[2]) / 3;
    cairo_surface_mark_dirty(image);
}

// Lets plain layers skip both groups. An option that paintFinished handles after its first group
// must be listed here, or it has no effect on its own; movement and "fit" work without.
bool needsFinish(const Brush& brush) {
    const Layer& layer = brush.layer;
    return alphaOf(brush) < 1 || layer.has("pressed") || layer.has("disabled") || layer.has("shadow") ||
           layer.options.contains("outline") || layer.options.contains("tint");
}

// Makes whatever `paint` draws next fill the box. A trial on a spare canvas shows how large that is. Bare, the
// margin is a small share of a small box, so that a drawing in an emoji's place of 13 points stands about as large
// as the emoji would, which fills it; a sticker's edge keeps the full margin round it.
void fitToBox(const Brush& brush, const std::function<void(const Brush&)>& paint) {
    // The paint function runs twice, here and for real, so it must draw the same both times. In a
    // bare box of side 32 the margin is 1 and the room 30: ink of 20 by 12 grows by 1.5, while ink
    // of 10 by 10 stops at the limit of 1.7.
    constexpr double kMargin = 2, kMarginShare = 1.0 / 32, kLargest = 1.7;
    const bool edged = brush.layer.options.contains("outline") || brush.layer.has("shadow");
    cairo_surface_t* trial = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(trial), &cairo_destroy);
    cairo_surface_destroy(trial);
    paint({cr.get(), brush.box, brush.layer, brush.phase});
    Box ink;
    cairo_recording_surface_ink_extents(trial, &ink.x, &ink.y, &ink.w, &ink.h);
    // A trial with no ink, or none in one direction, gives nothing to divide by, so the transform
    // is left alone.
    if (ink.side() <= 0) return;
    const Box room = brush.box.inset(edged ? kMargin : std::min(kMargin, brush.box.side() * kMarginShare));
    const double scale = std::min({room.w / ink.w, room.h / ink.h, kLargest});
    cairo_translate(brush.cr, room.centre().x, room.centre().y);
    cairo_scale(brush.cr, scale, scale);
    cairo_translate(brush.cr, -ink.centre().x, -ink.centre().y);
}

}  // namespace

void paintFinished(const Brush& brush, const std::function<void(const Brush&)>& paint) {
    constexpr double kPressedWash = 0.16, kDisabledWash = 0.3;
    cairo_t* cr = brush.cr;
    const Layer& layer = brush.layer;
    const auto paintMoved = [&] {
        const Saved saved(cr);
        move(brush);
        if (layer.has("fit")) fitToBox(brush, paint);
        paint(brush);
        // Restoring the state does not bring back the old path, so the painter's last one is
        // dropped before it can leak into later drawing.
        cairo_new_path(cr);
    };
    if (!needsFinish(brush)) return paintMoved();

    cairo_push_group(cr);
    paintMoved();
    const Pattern shape(cairo_pop_group(cr), &cairo_pattern_destroy);

    // From here the order is the stacking: shadow, outline, picture, then the washes, which
    // therefore colour the outline and the shadow too.
    cairo_push_group(cr);
    if (layer.has("shadow")) silhouette(cr, shape.get(), kShadow, kShadowOffset);
    if (const auto colour = layer.colourOption("outline")) outline(cr, shape.get(), *colour);
    cairo_set_source(cr, shape.get());
    cairo_paint(cr);
    if (const auto colour = layer.colourOption("tint")) wash(cr, *colour);
    if (layer.has("pressed")) wash(cr, palette::ink.withAlpha(kPressedWash));
    if (layer.has("disabled")) {
        // Comes before the cream wash, which would otherwise be turned grey with the rest.
        drainColour(cr);
        wash(cr, palette::cream.withAlpha(kDisabledWash));
    }
    cairo_pop_group_to_source(cr);
    // Opacity is applied once to the whole, so the shadow and outline do not show through a
    // half-faded picture.
    cairo_paint_with_alpha(cr, alphaOf(brush));
}

}  // namespace bake
