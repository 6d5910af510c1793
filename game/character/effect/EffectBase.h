// What drops, flying icons and floating values share: a life counted in ticks of the effect layer.
#pragma once

#include <span>

#include "game/character/effect/EffectKind.h"
#include "game/core/Engine.h"

class EffectBase : public Object {
public:
    static constexpr float kTick = 0.03f;

    // Asked once a tick; an effect that answers false is dropped, and takes its sprites with it.
    virtual bool isLive() = 0;

    static bool IsClick(Sprite* sprite, Point point);

    // Whether none of `windows` (in window points) covers any of what `sprites` draw. A window drawn over an effect
    // would cut it at its edge, and what showed beside the window would read as part of the window; sprites on no
    // layer draw nothing.
    static bool clearOf(std::span<const Ref<Sprite>> sprites, std::span<const Rect> windows);

protected:
    static constexpr int kZOrder = 1;  // of what an effect puts on the game layer

    bool age() { return (m_life -= kTick) > 0; }  // true while life is left

    float m_life = 0;
};
