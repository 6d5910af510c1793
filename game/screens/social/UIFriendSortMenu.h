// The menu under the friend list's sort button: the orders of the list, and the way into delete mode.
#pragma once

#include "game/net/friends/cFriendManager.h"
#include "game/ui/UIBase.h"

class UIFriendSortMenu : public UIBase {
public:
    UIFriendSortMenu();
    void onBtnClose();

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::FriendEdit, m_buttons); }

private:
    /// No order means delete mode.
    void onBtnSelect(std::optional<FriendSort> order);

    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::FriendEdit);
    std::vector<ZamSpriteTouch*> m_buttons;
};
