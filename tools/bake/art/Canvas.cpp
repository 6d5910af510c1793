/*
 * Turns drawing measured in points into PNG bytes, and supplies the paths and fills that painters
 * combine. The constructor opens an image whose context is scaled to points, callers draw on that
 * context, and png() comes last and reports any error that Cairo has kept since. A picture of a
 * single colour takes a shortcut through a small PNG put together here; others go through Cairo's
 * writer. The helpers work on the context's current path: a path function replaces it, and fills
 * and strokes leave it in place for the next one.
 */
#include "tools/bake/art/Canvas.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace bake {

// The context holds its own reference to the surface, so releasing the surface here leaves it
// alive for as long as the context. A failure to make either shows only when png() asks for the
// status. Sizes round to whole pixels: 13.3 points make 26.6, so 27 pixels.
Canvas::Canvas(Size size) : m_cr(nullptr, &cairo_destroy) {
    const auto pixels = [](double points) { return int(std::lround(points * kPixelsPerPoint)); };
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(size.w), pixels(size.h));
    m_cr.reset(cairo_create(surface));
    cairo_surface_destroy(surface);
    cairo_scale(cr(), kPixelsPerPoint, kPixelsPerPoint);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// The colour of every pixel of a picture that has only one, as Cairo's own PNG writer would store it: not
// premultiplied, rounded to the nearest.
std::optional<Rgba> onlyColour(cairo_surface_t* surface) {
    // Cairo may still be holding drawing back, so the pixels are read only after a flush.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || width <= 0 || height <= 0) return std::nullopt;
    std::uint32_t first = 0;
    std::memcpy(&first, data, sizeof first);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            // Compares whole pixels, alpha included, and gives up at the first difference.
            if (std::memcmp(row + x * sizeof first, &first, sizeof first) != 0) return std::nullopt;
        }
    }
    const std::uint32_t alpha = first >> 24;
    // A fully transparent pixel has no colour to recover, and its alpha of 0 could not be divided
    // by below.
    if (alpha == 0) return Rgba{};
    const auto channel = [&](int shift) {
        // Cairo stores channels multiplied by alpha. Adding half of alpha makes the division round
        // to the nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(((first >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return Rgba{channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// PNG wants the highest byte first, whatever the machine's own order: 258 becomes 0, 0, 1, 2.
void appendBigEndian(Bytes& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

// The length counts the data alone, but the checksum covers the type too, so the two are joined
// before it is taken.
void appendChunk(Bytes& bytes, std::string_view type, std::string_view data) {
    appendBigEndian(bytes, static_cast<std::uint32_t>(data.size()));
    const std::string chunk = std::string(type) + std::string(data);
    bytes += chunk;
    appendBigEndian(bytes,
                    static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size())));
}

// A PNG of one colour all over, with that colour as the one entry of its palette: a picture of the whole window
// takes a few hundred bytes, and its reader learns its colour from the palette without unpacking a pixel.
Bytes oneColourPng(int width, int height, Rgba colour) {
    constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    constexpr char kOneBitIndexed[] = {1, 3, 0, 0, 0};  // depth, colour type, compression, filter, interlace
    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header.append(kOneBitIndexed, sizeof kOneBitIndexed);
    // Every row is its filter byte and then index 0 for each pixel, eight to a byte.
    const std::string rows(std::size_t(height) * (1 + (std::size_t(width) + 7) / 8), '\0');
    // The bound is the most room that the packed rows can need. compress2 writes the true length
    // back into packedSize, and the string is cut to that.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  rows.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw Error("cannot pack a picture of one colour");
    packed.resize(packedSize);

    Bytes bytes(kSignature, sizeof kSignature - 1);
    appendChunk(bytes, "IHDR", header);
    appendChunk(bytes, "PLTE", std::string(colour.begin(), colour.begin() + 3));
    // An opaque colour needs no transparency entry. PNG fixes the order: the palette, then this
    // chunk, then the pixels.
    if (colour[3] != 0xff) appendChunk(bytes, "tRNS", std::string(1, static_cast<char>(colour[3])));
    appendChunk(bytes, "IDAT", packed);
    appendChunk(bytes, "IEND", "");
    return bytes;
}

}  // namespace

Bytes Canvas::png() const {
    // Captures nothing, so that it can serve as Cairo's C callback; the string to fill arrives
    // through the pointer instead.
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<Bytes*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    Bytes bytes;
    cairo_status_t status = cairo_status(cr());
    if (status) throw Error(std::string("cannot draw the picture: ") + cairo_status_to_string(status));
    cairo_surface_t* surface = cairo_get_target(cr());
    if (const std::optional<Rgba> colour = onlyColour(surface)) {
        return oneColourPng(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), *colour);
    }
    status = cairo_surface_write_to_png_stream(surface, append, &bytes);
    if (status) throw Error(std::string("cannot draw the picture: ") + cairo_status_to_string(status));
    return bytes;
}

// The radius is held between 0 and half the shorter side, so callers can pass a large one to get a
// pill: a box of 40 by 20 with radius 99 gets 10. The quarter arcs start at the bottom right
// corner and go round clockwise, and Cairo joins each to the last with a straight side.
void roundedPath(cairo_t* cr, Box box, double radius) {
    constexpr double kQuarter = kTurn / 4;
    const double r = std::max(0.0, std::min(radius, box.side() / 2));
    const Box centres = box.inset(r);
    cairo_new_path(cr);
    double angle = 0;
    for (const Point corner : {centres.at(1, 1), centres.at(0, 1), centres.at(0, 0), centres.at(1, 0)}) {
        cairo_arc(cr, corner.x, corner.y, r, angle, angle + kQuarter);
        angle += kQuarter;
    }
    cairo_close_path(cr);
}

// Draws a unit circle under a stretched scale. The scale is undone on return, so a later stroke
// keeps an even width, while the path stays because Cairo does not save it with the state. An
// empty box leaves an empty path, since a scale of 0 would put the context into an error state.
void ovalPath(cairo_t* cr, Box box) {
    cairo_new_path(cr);
    if (box.side() <= 0) return;
    const Saved saved(cr);
    cairo_translate(cr, box.centre().x, box.centre().y);
    cairo_scale(cr, box.w / 2, box.h / 2);
    cairo_arc(cr, 0, 0, 1, 0, kTurn);
    cairo_close_path(cr);
}

// With no current point, Cairo treats the first line as a move, so the first point needs no
// special case.
void linePath(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_path(cr);
    for (const Point point : points) cairo_line_to(cr, point.x, point.y);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
    linePath(cr, points);
    cairo_close_path(cr);
}

void setColour(cairo_t* cr, Colour colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

// Takes over the caller's reference to the gradient. The context keeps its own, so the gradient
// lives on as the source, but the caller must not use the pointer again.
void setGradient(cairo_t* cr, cairo_pattern_t* gradient, Colour from, Colour to) {
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void fill(cairo_t* cr, Colour colour) {
    setColour(cr, colour);
    cairo_fill_preserve(cr);
}

// The gradient runs over the height of the box, not of the path; parts of the path beyond the box
// take the nearer end colour.
void fillDown(cairo_t* cr, Box box, Colour top, Colour bottom) {
    setGradient(cr, cairo_pattern_create_linear(0, box.y, 0, box.y + box.h), top, bottom);
    cairo_fill_preserve(cr);
}

void stroke(cairo_t* cr, Colour colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

}  // namespace bake
