// Styles for furniture and streets: things placed in the map's projection, like "box" and "drum".
#include "tools/bake/art/Isometric.h"
#include "tools/bake/art/Lettering.h"
#include "tools/bake/art/Styles.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bake {
namespace {

// Paints tiles of ground, houses, trees, roofs, balls and props in the map's projection. The
// painters read the layer's numbers, get an Isometric space from spaceOf with the count they need,
// and project spots whose x and y are in tiles and z in points. Flat parts go through Pane, and
// paintHouse hands its two visible walls to Facade. Nothing sorts by depth: what is painted later
// covers what came before, so the order of calls matters.
constexpr double kEdge = 0.6;
constexpr double kHalfTile = kTileWidth / 2;
constexpr double kShade = 0.2;
constexpr Colour kGlass = Colour::hex(0xc9ecfb);
const Colour kGroundShadow = Colour::hex(0x3c4a2a).withAlpha(0.16);

// A backdrop is cut into hundreds of pieces, and nearly everything in it lies outside each of them.
bool isNear(cairo_t* cr, Point point, double reach) {
    // The clip comes back in the context's current coordinates, so the point must be in those too.
    // The test takes a square around it: with a clip from 0 to 100, x = -50 and a reach of 60
    // still counts as near.
    double left, top, right, bottom;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    return point.x + reach > left && point.x - reach < right && point.y + reach > top && point.y - reach < bottom;
}

void ball(cairo_t* cr, Point centre, double radius, Colour colour) {
    ovalPath(cr, Box::around(centre, {2 * radius, 2 * radius}));
    // The inner circle sits up and to the left, so the light seems to come from there: a radius of
    // 12 puts it 4 left and 6 up.
    setGradient(cr,
                cairo_pattern_create_radial(centre.x - radius / 3, centre.y - radius / 2, radius / 6, centre.x,
                                            centre.y, radius),
                colour.lighter(0.3), colour.darker(0.06));
    cairo_fill_preserve(cr);
    stroke(cr, colour.edge().withAlpha(0.7), kEdge);
}

void groundShadow(cairo_t* cr, Point centre, double width) {
    // Half as high as wide, as a circle on the ground looks in this projection.
    ovalPath(cr, Box::around(centre, {width, width / 2}));
    fill(cr, kGroundShadow);
}

// A flat shape on a face, with a text or an emoji on it.
struct Pane {
    // One part of the extent is 0, and that picks the plane: z for the ground, x or y for a wall.
    Spot corner, extent;
    Colour colour, edge;
    double radius = 0;
    std::string caption = {};
    std::function<void(cairo_t*, Box)> drawing = {};  // in the caption's place

    void paint(const Isometric& space) const {
        const auto [plane, box] = space.faceOf(corner, extent);
        const Saved saved(space.cr);
        // From here on everything is drawn in the face's own flat coordinates, so corners, caption
        // and drawing slant with it.
        cairo_transform(space.cr, &plane);
        roundedPath(space.cr, box, std::min(radius, box.side() / 2));
        fill(space.cr, colour);
        stroke(space.cr, edge, kEdge);
        // A drawing wins over a caption when both are set.
        if (drawing)
            drawing(space.cr, box);
        else if (!caption.empty())
            drawCaption(space.cr, caption, box.scaled(0.86), box.h, palette::ink, palette::clear);
    }
};

// The ridge runs along y, so the gable looks to the lower right.
void gableRoof(const Isometric& space, Spot corner, Spot extent, Colour roof, Colour gable) {
    constexpr double kOverhang = 0.22;
    constexpr int kCourses = 4;
    const double middle = corner.x + extent.x / 2, ridge = corner.z + extent.z;
    const double near = corner.y - kOverhang, far = corner.y + extent.y + kOverhang;
    // Carries the slope on in a straight line past the wall. A roof 2 wide and 16 high falls 16
    // per tile, so 0.22 of overhang drops 3.52. The width must not be 0.
    const double drop = extent.z * kOverhang / (extent.x / 2);
    // Paints a band of one slope; `from` and `to` are shares of the way from the eave, 0, to the
    // ridge, 1.
    const auto slope = [&](double eaveX, double from, double to, Colour colour) {
        const auto at = [&](double share, double y) {
            return Spot{std::lerp(eaveX, middle, share), y, std::lerp(corner.z - drop, ridge, share)};
        };
        space.face({at(from, near), at(from, far), at(to, far), at(to, near)}, colour, roof.edge());
    };
    // The slope turned away goes first, then the gable, then the near slope, whose overhang must
    // cover the gable's edge.
    slope(corner.x + extent.x + kOverhang, 0, 1, roof.darker(kShade));
    space.face({corner, {middle, corner.y, ridge}, {corner.x + extent.x, corner.y, corner.z}}, gable.darker(kShade),
               gable.edge());
    // Four bands from eave to ridge, each a little lighter; the second spans the shares 0.25 to
    // 0.5.
    for (int course = 0; course < kCourses; ++course)
        slope(corner.x - kOverhang, double(course) / kCourses, double(course + 1) / kCourses,
              roof.lighter(0.05 * course));
}

// A house that names a sign, as a text, an emoji or a drawing of ours, is a shop.
bool isShopFront(const Layer& layer) { return !layer.caption.empty() || layer.drawing; }

// Windows along one face of a building, and in the middle of its street side a door under an awning with a sign.
struct Facade {
    // Widths run along the wall in tiles; the heights below are in points.
    static constexpr double kWindowWidth = 0.62, kWindowPitch = 1.15, kDoorWidth = 0.8;
    static constexpr double kSill = 13, kWindowHeight = 17, kDoorHeight = 28, kStorey = 34;

