// The popup over a working clerk, with the time left.
#pragma once

#include "game/core/Engine.h"

class PopupTask : public Layer {
public:
    PopupTask(int secondsLeft, int taskId, int clerkKey);
    void onClose();
};
