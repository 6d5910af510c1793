/*
 * Implements the helpers shared by screens laid out in code: HUD refresh, backdrop, partly shown
 * gauges and numbers made of pictures.
 */
#include "game/screens/legacy/HandBuilt.h"

#include "game/scene/GameSceneUI.h"

#include <algorithm>

namespace hand_built {
namespace {

constexpr Color kShade{0, 0, 0, 128};

}  // namespace

void refreshHudCounters() {
    GameSceneUI* hud = gameHud();
    if (!hud) return;
    hud->LabelTTFWithLevel();
    hud->LabelTTFWithExp();
    hud->LabelTTFWithGold();
    hud->LabelTTFWithCash();
}

Node* addShade(Node* screen, Point origin) {
    auto* shade = make<ColorLayer>(kShade);
    // Undoes the screen's own offset, so the shade starts at the window's corner.
    shade->setPosition(-origin);
    screen->addChild(shade, -1);
    return shade;
}

void cutWidth(Sprite* gauge, float fraction) {
    if (!gauge) return;
    // Measured on the texture, not on the sprite, so repeated cuts do not add up.
    const Size whole = gauge->getTexture()->getContentSize();
    gauge->setTextureRect({0, 0, static_cast<int>(whole.width * std::clamp(fraction, 0.0f, 1.0f)), whole.height});
}

void cutHeight(Sprite* gauge, float fraction) {
    if (!gauge) return;
    const Size whole = gauge->getTexture()->getContentSize();
    const float height = whole.height * std::clamp(fraction, 0.0f, 1.0f);
    // The rectangle's y runs down from the top: a quarter of a picture 40 high starts at 30 and is
    // 10 high.
    gauge->setTextureRect({0, whole.height - height, whole.width, height});
}

// The number 305 from x 100 with step 12 puts its digits at 100, 112 and 124, and returns x 136.
Point addDigits(Node* parent, const std::string& prefix, int number, Point first, float step) {
    for (const char digit : IntToStr(number)) {
        addImage(parent, prefix + digit, first);
        first.x += step;
    }
    return first;
}

}  // namespace hand_built
