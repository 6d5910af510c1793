/*
 * Draws previews as PNG bytes. Both entry points work out a top left corner for each picture, from
 * the script's layout or by packing rows, and drawOnBackdrop paints them in the order given, later
 * ones on top.
 */
#include "tools/bake/Preview.h"

#include <algorithm>

namespace bake {
namespace {

constexpr double kMargin = 6;
constexpr double kContactSheetWidth = 800;

Bytes drawOnBackdrop(Size size, const std::vector<std::pair<const Picture*, Point>>& pictures) {
    const Canvas canvas(size);
    setColour(canvas.cr(), palette::mint);
    cairo_paint(canvas.cr());
    for (const auto& [picture, corner] : pictures) {
        const Saved saved(canvas.cr());
        cairo_translate(canvas.cr(), corner.x, corner.y);
        roundedPath(canvas.cr(), {0, 0, picture->size().w, picture->size().h}, 0);
        cairo_clip(canvas.cr());
        // The picture is painted into a group of its own first, so its blending can't act on the
        // backdrop or on earlier pictures.
        cairo_push_group(canvas.cr());
        picture->paint(canvas.cr());
        cairo_pop_group_to_source(canvas.cr());
        cairo_paint(canvas.cr());
    }
    return canvas.png();
}

}  // namespace

Bytes previewScript(const ScriptLayout& layout) {
    std::vector<std::pair<const Picture*, Point>> pictures;
    // Layout corners count up from the bottom, cairo's down from the top. In a layout 100 high, a
    // picture 20 high at y 10 lands at 6 + 100 - 10 - 20 = 76.
    for (const auto& [picture, corner] : layout.elements)
        pictures.push_back({picture, {kMargin + corner.x, kMargin + layout.size.h - corner.y - picture->size().h}});
    return drawOnBackdrop({layout.size.w + 2 * kMargin, layout.size.h + 2 * kMargin}, pictures);
}

Bytes previewPictures(const Gallery& gallery, const std::string& sourceName) {
    std::vector<std::pair<const Picture*, Point>> pictures;
    // The colon ends the name, so "art/a.art" doesn't match a source whose name merely starts that
    // way.
    for (const auto& [path, entry] : gallery.entries())
        if (entry.origin.starts_with(sourceName + ":")) pictures.push_back({&entry.picture, {}});
    if (pictures.empty()) throw Error(sourceName + " draws no picture");
    // Tallest first; equal heights keep the gallery's order.
    std::ranges::stable_sort(pictures, std::greater(), [](auto& each) { return each.first->size().h; });

    std::vector<Size> sizes;
    for (const auto& each : pictures) sizes.push_back(each.first->size());
    Size whole;
    const std::vector<Point> corners = packRows(sizes, kContactSheetWidth, kMargin, whole);
    for (size_t index = 0; index < pictures.size(); ++index) pictures[index].second = corners[index];
    return drawOnBackdrop(whole, pictures);
}

}  // namespace bake
