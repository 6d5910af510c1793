#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Point::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point p = apply(rect.origin());
    const Point q = apply(Point{rect.right(), rect.y});
    const Point r = apply(Point{rect.x, rect.top()});
    const Point s = apply(Point{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Transform& Transform::translate(Point offset) {
    tx += a * offset.x + c * offset.y;
    ty += b * offset.x + d * offset.y;
    return *this;
}

Transform& Transform::rotate(float degreesCounterClockwise) {
    if (degreesCounterClockwise == 0) return *this;
    const float radians = degreesCounterClockwise * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return *this = *this * Transform{cosine, sine, -sine, cosine};
}

Transform& Transform::scale(float x, float y) {
    a *= x;
    b *= x;
    c *= y;
    d *= y;
    return *this;
}

}  // namespace engine
