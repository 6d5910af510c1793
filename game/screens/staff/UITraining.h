// The screen of the part-time jobs that are exchanged with friends.
#pragma once

#include "game/core/Engine.h"

class UITraining : public Layer {
public:
    UITraining(int mode, int userNumber);
    void setDPList();
    void setDPStartedByIndex();
    void setLabelGold();
    void setLabelCash();
};
