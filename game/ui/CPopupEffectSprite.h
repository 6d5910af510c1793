// The burst that turns behind a reward popup.
#pragma once

#include "game/core/cZamSprite.h"

class CPopupEffectSprite : public Node {
public:
    /// Starts the burst in the centre of the window.
    void CreateBgSprite();
    void removeEffect();

private:
    cZamSprite* m_effect = nullptr;
};
