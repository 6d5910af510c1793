#include "tools/bake/art/Picture.h"

#include "tools/bake/art/Finish.h"
#include "tools/bake/art/Isometric.h"
#include "tools/bake/art/Styles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace bake {
namespace {

constexpr int kMostNestedStyles = 8;
constexpr size_t kMostStyleValues = 9;
// Anti-aliasing spills an edge a pixel or two past the size; paint further out, and not all but invisible, is cut.
constexpr int kSpillPixels = 2;
constexpr uint32_t kFaintestAlpha = 16;
// How far past its size a check looks for paint, in points.
constexpr double kMostReach = 32;

std::string withValues(std::string layers, const Layer& call) {
    for (size_t index = 0; index < kMostStyleValues; ++index)
        layers =
            replaceAll(layers, "&" + std::to_string(index + 1), index < call.values.size() ? call.values[index] : "");
    return layers;
}

bool isNumber(const Word& word) {
    char* end = nullptr;
    std::strtod(word.text.c_str(), &end);
    return !word.quoted && !word.text.empty() && *end == '\0';
}

// `prop NAME X Y Z SIZE`, where NAME is a drawing of the manifests' own, becomes that drawing fitted to the square
// in which an emoji prop would stand on the spot, in a layer that fills a picture of the size given.
Words standingDrawing(const Words& words, Size picture, int frame) {
    const Layer layer(Words(words.begin() + 2, words.end()), frame);
    if (layer.numbers.size() != 4) throw Error("prop takes X Y Z SIZE");
    const auto& n = layer.numbers;
    const double tile = layer.option("tile", kTileWidth);
    const double side = n[3];
    const double x = picture.w / 2 + (n[0] - n[1]) * tile / 2;
    const double y = (n[0] + n[1]) * tile / 4 + n[2] + side / 2;  // from the bottom, as a layer's centre is
    Words drawing{words[1],
                  {std::to_string(side) + "x" + std::to_string(side)},
                  {"@" + std::to_string(x) + "," + std::to_string(y)},
                  {"fit"}};
    for (auto word = words.begin() + 2; word != words.end(); ++word)
        if (!isNumber(*word) && !word->text.starts_with("tile=")) drawing.push_back(*word);
    return drawing;
}

void collectOwnStyles(const std::string& layers, const OwnStyles& all, OwnStyles& used) {
    for (const Words& part : partsOf(layers))
        for (const Word& word : part)
            if (const auto style = all.find(word.text); style != all.end() && used.insert(*style).second)
                collectOwnStyles(style->second, all, used);
}

}  // namespace

Picture::Picture(const std::string& description, std::shared_ptr<const OwnStyles> ownStyles)
    : m_description(description), m_ownStyles(std::move(ownStyles)), m_layers(partsOf(description)) {
    Words& first = m_layers.front();
    const auto size = first.empty() ? std::nullopt : parseSize(first.front().text, {});
    if (!size || size->w <= 0 || size->h <= 0) throw Error("a picture starts with its size in points, such as 96x34");
    m_frameSize = *size;

    const auto style = std::ranges::find_if(
        first, [&](const Word& word) { return findStyle(word.text) || m_ownStyles->contains(word.text); });
    m_whole.assign(first.begin() + 1, style);
    // Only options and flags stand between the size and the first style: any other word there is a style that does
    // not exist, which would leave the picture blank.
    for (const Word& word : m_whole)
        if (word.quoted || (word.text.find('=') == std::string::npos && !isFlag(word.text)))
            throw Error("there is no style " + word.text);
    first.erase(first.begin(), style);

    const Layer whole(m_whole, 0);
    m_frames = int(whole.option("frames", 1));
    m_rows = int(whole.option("rows", 1));
    if (m_frames < 1 || m_rows < 1) throw Error("frames= and rows= are at least 1");
    m_columns = (m_frames + m_rows - 1) / m_rows;
}

std::string Picture::recipe() const {
    OwnStyles used;
    collectOwnStyles(m_description, *m_ownStyles, used);
    std::string recipe = m_description;
    for (const auto& [name, layers] : used) recipe += "\n" + name + "=" + layers;
    return recipe;
}

