// The friend list along the bottom of the screen.
#pragma once

#include "game/core/Engine.h"

class UIFriendList : public Layer {
public:
    UIFriendList();
    void BackToGamePlay();

    void resetDPList();
    void onAddedFriends(bool hasAny);
    void resetMyProfilePic(Texture* photo);
    void onBtnProfile_Callback(int whose);
};
