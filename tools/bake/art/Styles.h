// The styles that a layer can name. Each paints one Brush; docs/content.md says what they draw.
#pragma once

#include "tools/bake/art/Layer.h"

namespace bake {

using Painter = void (*)(const Brush&);
using Paint = void(const Brush&);

Painter findStyle(std::string_view name);  // null when there is none

// PanelStyles.cpp
Paint paintPanel, paintWindow, paintRibbon, paintCard, paintWell, paintBoard, paintPill, paintBalloon;
// ControlStyles.cpp
Paint paintButton, paintRound, paintClose, paintArrow, paintSymbol, paintTab, paintTrack, paintGauge, paintBadge;
// ShapeStyles.cpp
Paint paintIcon, paintText, paintTitle, paintDigit, paintRect, paintOval, paintStar, paintHeart, paintPoly, paintLine,
    paintFill, paintBlank;
// EffectStyles.cpp
Paint paintDots, paintStripes, paintGlow, paintRays, paintSparkles, paintSpinner;
// Isometric.cpp
Paint paintTile, paintBox, paintDrum;
// SceneStyles.cpp
Paint paintPane, paintProp, paintBall, paintRoof, paintTree, paintHouse, paintGround, paintClearing;

}  // namespace bake
