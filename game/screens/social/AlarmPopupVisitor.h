// The alarm on the main screen that friends have been visiting.
#pragma once

#include "game/core/Engine.h"

class AlarmPopupVisitor : public Layer {
public:
    AlarmPopupVisitor();
};
