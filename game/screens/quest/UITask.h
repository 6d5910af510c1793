// The panel on which a clerk is given a task.
#pragma once

#include "game/core/Engine.h"

class UITask : public Layer {
public:
    UITask(int clerkKey, int task, bool babyCare);
};
