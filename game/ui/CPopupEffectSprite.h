// The burst that turns behind a reward popup.
#pragma once

#include "game/core/cZamSprite.h"

class CPopupEffectSprite : public Node {
public:
    /// Starts the burst in the centre of the window.
    void CreateBgSprite();
    void removeEffect();

    /// The burst shines round the window it belongs to, a little past the edges of its body (the largest picture
    /// beside it that does not cover the screen), fading as it goes, and not across the screen that lies dimmed
    /// behind: a burst reaching that far would light up what the shade has put out of play. Without a body it draws
    /// nothing.
    void visit() override;

    /// How far past the body's edges the burst is seen, in points.
    static constexpr float kReach = 16;
    /// The box in window points in which a burst beside these siblings is seen; empty without a body.
    static Rect haloOf(const Node& window, const Node* burst);

private:
    cZamSprite* m_effect = nullptr;
};
