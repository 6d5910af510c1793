// The baby note.
#pragma once

#include "game/core/Engine.h"

class PopupBabynote : public Layer {
public:
    PopupBabynote();
    void switchBaby(int furnitureKey);
};
