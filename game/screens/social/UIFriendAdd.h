// The window in which friends are found and added.
#pragma once

#include "game/core/Engine.h"

class UIFriendAdd : public Layer {
public:
    void ClearMessage(int kind);
    /// Whether the window waits for the network.
    void setm_netState(bool waiting);

    void resetDPList();
    void onBtnFind(bool isFound);
    void resetAddFriendCount();
    void setViewAddRewardPopup(int kind, int firstValue, int secondValue);
    void LinkSocialPlatformPopup(const std::string& nickname, const std::string& note, int level);
    void BackToGamePlay();
    void setControlEnable(bool enabled);
};
