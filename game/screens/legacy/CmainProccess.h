// The controller of the coordination mini-game.
#pragma once

#include "game/core/Engine.h"

class CmainProccess {
public:
    static void UpdateDPGameExp();
};
