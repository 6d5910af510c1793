/*
 * Maps the style name of a layer to the function that paints it. The table is a compile-time
 * constant of names and function pointers, so a lookup needs no set-up before it; findStyle walks
 * the rows and hands back the painter. A new style needs a declaration in Styles.h and a row here,
 * without which its name finds nothing.
 */
#include "tools/bake/art/Styles.h"

namespace bake {
namespace {

constexpr std::pair<std::string_view, Painter> kStyles[] = {
    {"panel", paintPanel},       {"window", paintWindow},   {"ribbon", paintRibbon},   {"card", paintCard},
    {"well", paintWell},         {"pill", paintPill},       {"balloon", paintBalloon}, {"button", paintButton},
    {"round", paintRound},       {"close", paintClose},     {"arrow", paintArrow},     {"symbol", paintSymbol},
    {"tab", paintTab},           {"track", paintTrack},     {"gauge", paintGauge},     {"badge", paintBadge},
    {"icon", paintIcon},         {"text", paintText},       {"title", paintTitle},     {"digit", paintDigit},
    {"rect", paintRect},         {"oval", paintOval},       {"star", paintStar},       {"heart", paintHeart},
    {"poly", paintPoly},         {"line", paintLine},       {"fill", paintFill},       {"blank", paintBlank},
    {"dots", paintDots},         {"stripes", paintStripes}, {"glow", paintGlow},       {"rays", paintRays},
    {"sparkles", paintSparkles}, {"spinner", paintSpinner}, {"tile", paintTile},       {"box", paintBox},
    {"drum", paintDrum},         {"pane", paintPane},       {"prop", paintProp},       {"ball", paintBall},
    {"roof", paintRoof},         {"tree", paintTree},       {"house", paintHouse},     {"ground", paintGround},
    {"clearing", paintClearing}, {"board", paintBoard},
};

}  // namespace

Painter findStyle(std::string_view name) {
    // The match is exact and minds upper and lower case. The first row with the name wins, so a
    // second one would never be reached.
    for (const auto& [styleName, painter] : kStyles)
        if (styleName == name) return painter;
    return nullptr;
}

}  // namespace bake
