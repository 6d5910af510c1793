// The tooltip on the rewards for having friends. Over the friend list it also lets the player claim them.
#pragma once

#include "game/ui/UIBase.h"

class UIFriendAddReward : public UIBase {
public:
    enum class Host { FriendList = 1, FriendAdd };

    static void open(Host host);
    explicit UIFriendAddReward(Host host);
    void onBtnClose();

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::FriendBonus, m_buttons); }

private:
    void addTiers(Node* panel);
    void addTierButton(Node* panel, int tier);
    void addCodeReward(Node* panel);
    void onBtnBonus(cUIButton* button);

    Host m_host;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::FriendBonus);
    std::vector<ZamSpriteTouch*> m_buttons;
};
