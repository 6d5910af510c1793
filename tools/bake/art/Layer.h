// One layer of a picture as its manifest line gives it, and the brush with which a style paints it.
#pragma once

#include "tools/bake/Syntax.h"
#include "tools/bake/art/Canvas.h"

#include <functional>
#include <set>

namespace bake {

struct Layer {
    // Sorts the words by their looks. `frame` picks from each "[a,b,c]". A word for which `isDrawing` holds names a
    // drawing of the manifests' own, handed on to a style of their own as one of its values.
    Layer(const Words& words, int frame, const std::function<bool(const std::string&)>& isDrawing = {});

    Colour colour(size_t index, Colour fallback) const { return index < colours.size() ? colours[index] : fallback; }
    bool has(const std::string& flag) const { return flags.contains(flag); }
    double option(const std::string& key, double fallback) const;
    std::optional<Colour> colourOption(const std::string& key) const;
    std::string text() const;  // the text, or else the first number as it was written
    Box boxIn(Size picture) const;

    std::vector<Colour> colours;
    std::vector<double> numbers;
    std::vector<std::string> values;  // colours, numbers, flags and texts in their order: what "&1" stands for
    std::string caption, firstNumber, size, centre;
    std::set<std::string> flags;
    std::map<std::string, std::string> options;
    // Paints a drawing of the manifests' own, fitted to a box, where a pane's face or a shop's sign would letter the
    // layer's text or emoji. Empty when the layer names none.
    std::function<void(cairo_t*, Box)> drawing;
};

struct Brush {
    cairo_t* cr;  // its origin is the layer's top left corner
    Box box;      // the layer, at that origin
    const Layer& layer;
    double phase;  // how far through its strip this frame is, from 0 to just under 1
};

// The word as frame `frame` of a strip has it: "a[x,y]" is "ax" in the first frame and "ay" in the second.
std::string forFrame(const std::string& word, int frame);

// A word such as `shadow` or `fit` that a layer takes as a flag.
bool isFlag(std::string_view word);

// "WxH" and "X,Y" (y up): points, percentages of `whole`, or negative to count from its far edge.
std::optional<Size> parseSize(std::string_view text, Size whole);
std::optional<Point> parsePoint(std::string_view text, Size whole);

}  // namespace bake
