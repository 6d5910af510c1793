/*
 * Cuts a sheet into frames, builds an action from them and runs it on a sprite added to the
 * parent. initAnimation() has to come first: until then startAnimation() has no action to run.
 */
#include "game/core/ZamAnimation.h"

#include "game/core/ZamUtility.h"

ZamAnimation::~ZamAnimation() {
    stopAnimation();
    m_sprite->removeFromParent();
}

void ZamAnimation::initAnimation(Node* parent, const std::string& file, Point position, int columns, int rows,
                                 float delay) {
    Texture* sheet = ZamUtility::initTexture(file);
    const auto frames = SpriteFrame::grid(sheet, columns, rows);
    // Leaves m_animate unset and the sprite without a parent.
    if (frames.empty()) return;
    textureCache().remove(sheet);

    m_animate = act::animate(frames, delay);
    m_sprite->setDisplayFrame(frames.front());
    m_sprite->setPosition(position);
    parent->addChild(m_sprite, 0);
}

void ZamAnimation::initAnimation(Node* parent, const std::string& file, Point position, int count, float delay) {
    initAnimation(parent, file, position, count, 1, delay);
    // Has to follow the call above, which gives the sprite the parent that reOrderChild() needs.
    reOrderChild(zorder::kAnimation);
}

void ZamAnimation::startAnimation(int times) {
    if (m_animate) m_sprite->runAction(times < 1 ? act::forever(m_animate) : act::repeat(m_animate, times));
}

void ZamAnimation::startAnimation(int, Callback finished) {
    m_finished = std::move(finished);
    startAnimation(0);
}

void ZamAnimation::reOrderChild(int z) {
    if (Node* parent = m_sprite->getParent()) parent->reorderChild(m_sprite, z);
}
