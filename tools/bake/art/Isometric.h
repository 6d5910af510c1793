// Shaded solids in the map's 2:1 projection, for the styles here and for painters of furniture.
#pragma once

#include "tools/bake/art/Canvas.h"

namespace bake {

constexpr double kTileWidth = 44;  // points

// x runs up-right and y up-left, in tiles; z runs up, in points.
struct Spot {
    double x = 0, y = 0, z = 0;
};

// A face of a solid as a flat plane: `plane` maps the face's box, y down from its top left, into the space.
struct Face {
    cairo_matrix_t plane;
    Box box;
};

struct Isometric {
    cairo_t* cr;
    Point origin;  // the footprint's front corner
    double tileWidth = kTileWidth;

    Point project(Spot spot) const;
    // The face that `corner` and `extent` mark, one of whose extents is 0: towards the lower left when x is 0,
    // towards the lower right when y is, level when z is.
    Face faceOf(Spot corner, Spot extent) const;
    void face(const std::vector<Spot>& corners, Colour colour, Colour edge) const;
    void box(Spot corner, Spot extent, Colour side, Colour top) const;
    void drum(Spot centre, double radius, double height, Colour side, Colour top) const;
};

struct Brush;

// The space whose origin is the layer's bottom centre. Fails with `usage` unless the layer has that many numbers.
Isometric spaceOf(const Brush& brush, size_t numbers, const char* usage);

}  // namespace bake
