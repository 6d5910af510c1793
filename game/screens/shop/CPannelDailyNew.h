// The daily reward panel.
#pragma once

#include "game/core/Engine.h"

class CPannelDailyNew : public Layer {
public:
    CPannelDailyNew();
};