    const Isometric& space;
    Spot corner;
    double length;
    bool facesLeft;

    // `along` runs from the wall's near corner, and `out` leads away from the wall towards the
    // viewer, which is down in x or y.
    Spot at(double along, double z, double out = 0) const {
        return facesLeft ? Spot{corner.x - out, corner.y + along, z} : Spot{corner.x + along, corner.y - out, z};
    }

    void pane(double centre, double width, double z, double height, Colour colour, double radius,
              const std::string& caption = {}, const std::function<void(cairo_t*, Box)>& drawing = {}) const {
        // `centre` is measured along the wall, and the extent across the wall is 0, which makes
        // the pane lie flat on it.
        Pane{at(centre - width / 2, z),
             {facesLeft ? 0 : width, facesLeft ? width : 0, height},
             colour,
             colour.edge(),
             radius,
             caption,
             drawing}
            .paint(space);
    }

    void paintWindows(double height, bool hasDoor) const {
        // A wall of length 3 gets int(2.6) = 2 windows, centred at 0.75 and 2.25; a very short one
        // still gets one.
        const int count = std::max(1, int(length / kWindowPitch));
        // A storey gets windows only if their tops stay below the wall's: a height of 64 gives one
        // row, 65 gives two, as the second row ends at 34 + 13 + 17 = 64.
        for (double floor = 0; floor + kSill + kWindowHeight < height; floor += kStorey) {
            for (int index = 0; index < count; ++index) {
                const double centre = length * (index + 0.5) / count;
                // Leaves room for the door on the ground floor. On a wall of length 4 the middle
                // one of three windows goes; on one of length 3 both do, being 0.75 from the
                // middle.
                if (hasDoor && floor == 0 && std::abs(centre - length / 2) < kDoorWidth) continue;
                pane(centre, kWindowWidth, floor + kSill, kWindowHeight, palette::white, 2);
                // Two panes of glass over the white one, which shows through as a frame and as a
                // bar 0.08 of the width between them.
                for (const double side : {-1, 1})
                    pane(centre + side * kWindowWidth * 0.21, kWindowWidth * 0.34, floor + kSill + 2, kWindowHeight - 4,
                         kGlass, 1);
            }
        }
    }

