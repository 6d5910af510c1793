/*
 * Reads colours written as text and mixes new shades from them. Colour::parse peels off the
 * opacity first, then one sign at a time from the end, calling itself on what is left until a hex
 * number or a palette name remains. The shades all go through mixed, towards white or towards one
 * brown.
 */
#include "tools/bake/art/Colour.h"

#include "tools/bake/Syntax.h"

#include <charconv>
#include <cmath>

namespace bake {
namespace {

using namespace palette;

// Searched from the front for an exact match, capitals included; a palette colour that is not
// listed here cannot be written by name.
constexpr std::pair<std::string_view, Colour> kNames[] = {
    {"white", white}, {"cream", cream}, {"sand", sand},     {"tan", tan},       {"wood", wood}, {"cocoa", cocoa},
    {"ink", ink},     {"black", black}, {"grey", grey},     {"silver", silver}, {"pink", pink}, {"rose", rose},
    {"red", red},     {"coral", coral}, {"peach", peach},   {"orange", orange}, {"gold", gold}, {"yellow", yellow},
    {"lime", lime},   {"green", green}, {"mint", mint},     {"teal", teal},     {"sky", sky},   {"blue", blue},
    {"navy", navy},   {"lilac", lilac}, {"purple", purple}, {"plum", plum},     {"dusk", dusk}, {"clear", clear},
};
constexpr Colour kShade = Colour::hex(0x4a1c1c);
constexpr double kLighterStep = 0.3;
constexpr double kDarkerStep = 0.15;
constexpr double kEdgeShare = 0.5;
// A pastel's plain edge is itself pale: white titles on it need one nearer the shade.
constexpr double kLetteringEdgeShare = 0.78;

// The digits must be used up to the last one, which turns away stray letters, and there must be
// six or eight. With eight, the low byte is the opacity: 80 gives 128 / 255, about 0.5.
std::optional<Colour> parseHex(std::string_view digits) {
    constexpr size_t kOpaque = 6, kWithAlpha = 8;
    unsigned value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
    if (digits.size() == kWithAlpha) return Colour::hex(value >> 8).withAlpha((value & 0xff) / 255.0);
    return digits.size() == kOpaque ? std::optional(Colour::hex(value)) : std::nullopt;
}

}  // namespace

std::optional<Colour> Colour::parse(std::string_view text) {
    // The opacity is split off before the signs are looked at, so "pink+/50" is lighter pink at
    // 0.5. It replaces the alpha that the colour had.
    if (const size_t slash = text.find('/'); slash != text.npos) {
        const auto colour = parse(text.substr(0, slash));
        const auto percent = numberOf(text.substr(slash + 1));
        return colour && percent ? std::optional(colour->withAlpha(*percent / 100)) : std::nullopt;
    }
    // Each call removes one sign, so "pink--" is darkened twice.
    if (text.ends_with('+') || text.ends_with('-')) {
        const auto colour = parse(text.substr(0, text.size() - 1));
        if (!colour) return std::nullopt;
        return text.ends_with('+') ? colour->lighter(kLighterStep) : colour->darker(kDarkerStep);
    }
    if (text.starts_with('#')) return parseHex(text.substr(1));
    for (const auto& [name, colour] : kNames)
        if (name == text) return colour;
    return std::nullopt;
}

// A share of 0 gives this colour and 1 the other. Alpha stays this colour's own, so shading a
// translucent colour leaves it as translucent.
Colour Colour::mixed(Colour other, double share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share), a};
}

Colour Colour::lighter(double share) const { return mixed(white, share); }
Colour Colour::darker(double share) const { return mixed(kShade, share); }
Colour Colour::edge() const { return darker(kEdgeShare); }
Colour Colour::letteringEdge() const { return darker(kLetteringEdgeShare); }

}  // namespace bake
