// The pictures, text styles and drawing orders that the parts of the HUD share.
#pragma once

#include <initializer_list>
#include <string>

#include "game/ui/Widgets.h"

namespace hud {

inline std::string image(const std::string& name) { return "UI_Resources/Image_Main/" + name; }
inline constexpr const char* kQuestionImage = "UI_Resources/Image_Common/icon_question.png";

inline constexpr Point kAnchorBottomRight{1, 0};
inline constexpr TextStyle kCounterText{12, kWhite, kAnchorBottomRight};
inline constexpr TextStyle kTooltipText{10, {76, 67, 49}, kAnchorBottom};

inline constexpr int kButtonZ = 1;

/// Null nodes are skipped.
inline void setAllShown(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) setShown(node, visible);
}

/// A long number is shrunk, to stay clear of its icon.
inline void setCounter(Label* label, const std::string& text) {
    constexpr float kRoom = 60;
    if (!label) return;
    label->setString(text);
    label->setScale(1);
    shrinkToWidth(label, kRoom);
}

/// "current/maximum" of the map shown.
std::string decoPointText();

}  // namespace hud