    // The sign shows the layer's text or emoji, or a drawing of ours inset as lettering would be.
    void paintEntrance(Colour accent, const Layer& sign) const {
        constexpr double kSignInset = 0.86;
        // An odd number, so that both outer stripes have the accent colour.
        constexpr int kStripes = 7;
        constexpr double kAwningWidth = 1.6, kAwningDepth = 0.45;
        const bool isShop = isShopFront(sign);
        pane(length / 2, kDoorWidth, 0, kDoorHeight, isShop ? kGlass : palette::wood, 2);
        for (int stripe = 0; stripe < kStripes; ++stripe) {
            const double from = (length - kAwningWidth) / 2 + kAwningWidth * stripe / kStripes,
                         to = from + kAwningWidth / kStripes;
            // Slants from the wall at height 34 down to 28 at its front edge, 0.45 tiles out.
            space.face({at(from, kDoorHeight + 6), at(to, kDoorHeight + 6), at(to, kDoorHeight, kAwningDepth),
                        at(from, kDoorHeight, kAwningDepth)},
                       stripe % 2 == 0 ? accent : palette::white, accent.edge());
        }
        if (!isShop) return;
        // Holds `sign` by reference, which is enough because pane() paints before it returns.
        const auto inset = [&](cairo_t* cr, Box face) { sign.drawing(cr, face.scaled(kSignInset)); };
        // The wrapper would count as set even around an empty drawing, and calling that throws, so
        // nullptr is passed to let the caption show. The sign starts at 35, just above the awning.
        pane(length / 2, 0.95, kDoorHeight + 7, 21, palette::white, 6, sign.caption,
             sign.drawing ? std::function<void(cairo_t*, Box)>(inset) : nullptr);
    }
};

void paintCell(const Isometric& space, double x, double y, Colour colour, const Layer& layer) {
    const std::vector<Spot> corners{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
    std::vector<Point> outline;
    for (const Spot corner : corners) outline.push_back(space.project(corner));
    polygonPath(space.cr, outline);
    fill(space.cr, colour);
    // Wide enough that neighbouring tiles never leave a hairline between them.
    stroke(space.cr, colour, 1);
    // An outline 0.07 inside the tile on every side, with no fill of its own.
    if (const auto joint = layer.colourOption("joint"))
        Pane{{x + 0.07, y + 0.07}, {0.86, 0.86, 0}, palette::clear, *joint, 3}.paint(space);
    if (const auto tuft = layer.colourOption("tuft")) {
        for (const Spot spot : {Spot{x + 0.3, y + 0.62}, Spot{x + 0.66, y + 0.25}}) {
            const Point root = space.project(spot);
            // The offsets are in points on the picture, not on the ground, so the blades stand
            // upright.
            linePath(space.cr, {{root.x - 1.6, root.y - 2}, root, {root.x + 1.4, root.y - 2.6}});
            stroke(space.cr, *tuft, kEdge);
        }
    }
}

}  // namespace

void paintPane(const Brush& brush) {
    const Isometric space = spaceOf(brush, 6, "pane takes X Y Z W D H, with one of the last three 0");
    const Layer& layer = brush.layer;
    const auto& n = layer.numbers;
    const Colour colour = layer.colour(0, palette::clear);
    // The edge takes over the fill's alpha, so a pane without colours shows no edge either.
    Pane{{n[0], n[1], n[2]},   {n[3], n[4], n[5]}, colour,       layer.colour(1, colour.edge().withAlpha(colour.a)),
         layer.option("r", 0), layer.caption,      layer.drawing}
        .paint(space);
}

void paintProp(const Brush& brush) {
    const Isometric space = spaceOf(brush, 4, "prop takes X Y Z SIZE");
    const auto& n = brush.layer.numbers;
    const Point foot = space.project({n[0], n[1], n[2]});
    const double size = n[3];
    // The emoji stands on its foot, `size` high and half of that to either side, so a reach of
    // `size` covers it.
    if (isNear(brush.cr, foot, size))
        drawEmoji(brush.cr, brush.layer.caption, {foot.x - size / 2, foot.y - size, size, size});
}

void paintBall(const Brush& brush) {
    const Isometric space = spaceOf(brush, 4, "ball takes X Y Z R");
    const auto& n = brush.layer.numbers;
    // The spot is the ball's centre, not where it rests; the radius is in points.
    ball(brush.cr, space.project({n[0], n[1], n[2]}), n[3], brush.layer.colour(0, palette::green));
}

void paintRoof(const Brush& brush) {
    const Isometric space = spaceOf(brush, 6, "roof takes X Y Z W D H");
    const auto& n = brush.layer.numbers;
    gableRoof(space, {n[0], n[1], n[2]}, {n[3], n[4], n[5]}, brush.layer.colour(0, palette::coral),
              brush.layer.colour(1, palette::cream));
}

void paintTree(const Brush& brush) {
    struct Puff {
        double x, height, radius;
    };
    // Offsets from the foot in points, painted in this order, so the last puff lies in front.
    constexpr Puff kCrown[] = {{-10, 29, 11}, {10, 29, 11}, {0, 43, 13}, {0, 28, 11}};
    constexpr Point kFruit[] = {{-11, 30}, {-3, 46}, {7, 40}, {12, 27}, {0, 26}};
    const auto& n = brush.layer.numbers;
    if (n.size() % 2 != 0) throw Error("tree takes X Y for each tree");
    // Passes its own count, since any even number of values will do.
    const Isometric space = spaceOf(brush, n.size(), "");
    // Trees overlap in the order given, so those further back must be listed first.
    for (size_t at = 0; at < n.size(); at += 2) {
        const Spot spot{n[at], n[at + 1]};
        const Point foot = space.project(spot);
        // The crown's top is 43 + 13 = 56 above the foot, within the 60.
        if (!isNear(brush.cr, foot, 60)) continue;
        groundShadow(brush.cr, foot, 34);
        space.drum(spot, 0.1, 20, palette::wood, palette::wood);
        for (const Puff puff : kCrown)
            ball(brush.cr, {foot.x + puff.x, foot.y - puff.height}, puff.radius, brush.layer.colour(0, palette::green));
        // Fruit appears only when the layer names a second colour.
        if (brush.layer.colours.size() > 1)
            for (const Point fruit : kFruit)
                ball(brush.cr, {foot.x + fruit.x, foot.y - fruit.y}, 2.2, brush.layer.colours[1]);
    }
}

void paintHouse(const Brush& brush) {
    const Isometric space = spaceOf(brush, 5, "house takes X Y W D H");
    const Layer& layer = brush.layer;
    const auto& n = layer.numbers;
    const Spot corner{n[0], n[1]}, extent{n[2], n[3], n[4]};
    // Half the width of the walls on the picture, plus their full height, measured from the middle
    // of the building.
    if (!isNear(brush.cr, space.project({n[0] + n[2] / 2, n[1] + n[3] / 2, n[4] / 2}),
                (n[2] + n[3]) * kHalfTile / 2 + n[4]))
        return;
    const Colour wall = layer.colour(0, palette::cream), accent = layer.colour(1, palette::coral);

    Pane{{corner.x - 0.3, corner.y - 0.3}, {extent.x + 0.6, extent.y + 0.6, 0}, kGroundShadow, palette::clear, 6}.paint(
        space);
    space.box(corner, extent, wall, wall);
    const Spot eaves{corner.x, corner.y, extent.z};
    // Without a sign the house gets a gable 8 points high per tile of width, so 24 for a width of
    // 3; a shop gets a flat roof.
    if (!isShopFront(layer)) {
        gableRoof(space, eaves, {extent.x, extent.y, extent.x * 8}, accent, wall);
    } else {
        space.box({eaves.x - 0.1, eaves.y - 0.1, eaves.z}, {extent.x + 0.2, extent.y + 0.2, 5}, accent,
                  accent.lighter(0.3));
        // Lies on top of the slab, so its 5 must match the slab's height above.
        Pane{{eaves.x + 0.2, eaves.y + 0.2, eaves.z + 5},
             {extent.x - 0.4, extent.y - 0.4, 0},
             accent.lighter(0.6),
             accent.edge(),
             3}
            .paint(space);
    }
    // Walls come after the roof, so that an awning or a sign is not covered by it.
    for (const bool facesLeft : {true, false}) {
        const Facade facade{space, corner, facesLeft ? extent.y : extent.x, facesLeft};
        // True for exactly one of the two walls: the left one with the flag `left`, otherwise the
        // right one.
        const bool isFront = facesLeft == layer.has("left");
        facade.paintWindows(extent.z, isFront);
        if (isFront) facade.paintEntrance(accent, layer);
    }
}

void paintGround(const Brush& brush) {
    const Isometric space = spaceOf(brush, 4, "ground takes X Y W D");
    const Layer& layer = brush.layer;
    const auto& n = layer.numbers;
    // One colour gives an even ground, two a chequered one.
    const Colour even = layer.colour(0, palette::lime), odd = layer.colour(1, even);
    // Only whole tiles are painted: X = 0.5 and W = 2 give the columns 0, 1 and 2.
    for (int x = int(n[0]); x < n[0] + n[2]; ++x)
        for (int y = int(n[1]); y < n[1] + n[3]; ++y)
            if (isNear(brush.cr, space.project({x + 0.5, y + 0.5}), kHalfTile + 1))
                paintCell(space, x, y, (x + y) % 2 == 0 ? even : odd, layer);
}

void paintClearing(const Brush& brush) {
    const Isometric space = spaceOf(brush, 4, "clearing takes X Y W D");
    const auto& n = brush.layer.numbers;
    // Takes away what is already painted where the pane is opaque; its white never shows. The
    // operator stays set on return, and the Saved around each layer in paintLayers puts it back.
    cairo_set_operator(brush.cr, CAIRO_OPERATOR_DEST_OUT);
    Pane{{n[0], n[1]}, {n[2], n[3], 0}, palette::white, palette::clear}.paint(space);
}

}  // namespace bake
