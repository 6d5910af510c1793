// Points, sizes, rectangles, colours and affine transforms. The y axis points up.
#pragma once

#include <cstdint>

namespace engine {

// Any number, so that `Point{column * width, 0.5}` needs no casts.
struct Scalar {
    // Takes whatever can be added to 0 and then cast to float, which admits integers and doubles
    // but not pointers or strings. Braces alone would refuse to narrow an int variable to float;
    // the explicit cast here allows it, at the price of rounding whole numbers beyond 2^24.
    template <class T>
    requires requires(T number) { static_cast<float>(number + 0); }
    constexpr Scalar(T number) : value(static_cast<float>(number)) {}
    constexpr operator float() const { return value; }
    float value;
};

namespace detail {
// As std::min and std::max, which this header is too widely included to bring in.
constexpr float least(float a, float b) { return b < a ? b : a; }
constexpr float most(float a, float b) { return a < b ? b : a; }
}  // namespace detail

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Scalar x, Scalar y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Compares exactly, with no tolerance, so points reached by different sums may differ in the
    // last bit.
    constexpr bool operator==(const Point&) const = default;
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Scalar width, Scalar height) : width(width), height(height) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Point center() const { return {width / 2, height / 2}; }
};

// (x, y) is the lower left corner, as y points up, so `top` is the larger y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Scalar x, Scalar y, Scalar width, Scalar height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    // Negative sizes count as empty too.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rectangles that only touch also count: {0, 0, 10, 10} and {10, 0, 5, 5} intersect, though
    // their `intersection` has width 0 and is empty.
    constexpr bool intersects(const Rect& r) const {
        return r.x <= right() && x <= r.right() && r.y <= top() && y <= r.top();
    }
    constexpr Rect operator*(float factor) const { return {origin() * factor, size() * factor}; }
    constexpr bool operator==(const Rect&) const = default;
    // {0, 0, 10, 10} with {4, 6, 10, 10} gives {4, 6, 6, 4}. For rectangles that lie apart, the
    // sizes are held at 0 instead of going negative.
    constexpr Rect intersection(const Rect& other) const {
        const float left = detail::most(x, other.x), bottom = detail::most(y, other.y);
        return {left, bottom, detail::most(0, detail::least(right(), other.right()) - left),
                detail::most(0, detail::least(top(), other.top()) - bottom)};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The modifiers act before what the transform already does.
// Every node is drawn and measured through these, many times a frame, so all but the turn are written here in full.
struct Transform {
    // The defaults change nothing. (a, b) is where a step of 1 along x leads, and (c, d) a step of
    // 1 along y.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box round the transformed rectangle.
    constexpr Rect apply(const Rect& rect) const {
        // All four corners are needed, since a turn or a flip can make any of them the outermost.
        // A quarter turn counterclockwise takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
        const Point p = apply(rect.origin()), q = apply(Point{rect.right(), rect.y});
        const Point r = apply(Point{rect.x, rect.top()}), s = apply(Point{rect.right(), rect.top()});
        const float left = detail::least(detail::least(p.x, q.x), detail::least(r.x, s.x));
        const float bottom = detail::least(detail::least(p.y, q.y), detail::least(r.y, s.y));
        return {left, bottom, detail::most(detail::most(p.x, q.x), detail::most(r.x, s.x)) - left,
                detail::most(detail::most(p.y, q.y), detail::most(r.y, s.y)) - bottom};
    }
    constexpr bool operator==(const Transform&) const = default;
    // The result applies `inner` first and this transform after it, so the order matters. A shift
    // by 10 times a scale of 2 takes x = 1 to 12; the other way round it gives 22.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // Needs a * d - b * c to be other than 0; a transform scaled by 0 along an axis has no
    // inverse. For a scale of 2 with tx = 10, k is 1/4, which gives a scale of 0.5 and tx = -5, so
    // 12 goes back to 1.
    constexpr Transform inverse() const {
        const float k = 1 / (a * d - b * c);
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
    // The offset is measured in the transform's own axes: after a scale of 2, translating by (3,
    // 0) adds 6 to tx.
    constexpr Transform& translate(Point offset) {
        tx += a * offset.x + c * offset.y;
        ty += b * offset.x + d * offset.y;
        return *this;
    }
    Transform& rotate(float degreesCounterClockwise);
    // Leaves tx and ty alone, so the point that (0, 0) maps to stays put while everything else
    // moves towards or away from it.
    constexpr Transform& scale(float x, float y) {
        a *= x;
        b *= x;
        c *= y;
        d *= y;
        return *this;
    }
};

// In points: at kContentScale this makes 1280 by 720 pixels.
constexpr Size kWindowSize{640, 360};
constexpr float kContentScale = 2;  // pixels a point, on screen and in every picture

constexpr Point kAnchorCenter{0.5, 0.5};
constexpr Point kAnchorBottomLeft{0, 0};
constexpr Point kAnchorLeft{0, 0.5};
constexpr Point kAnchorRight{1, 0.5};
constexpr Point kAnchorTopLeft{0, 1};
constexpr Point kAnchorBottom{0.5, 0};

// Alpha is left out here and keeps its default of 255.
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr int kOpaque = 255;

}  // namespace engine
