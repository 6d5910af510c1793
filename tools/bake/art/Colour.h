// The game's one palette, and the shades made from it.
#pragma once

#include <optional>
#include <string_view>

namespace bake {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Colour hex(unsigned rgb) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
    // A palette name or "#rrggbb[aa]", then any of "+" (lighter), "-" (darker) and "/percent" (opacity).
    static std::optional<Colour> parse(std::string_view text);

    Colour mixed(Colour other, double share) const;
    Colour lighter(double share) const;
    Colour darker(double share) const;  // towards a warm brown, so that shadows never turn muddy
    Colour edge() const;                // the outline that goes with this fill
    Colour letteringEdge() const;       // the outline that keeps white lettering readable on this fill
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

namespace palette {
constexpr Colour white = Colour::hex(0xffffff), cream = Colour::hex(0xfff6e5), sand = Colour::hex(0xf5dfb8),
                 tan = Colour::hex(0xcfa57c), wood = Colour::hex(0xb9855a), cocoa = Colour::hex(0x8a5a40),
                 ink = Colour::hex(0x541a00), black = Colour::hex(0x2b2024), grey = Colour::hex(0xa39c9b),
                 silver = Colour::hex(0xdcdde3), pink = Colour::hex(0xf67ba3), rose = Colour::hex(0xffc4d4),
                 red = Colour::hex(0xec5760), coral = Colour::hex(0xff8f78), peach = Colour::hex(0xffd0ad),
                 orange = Colour::hex(0xffa13d), gold = Colour::hex(0xffc531), yellow = Colour::hex(0xffe680),
                 lime = Colour::hex(0xbde274), green = Colour::hex(0x6cc462), mint = Colour::hex(0xb5e8cd),
                 teal = Colour::hex(0x45bfb3), sky = Colour::hex(0x74c4f0), blue = Colour::hex(0x5890e6),
                 navy = Colour::hex(0x46528c), lilac = Colour::hex(0xcdb0f0), purple = Colour::hex(0x9d72d8),
                 // Boards that carry white lettering: a berry and a periwinkle, deep enough for it to read, bright
                 // and clear enough to belong with the pastels. Greyed, they turned heavy and dusky.
    plum = Colour::hex(0xd06a92), dusk = Colour::hex(0x8a82d6), clear = {1, 1, 1, 0};
}  // namespace palette

}  // namespace bake
