#include "tools/bake/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace bake {

Canvas::Canvas(Size size) : m_cr(nullptr, &cairo_destroy) {
    const auto pixels = [](double points) { return int(std::lround(points * kPixelsPerPoint)); };
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(size.w), pixels(size.h));
    m_cr.reset(cairo_create(surface));
    cairo_surface_destroy(surface);
    cairo_scale(cr(), kPixelsPerPoint, kPixelsPerPoint);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

Bytes Canvas::png() const {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<Bytes*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    Bytes bytes;
    cairo_status_t status = cairo_status(cr());
    if (!status) status = cairo_surface_write_to_png_stream(cairo_get_target(cr()), append, &bytes);
    if (status) throw Error(std::string("cannot draw the picture: ") + cairo_status_to_string(status));
    return bytes;
}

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

void ovalPath(cairo_t* cr, Box box) {
    cairo_new_path(cr);
    if (box.side() <= 0) return;
    const Saved saved(cr);
    cairo_translate(cr, box.centre().x, box.centre().y);
    cairo_scale(cr, box.w / 2, box.h / 2);
    cairo_arc(cr, 0, 0, 1, 0, kTurn);
    cairo_close_path(cr);
}

void linePath(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_path(cr);
    for (const Point point : points) cairo_line_to(cr, point.x, point.y);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
    linePath(cr, points);
    cairo_close_path(cr);
}

void setColour(cairo_t* cr, Colour colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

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