void Picture::paint(cairo_t* cr) const {
    const Box box{0, 0, m_frameSize.w, m_frameSize.h};
    for (int frame = 0; frame < m_frames; ++frame) {
        const Saved saved(cr);
        cairo_translate(cr, frame % m_columns * box.w, frame / m_columns * box.h);
        roundedPath(cr, box, 0);
        cairo_clip(cr);
        paintFrame(cr, frame);
    }
}

void Picture::paintFrame(cairo_t* cr, int frame, const Reach* reach) const {
    const Layer whole(m_whole, frame);
    paintFinished({cr, {0, 0, m_frameSize.w, m_frameSize.h}, whole, phaseOf(frame)},
                  [&](const Brush& brush) { paintLayers(brush.cr, m_layers, m_frameSize, frame, 0, reach); });
}

// A layer may reach past the picture as far as the box that its line gives it, as a backdrop larger than the screen
// does; paint beyond the boxes of all layers is a drawing too large for its size, which the size cuts off.
// A picture that shows a part of a larger drawing says so with `cut`.
void Picture::checkFits() const {
    if (Layer(m_whole, 0).has("cut")) return;
    const double margin = std::min(std::max(m_frameSize.w, m_frameSize.h) / 2, kMostReach);
    const int marginPixels = int(std::lround(margin * kPixelsPerPoint));
    const int width = int(std::lround(m_frameSize.w * kPixelsPerPoint));
    const int height = int(std::lround(m_frameSize.h * kPixelsPerPoint));
    const Size whole{m_frameSize.w + 2 * margin, m_frameSize.h + 2 * margin};
    for (int frame = 0; frame < m_frames; ++frame) {
        const Canvas canvas(whole), boxes(whole);
        for (cairo_t* cr : {canvas.cr(), boxes.cr()}) cairo_translate(cr, margin, margin);
        cairo_rectangle(boxes.cr(), 0, 0, m_frameSize.w, m_frameSize.h);
        cairo_fill(boxes.cr());
        const Reach reach{cairo_get_target(canvas.cr()), boxes.cr()};
        paintFrame(canvas.cr(), frame, &reach);

        const auto pixelsOf = [](const Canvas& of) {
            cairo_surface_t* surface = cairo_get_target(of.cr());
            cairo_surface_flush(surface);
            return std::pair(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
        };
        const auto [paint, stride] = pixelsOf(canvas);
        const auto [boxed, boxStride] = pixelsOf(boxes);
        const int rows = cairo_image_surface_get_height(cairo_get_target(canvas.cr()));
        const int columns = cairo_image_surface_get_width(cairo_get_target(canvas.cr()));
        const auto alpha = [&](const unsigned char* data, int pitch, int x, int y) {
            return reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * pitch)[x] >> 24;
        };
        // Anti-aliasing may spill a pixel or two past a box.
        const auto nearABox = [&](int x, int y) {
            for (int dy = -kSpillPixels; dy <= kSpillPixels; ++dy)
                for (int dx = -kSpillPixels; dx <= kSpillPixels; ++dx)
                    if (const int nx = x + dx, ny = y + dy;
                        nx >= 0 && ny >= 0 && nx < columns && ny < rows && alpha(boxed, boxStride, nx, ny) > 0)
                        return true;
            return false;
        };
        // How many pixels past each edge of the frame the cut paint reaches: top, bottom, left, right.
        int past[4] = {};
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const int inX = x - marginPixels, inY = y - marginPixels;
                if (inX >= 0 && inY >= 0 && inX < width && inY < height) continue;
                if (alpha(paint, stride, x, y) < kFaintestAlpha || nearABox(x, y)) continue;
                past[0] = std::max(past[0], -inY);
                past[1] = std::max(past[1], inY - height + 1);
                past[2] = std::max(past[2], -inX);
                past[3] = std::max(past[3], inX - width + 1);
            }
        std::string sides;
        const char* names[] = {"the top", "the bottom", "the left", "the right"};
        for (int side = 0; side < 4; ++side)
            if (past[side] > 0)
                sides += (sides.empty() ? "" : ", ") + std::to_string(int(std::ceil(past[side] / kPixelsPerPoint))) +
                         " over " + names[side];
        if (!sides.empty())
            throw Error("the drawing does not fit its size " + std::to_string(int(m_frameSize.w)) + "x" +
                        std::to_string(int(m_frameSize.h)) + ": it reaches " + sides +
                        (m_frames > 1 ? " in frame " + std::to_string(frame + 1) : ""));
    }
}

