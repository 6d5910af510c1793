// A reward that hops onto the map and waits there for a tap, or for its life to run out.
#pragma once

#include "game/character/effect/EffectBase.h"

class EffectAction : public EffectBase {
public:
    ~EffectAction() override;

    void initEffect(const EffectReward& reward, Point mapPoint);
    void startActionDrop();
    void finishAction() { m_dropping = false; }
    bool isLive() override;
    EffectKind kind() const { return m_reward.kind; }
    int unbooked(EffectKind kind) const { return m_active && m_reward.kind == kind ? m_reward.amount : 0; }
    bool isActive() const { return m_active; }
    const Sprite* sprite() const { return m_sprite.get(); }
    bool touchEndedWithLocation(Point point);
    void setElseQuiz() { removeAction(); }
    void setIsVisibleDropIcon(bool visible);
    // Shows the drop, unless it is kept unseen, only while no window covers any of it.
    void showClearOf(std::span<const Rect> windows);

private:
    void removeAction();  // collects it

    EffectReward m_reward;
    Ref<Sprite> m_sprite;
    bool m_active = false;
    bool m_dropping = false;
    bool m_shown = true;  // false while the drop is kept unseen
};
