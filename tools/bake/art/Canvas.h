// A Cairo picture measured in points, and the paths and fills that the painters share. Here y runs down.
#pragma once

#include "tools/bake/Files.h"
#include "tools/bake/art/Colour.h"

#include <cairo.h>

#include <memory>
#include <numbers>
#include <vector>

namespace bake {

constexpr double kPixelsPerPoint = 2;
constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
    double x = 0, y = 0;
};

struct Size {
    double w = 0, h = 0;
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    static Box around(Point centre, Size size) {
        return {centre.x - size.w / 2, centre.y - size.h / 2, size.w, size.h};
    }
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Point centre() const { return at(0.5, 0.5); }
    double side() const { return w < h ? w : h; }
    Box square() const { return around(centre(), {side(), side()}); }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box inset(double d) const { return inset(d, d); }
    Box scaled(double share) const { return around(centre(), {w * share, h * share}); }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Box withHeight(double height) const { return {x, y, w, height}; }
};

class Canvas {
public:
    explicit Canvas(Size size);

    cairo_t* cr() const { return m_cr.get(); }
    Bytes png() const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cr;
};

// Keeps Cairo's state for the length of a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : m_cr(cr) { cairo_save(cr); }
    ~Saved() { cairo_restore(m_cr); }
    Saved(const Saved&) = delete;

private:
    cairo_t* m_cr;
};

// Each of these replaces the current path.
void roundedPath(cairo_t* cr, Box box, double radius);
void ovalPath(cairo_t* cr, Box box);
void linePath(cairo_t* cr, const std::vector<Point>& points);
void polygonPath(cairo_t* cr, const std::vector<Point>& points);

// Each of these keeps the current path.
void fill(cairo_t* cr, Colour colour);
void fillDown(cairo_t* cr, Box box, Colour top, Colour bottom);
void stroke(cairo_t* cr, Colour colour, double width);

void setColour(cairo_t* cr, Colour colour);
// Sets the source to a gradient, and releases the gradient.
void setGradient(cairo_t* cr, cairo_pattern_t* gradient, Colour from, Colour to);

}  // namespace bake
