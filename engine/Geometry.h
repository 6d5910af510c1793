// Points, sizes, rectangles, colours and affine transforms. The y axis points up.
#pragma once

#include <cstdint>

namespace engine {

// Any number, so that `Point{column * width, 0.5}` needs no casts.
struct Scalar {
    template <class T>
    requires requires(T number) { static_cast<float>(number + 0); }
    constexpr Scalar(T number) : value(static_cast<float>(number)) {}
    constexpr operator float() const { return value; }
    float value;
};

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
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& r) const {
        return r.x <= right() && x <= r.right() && r.y <= top() && y <= r.top();
    }
    constexpr Rect operator*(float factor) const { return {origin() * factor, size() * factor}; }
    constexpr bool operator==(const Rect&) const = default;
    Rect intersection(const Rect& other) const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The modifiers act before what the transform already does.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box round the transformed rectangle.
    Rect apply(const Rect& rect) const;
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    Transform& translate(Point offset);
    Transform& rotate(float degreesCounterClockwise);
    Transform& scale(float x, float y);
};

constexpr Size kWindowSize{640, 360};
constexpr float kContentScale = 2;  // pixels a point, on screen and in every picture

constexpr Point kAnchorCenter{0.5, 0.5};
constexpr Point kAnchorBottomLeft{0, 0};
constexpr Point kAnchorLeft{0, 0.5};
constexpr Point kAnchorRight{1, 0.5};
constexpr Point kAnchorTopLeft{0, 1};
constexpr Point kAnchorBottom{0.5, 0};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr int kOpaque = 255;

}  // namespace engine
