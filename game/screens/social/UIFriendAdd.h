// The window in which friends are found and added.
#pragma once

#include "game/core/Engine.h"

class UIFriendAdd : public Layer {
public:
    void ClearMessage(int kind);
    /// Whether the window waits for the network.
    void setm_netState(bool waiting);
};
