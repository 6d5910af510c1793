// The popup over a working clerk, with the time left.
#pragma once

#include "game/core/Engine.h"

struct WorkData;

class PopupTask : public Layer {
public:
    PopupTask(int secondsLeft, int taskId, int clerkKey);
    void onClose();
    // Takes the time left from the server, when this is the work shown.
    void syncWith(const WorkData& work);
};
