#include "tools/bake/art/Layer.h"

#include <algorithm>

namespace bake {
namespace {

constexpr std::string_view kFlags[] = {"pressed", "disabled", "flip",  "shadow", "spin",  "bob",  "sway", "pulse",
                                       "blink",   "grow",     "fade",  "left",   "right", "up",   "down", "plus",
                                       "minus",   "check",    "cross", "fit",    "cut",   "plain"};

std::optional<double> parseLength(std::string_view text, double whole) {
    const bool percent = text.ends_with('%');
    const auto number = numberOf(percent ? text.substr(0, text.size() - 1) : text);
    if (!number) return std::nullopt;
    const double length = percent ? whole * *number / 100 : *number;
    return text.starts_with('-') ? whole + length : length;
}

template <class Pair>
std::optional<Pair> parsePair(std::string_view text, char separator, Size whole) {
    const auto halves = split(text, separator);
    if (halves.size() != 2) return std::nullopt;
    const auto first = parseLength(halves[0], whole.w), second = parseLength(halves[1], whole.h);
    return first && second ? std::optional(Pair{*first, *second}) : std::nullopt;
}

}  // namespace

std::string forFrame(const std::string& word, int frame) {
    const size_t open = word.find('['), close = word.find(']');
    if (open == word.npos || close == word.npos || close < open) return word;
    const auto choices = split(word.substr(open + 1, close - open - 1), ',');
    return word.substr(0, open) + choices[frame % choices.size()] + forFrame(word.substr(close + 1), frame);
}

bool isFlag(std::string_view word) { return std::ranges::count(kFlags, word) > 0; }

std::optional<Size> parseSize(std::string_view text, Size whole) { return parsePair<Size>(text, 'x', whole); }
std::optional<Point> parsePoint(std::string_view text, Size whole) { return parsePair<Point>(text, ',', whole); }

Layer::Layer(const Words& words, int frame, const std::function<bool(const std::string&)>& isDrawing) {
    for (const Word& word : words) {
        const std::string text = word.quoted ? word.text : forFrame(word.text, frame);
        const size_t equals = text.find('=');
        if (word.quoted) {
            caption = text;
            values.push_back('"' + text + '"');
        } else if (text.starts_with('@')) {
            centre = text.substr(1);
        } else if (parseSize(text, {})) {
            size = text;
        } else if (equals != text.npos) {
            options[text.substr(0, equals)] = text.substr(equals + 1);
        } else if (!text.empty()) {
            values.push_back(text);
            if (const auto colour = Colour::parse(text)) {
                colours.push_back(*colour);
            } else if (const auto number = numberOf(text)) {
                if (numbers.empty()) firstNumber = text;
                numbers.push_back(*number);
            } else if (isFlag(text)) {
                flags.insert(text);
            } else if (isDrawing && isDrawing(text)) {
                // kept among the values alone: it is neither the layer's text nor a misspelt colour
            } else if (text.size() > 2 && std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; })) {
                throw Error(text + " is no colour and no flag; quote it if it is a text");
            } else {
                caption = text;
            }
        }
    }
}

double Layer::option(const std::string& key, double fallback) const {
    if (!options.contains(key)) return fallback;
    if (const auto number = numberOf(options.at(key))) return *number;
    throw Error(key + "= takes a number");
}

std::optional<Colour> Layer::colourOption(const std::string& key) const {
    if (!options.contains(key)) return std::nullopt;
    if (const auto colour = Colour::parse(options.at(key))) return colour;
    throw Error(key + "= takes a colour");
}

std::string Layer::text() const { return caption.empty() ? firstNumber : caption; }

Box Layer::boxIn(Size picture) const {
    const auto middle = parsePoint(centre.empty() ? "50%,50%" : centre, picture);
    if (!middle) throw Error("@" + centre + " is not @X,Y");
    return Box::around({middle->x, picture.h - middle->y}, parseSize(size, picture).value_or(picture));
}

}  // namespace bake
