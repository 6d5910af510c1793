/*
 * Loads pictures for the start-up screens and shifts a window so that it doesn't cut through the
 * game's name in the backdrop. The shift moves the whole window, so children that span the screen
 * are moved back by the same amount.
 */
#include "game/app/title/TitleLook.h"

#include "game/ui/StackedWindows.h"

namespace title {

Sprite* picture(const std::string& name, Point position) {
    auto* sprite = make<Sprite>();
    changePicture(sprite, name);
    sprite->setAnchorPoint(kAnchorBottomLeft);
    sprite->setPosition(position);
    return sprite;
}

void changePicture(Sprite* sprite, const std::string& name) { sprite->initWithFile("Intro/phone/" + name + ".png"); }

void moveClearOfTheName(Node& window) {
    const float scale = window.getScale();
    // The boxes are measured at full size, so a window caught in the middle of a scaling animation
    // gets the same result. The scale is put back before the move.
    window.setScale(1);
    const Rect front = stacked_windows::drawnBoxOf(window);
    std::vector<Node*> overTheScreen;
    for (const Ref<Node>& child : window.getChildren()) {
        const Rect box = child->worldBox();
        // A box that holds both the origin and the far corner covers the whole screen.
        if (box.contains({}) && box.contains({kWindowSize.width, kWindowSize.height})) overTheScreen.push_back(child);
    }
    window.setScale(scale);
    const stacked_windows::Part name[] = {{kGameName, true}, {kGameRibbon, true}};
    const Point move = stacked_windows::moveClearOf(front, kGameName, name);
    window.setPosition(window.getPosition() + move);
    for (Node* child : overTheScreen) child->setPosition(child->getPosition() - move);
}

}  // namespace title
