// The popup in which the player picks the wording of a messenger message and sends it.
#pragma once

#include "game/net/friends/tFriendInfo.h"
#include "game/ui/UIBase.h"

class PopupKakaoMsg : public UIBase {
public:
    // The value is cast straight to KakaoMessageType when the message is sent, so the numbers must
    // keep matching that enum.
    enum class Kind { Invitation = 1, ItemRequest, CatHelp, Other };

    PopupKakaoMsg(Kind kind, tFriendInfo receiver);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::MessengerMessage, m_buttons); }

private:
    void turnTemplate(int step);
    void onSelectLeft() { turnTemplate(-1); }
    void onSelectRight() { turnTemplate(1); }
    void onBtnKakao();

    Kind m_kind;
    // Held by value, so the popup does not depend on the caller's record.
    tFriendInfo m_receiver;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::MessengerMessage);
    // Filled before the layout loads and not empty from then on; m_index stays within it.
    std::vector<std::string> m_messages;
    int m_index = 0;
    Label* m_label = nullptr;
    std::vector<ZamSpriteTouch*> m_buttons;
};
