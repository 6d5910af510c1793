#include "game/ui/Widgets.h"

#include "game/core/ZamUtility.h"

Label* makeLabel(const std::string& text, const TextStyle& style, Point position) {
    Label* label = style.box == Size() ? make<Label>(text, kGameFont, style.size)
                                       : make<Label>(text, style.box, style.align, kGameFont, style.size);
    label->setColor(style.color);
    label->setAnchorPoint(style.anchor);
    label->setPosition(position);
    return label;
}

Label* addLabel(Node* parent, const std::string& text, const TextStyle& style, Point position, int z) {
    if (!parent) return nullptr;
    Label* label = makeLabel(text, style, position);
    parent->addChild(label, z);
    return label;
}

cZamSprite* addImage(Node* parent, const std::string& file, Point position, Point anchor, int z) {
    if (!parent) return nullptr;
    cZamSprite* image = ZamUtility::makeZamSprite(file, {}, position, anchor);
    parent->addChild(image, z);
    return image;
}

DownloadedIcon* addFurnitureIcon(Node* parent, int imageNumber, Point position, DownloadedIcon::Dress dress) {
    if (!parent) return nullptr;
    auto* icon = make<DownloadedIcon>("/Icon_Resources/Icon_Furniture", format("FurnitureIcon%d.png", imageNumber),
                                      position, std::move(dress));
    parent->addChild(icon);
    return icon;
}

DownloadedIcon* addFurnitureIcon(Node* parent, int imageNumber, Point position, float scale) {
    return addFurnitureIcon(parent, imageNumber, position, [scale](Sprite& icon) { icon.setScale(scale); });
}

Sprite* makeLoopingStrip(const std::string& file, int frameCount, float secondsPerFrame) {
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture(file), frameCount);
    if (frames.empty()) return nullptr;
    auto* sprite = make<Sprite>(frames.front().get());
    sprite->runAction(act::forever(act::animate(frames, secondsPerFrame)));
    return sprite;
}

void setShown(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void fadeInFromClear(Node* node, float seconds) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(act::fadeIn(seconds));
}

void shrinkToWidth(Node* node, float width) {
    if (node && node->getContentSize().width > width) node->setScale(width / node->getContentSize().width);
}
