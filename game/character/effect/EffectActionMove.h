// A collected reward that flies to its counter, and is booked when it arrives.
#pragma once

#include "game/character/effect/EffectBase.h"

class EffectActionMove : public EffectBase {
public:
    ~EffectActionMove() override;

    void initEffect(Node* gameLayer, const EffectReward& reward, Point point);
    void startActionMove();
    void finishAction();
    int unbooked(EffectKind kind) const { return m_flying && m_reward.kind == kind ? m_reward.amount : 0; }
    bool isLive() override { return age() || m_flying; }
    // Shows the icon only while no window covers any of it.
    void showClearOf(std::span<const Rect> windows) { m_sprite->setVisible(clearOf({&m_sprite, 1}, windows)); }

private:
    EffectReward m_reward;
    Ref<Sprite> m_sprite;
    bool m_flying = false;
};
