/*
 * Paints a part's pictures from strokes that are written as words. A Stroke is read anew for each
 * frame, because the frame's tags decide whether it applies and how far it shifts. paintStroke
 * then places and mirrors it, and paintShape reads its geometry and draws. paintStrip sets all
 * frames side by side in one picture, while paintFrame alone also serves for a single frame on
 * another canvas.
 */
#include "tools/bake/characters/Strip.h"

#include "tools/bake/art/Lettering.h"

#include <algorithm>
#include <sstream>

namespace bake::rig {
namespace {

constexpr double kOutlineWidth = 1.15;
constexpr double kSheen = 0.16;

// How far each view has turned to the right; a stroke moves by this times its `turn`.
const std::map<std::string, double> kTurnOfView{{"q", -1}, {"s", -2}, {"r", 1}};

// `[TAG,TAG:]... [mirror] [flat] [turn=N] SHAPE COLOUR GEOMETRY`
struct Stroke {
    Stroke(const Texts& words, const Tags& frame);

    bool applies = true;
    bool mirror = false;
    bool flat = false;
    double shift = 0;
    std::string shape;
    std::string paint;
    std::string geometry;
};

// Reads prefixes in whatever order they come until a word is none of them and so names the shape.
// If the words run out first, wordAt throws.
Stroke::Stroke(const Texts& words, const Tags& frame) {
    const auto inFrame = [&](const std::string& tag) { return frame.contains(tag); };
    size_t index = 0;
    for (; shape.empty(); ++index) {
        const std::string& word = wordAt(words, index);
        if (word.ends_with(':')) {
            // Tags within one prefix are alternatives, while separate prefixes must all hold:
            // `q,s: open:` needs open together with q or s.
            applies &= std::ranges::any_of(split(word.substr(0, word.size() - 1), ','), inFrame);
        } else if (word.starts_with("turn=")) {
            // In view s, `turn=3` shifts the stroke by -6; a view outside the table adds nothing.
            for (const auto& [view, turn] : kTurnOfView)
                shift += inFrame(view) * turn * number(split(word, '=').back());
        } else if (word == "mirror") {
            mirror = true;
        } else if (word == "flat") {
            flat = true;
        } else {
            shape = word;
        }
    }
    // The loop has already stepped past the shape, so this is the colour. The rest is joined with
    // commas turned to spaces, so that a stream can read it: `10,20 5,8` becomes `10 20 5 8`.
    paint = wordAt(words, index);
    while (++index < words.size()) geometry += replaceAll(words[index], ",", " ") + " ";
}

double readNumber(std::istream& in) {
    double value = 0;
    if (!(in >> value)) throw Error("a number is missing");
    return value;
}

// Braces evaluate from left to right, which makes sure that x is read before y.
Point readPoint(std::istream& in) { return {readNumber(in), readNumber(in)}; }

// A centre and two radii.
Box readOval(std::istream& in) {
    // `0 0 5 8` gives a box 10 wide and 16 high around the origin.
    const Point centre = readPoint(in), radii = readPoint(in);
    return Box::around(centre, {2 * radii.x, 2 * radii.y});
}

// The absolute M, L, Q, C and Z of an SVG path.
void readPath(cairo_t* cr, std::istream& in) {
    cairo_new_path(cr);
    // Reading a char skips the spaces before it. Each segment needs its own letter, as a number
    // where a command is due is taken for an unknown command.
    for (char command = 0; in >> command;) {
        if (command == 'Z') {
            cairo_close_path(cr);
            continue;
        }
        const Point a = readPoint(in);
        if (command == 'M') {
            cairo_move_to(cr, a.x, a.y);
        } else if (command == 'L') {
            cairo_line_to(cr, a.x, a.y);
        } else if (command == 'Q') {
            // Cairo draws cubic curves only, so each control point goes two thirds of the way from
            // an end to the quadratic one. From 0 to 60 with control 30, they lie at 20 and 40.
            Point from;
            cairo_get_current_point(cr, &from.x, &from.y);
            const Point to = readPoint(in);
            const auto pull = [](double end, double control) { return (end + 2 * control) / 3; };
            cairo_curve_to(cr, pull(from.x, a.x), pull(from.y, a.y), pull(to.x, a.x), pull(to.y, a.y), to.x, to.y);
        } else if (command == 'C') {
            const Point b = readPoint(in), to = readPoint(in);
            cairo_curve_to(cr, a.x, a.y, b.x, b.y, to.x, to.y);
        } else {
            throw Error(std::string("a path has no command ") + command);
        }
    }
}

// A flat shape gets one colour and no outline. Otherwise the box that the path spans sets the
// extent of the shading.
void fillShape(cairo_t* cr, Colour colour, bool flat) {
    if (flat) return fill(cr, colour);
    Point first, last;
    cairo_path_extents(cr, &first.x, &first.y, &last.x, &last.y);
    fillDown(cr, {first.x, first.y, last.x - first.x, last.y - first.y}, colour.lighter(kSheen), colour);
    stroke(cr, colour.edge(), kOutlineWidth);
}

void paintShape(cairo_t* cr, const Stroke& what) {
    std::istringstream in(what.geometry);
    // Comes before the colour is parsed, because here the paint word is the emoji itself.
    if (what.shape == "emoji") return drawEmoji(cr, what.paint, readOval(in));

    const std::optional<Colour> colour = Colour::parse(what.paint);
    if (!colour) throw Error(what.paint + " is no colour");
    if (what.shape == "line") {
        // The first number of a line's geometry is its width, and the path follows.
        const double width = readNumber(in);
        readPath(cr, in);
        return stroke(cr, *colour, width);
    }
    if (what.shape == "oval") {
        ovalPath(cr, readOval(in));
    } else if (what.shape == "path") {
        readPath(cr, in);
    } else {
        throw Error("no shape is called " + what.shape);
    }
    fillShape(cr, *colour, what.flat);
}

void paintStroke(cairo_t* cr, const Stroke& what) {
    // Returns before colour and geometry are read, so mistakes in those show only in a frame to
    // which the stroke applies.
    if (!what.applies) return;
    const Saved saved(cr);
    cairo_translate(cr, what.shift, 0);
    paintShape(cr, what);
    if (!what.mirror) return;
    // The second pass is reflected about the shifted axis, so both halves move the same way: with
    // a shift of -2, a point at x=5 lands at 3 and at -7.
    cairo_scale(cr, -1, 1);
    paintShape(cr, what);
}

}  // namespace

// The first fitting frame wins, so one with more tags has to stand before a more general one: with
// frames {q} and {q, shut}, the tags q and shut give frame 1. std::includes needs sorted ranges,
// which the sets are.
std::optional<int> PartKind::frameFor(const Tags& tags) const {
    const auto frame =
        std::ranges::find_if(frames, [&](const Tags& asked) { return std::ranges::includes(tags, asked); });
    return frame == frames.end() ? std::nullopt : std::optional<int>(frame - frames.begin() + 1);
}

void paintFrame(cairo_t* cr, const Tags& frame, const std::vector<Texts>& strokes) {
    // Later strokes lie over earlier ones.
    for (const Texts& words : strokes) paintStroke(cr, Stroke(words, frame));
}

Bytes paintStrip(const PartKind& part, const std::vector<Texts>& strokes) {
    const Canvas canvas({part.size.w * part.frames.size(), part.size.h});
    // Puts the origin at the centre of the first frame, and each step below moves it on by one
    // width: three frames of width 20 have their centres at 10, 30 and 50. This relies on
    // paintStroke restoring the matrix after its shift and mirror.
    cairo_translate(canvas.cr(), part.size.w / 2, part.size.h / 2);
    for (const Tags& frame : part.frames) {
        paintFrame(canvas.cr(), frame, strokes);
        cairo_translate(canvas.cr(), part.size.w, 0);
    }
    return canvas.png();
}

}  // namespace bake::rig