void Picture::paintLayers(cairo_t* cr, const std::vector<Words>& layers, Size size, int frame, int depth,
                          const Reach* reach) const {
    if (depth > kMostNestedStyles) throw Error("a style uses itself");
    for (Words words : layers) {
        if (words.empty()) continue;
        // A strip may show a drawing in some frames and an emoji in others.
        const auto drawingAt = [&](size_t index) {
            return words.size() > index && !words[index].quoted &&
                   m_ownStyles->contains(forFrame(words[index].text, frame));
        };
        // `icon NAME`, where NAME is a drawing of the manifests' own, puts that drawing where an emoji would be.
        if (words.front().text == "icon" && drawingAt(1)) {
            words.erase(words.begin());
            words.front().text = forFrame(words.front().text, frame);
            words.push_back({"fit"});
        }
        if (words.front().text == "prop" && drawingAt(1)) {
            words[1].text = forFrame(words[1].text, frame);
            words = standingDrawing(words, size, frame);
        }
        // `pane ... NAME ...` lays that drawing on the pane's face, and `house ... NAME` on the shop's sign, where a
        // text or an emoji of theirs would stand.
        constexpr std::string_view kBearers[] = {"pane", "house"};
        std::string borne;
        if (std::ranges::count(kBearers, words.front().text))
            if (const auto own = std::ranges::find_if(
                    words.begin() + 1, words.end(),
                    [&](const Word& word) { return !word.quoted && m_ownStyles->contains(word.text); });
                own != words.end()) {
                borne = own->text;
                words.erase(own);
            }
        const std::string& name = words.front().text;
        // Any other style would letter the drawing's name where its text or emoji goes.
        if (!m_ownStyles->contains(name))
            for (auto word = words.begin() + 1; word != words.end(); ++word)
                if (!word->quoted && m_ownStyles->contains(forFrame(word->text, frame)))
                    throw Error(forFrame(word->text, frame) +
                                " is a drawing of ours, which only icon, prop, pane and house show; " + name +
                                " would letter its name");
        Layer layer(Words(words.begin() + 1, words.end()), frame,
                    [&](const std::string& word) { return m_ownStyles->contains(word); });
        if (!borne.empty())
            layer.drawing = [&, borne](cairo_t* on, Box place) {
                const Saved saved(on);
                cairo_translate(on, place.x, place.y);
                paintLayers(on, {{{borne}, {"fit"}}}, {place.w, place.h}, frame, depth + 1, reach);
            };
        const Box box = layer.boxIn(size);
        const Saved saved(cr);
        cairo_translate(cr, box.x, box.y);
        paintFinished({cr, {0, 0, box.w, box.h}, layer, phaseOf(frame)}, [&](const Brush& brush) {
            // The box goes where the layer's motion takes it. A trial on a spare canvas, as of how large a fitted
            // layer is, marks nothing.
            if (reach && cairo_get_target(brush.cr) == reach->target) {
                cairo_matrix_t matrix;
                cairo_get_matrix(brush.cr, &matrix);
                cairo_set_matrix(reach->boxes, &matrix);
                cairo_rectangle(reach->boxes, 0, 0, box.w, box.h);
                cairo_fill(reach->boxes);
            }
            if (const auto own = m_ownStyles->find(name); own != m_ownStyles->end())
                paintLayers(brush.cr, partsOf(withValues(own->second, layer)), {box.w, box.h}, frame, depth + 1, reach);
            else if (const Painter painter = findStyle(name))
                painter(brush);
            else
                throw Error("there is no style " + name);
        });
    }
}

Bytes Picture::png() const {
    checkFits();
    const Canvas canvas(size());
    paint(canvas.cr());
    return canvas.png();
}

}  // namespace bake
