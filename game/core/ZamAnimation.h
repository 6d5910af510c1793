// A frame animation cut from a sprite sheet. Its sprite stays in the parent for as long as this object lives.
#pragma once

#include "game/core/Callback.h"

#include <string>

class ZamAnimation : public Object {
public:
    ~ZamAnimation() override;

    /// A sheet of several rows, read like a page; and a single row, which is drawn above its parent's other parts.
    void initAnimation(Node* parent, const std::string& file, Point position, int columns, int rows, float delay);
    void initAnimation(Node* parent, const std::string& file, Point position, int count, float delay);

    /// Below 1: for ever.
    void startAnimation(int times);
    /// Runs for ever, so `finished` is only kept.
    void startAnimation(int times, Callback finished);
    void finishAnimation() {}
    void stopAnimation() { m_sprite->stopAllActions(); }

    Sprite* getSprite() const { return m_sprite; }
    void setVisible(bool visible) { m_sprite->setVisible(visible); }
    void setPosition(Point position) { m_sprite->setPosition(position); }
    void setAnchorPoint(Point anchor) { m_sprite->setAnchorPoint(anchor); }
    void reOrderChild(int z);

private:
    Ref<Sprite> m_sprite = makeRef<Sprite>();
    Action m_animate;
    Callback m_finished;
};
