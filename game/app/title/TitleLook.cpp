#include "game/app/title/TitleLook.h"

namespace title {

Sprite* picture(const std::string& name, Point position) {
    auto* sprite = make<Sprite>();
    changePicture(sprite, name);
    sprite->setAnchorPoint(kAnchorBottomLeft);
    sprite->setPosition(position);
    return sprite;
}

void changePicture(Sprite* sprite, const std::string& name) { sprite->initWithFile("Intro/phone/" + name + ".png"); }

}  // namespace title
