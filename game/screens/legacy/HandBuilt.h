// For the screens that are put together in code rather than from a script, on the 480 x 320 screen of the time.
#pragma once

#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIButton.h"

#include <string>

namespace hand_built {

/// Where such a screen's lower-left corner goes, so that it stands in the middle of the window.
inline constexpr Point kOrigin = kWindowSize.center() - kOldScreenCentre;

/// A button centred on the position. It is named after its picture.
template <class Button = cUIButtonAction>
Button* addButton(Node* parent, const std::string& image, Point position, Callback callback = {},
                  const std::string& text = {}, const TextStyle& style = {}) {
    Button* button = Button::createButton(image, text, style.size, style.color);
    const std::string file = image.substr(image.rfind('/') + 1);
    button->setName(file.substr(0, file.find('.')));
    button->setAnchorPoint(kAnchorCenter);
    button->setPosition(position);
    button->setCallback(std::move(callback));
    if (parent) parent->addChild(button);
    return button;
}

/// The HUD's level, experience, gold and gems again, as a screen that may have changed them closes.
void refreshHudCounters();

/// Dims the whole window behind the other children of a screen whose corner stands at `origin`.
Node* addShade(Node* screen, Point origin = kOrigin);

/// Shows only the left, or only the lower, part of a gauge's picture. They do nothing with null.
void cutWidth(Sprite* gauge, float fraction);
void cutHeight(Sprite* gauge, float fraction);

/// One picture for each digit, "<prefix>7.png", from left to right. Answers where a further one would stand.
Point addDigits(Node* parent, const std::string& prefix, int number, Point first, float step);

}  // namespace hand_built
