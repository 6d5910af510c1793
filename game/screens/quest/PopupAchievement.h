// The achievements popup.
#pragma once

#include "game/core/Engine.h"

class PopupAchievement : public Layer {
public:
    PopupAchievement();
};
