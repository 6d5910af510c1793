// The HUD of a visit to a friend's place.
#pragma once

#include "game/core/Engine.h"

class UIFriendShop : public Layer {
public:
    UIFriendShop();
    /// Three empty texts blank the display.
    void updateAutoTrashInfo(const std::string& days, const std::string& hours, const std::string& minutes);
    void updateAlbaState();
    void dropVisitReward(int hearts);

    void setCareCount();
    void addFavoriteFriend();
    void delFriendServerReturn();
    void onBtnGuestBookCallBack();
    void onBtnProfile_Callback(int whose);
    bool m_profileRequested = false;
};
