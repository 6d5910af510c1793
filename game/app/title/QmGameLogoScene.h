// The company logo, shown for a moment at launch. A touch with one finger skips it.
#pragma once

#include "game/core/Engine.h"

class QmGameLogoScene : public Layer {
public:
    static Scene* scene();

    QmGameLogoScene();
    void ccTouchesBegan(const Touches& touches) override;

private:
    void leave();
};
