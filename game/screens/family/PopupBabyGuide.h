// The help page of raising a baby, or of the recycling game.
#pragma once

#include "game/ui/UIBase.h"

class PopupBabyGuide : public UIBase {
public:
    enum class Mode { Baby = 0, Recycling = 1 };

    explicit PopupBabyGuide(Mode mode);
};
