// The options screen: music, effects and notifications, and the way to the account and gift-code popups.
#pragma once

#include "game/ui/UIBase.h"

#include <array>

class GameSceneOptionNew : public UIBase {
public:
    GameSceneOptionNew();

    // The answer to whether KakaoTalk blocks the game's messages.
    void returnKakaoUserMessageChk(bool blocked);

    // Offered by no control of the screen's script: the screenshot panel and two legal pages.
    void onBtnScreenShot();
    void onBtnInof1();
    void onBtnInof2();
    // Asks whether to put every setting of the device back to its first value; the answer sends the activity first.
    void onBtnReset();
    void onPopupBtnYes();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;  // also tells the server which notifications to send

private:
    enum Option { Music, Effects, WorkDonePush, Unused1, Unused2, KakaoMessages, OptionCount };

    void addToggle(Option option);
    void setOption(Option option, bool on);
    void onBtnControl(Option option);
    void onBtnX();
    void onBtnAccount();
    void onBtnCoupon();
    void kakaoUserMessageChk();
    void returnKakaoUserMessageChkQm();

    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_account = nullptr;
    cUIButtonAction* m_coupon = nullptr;
    std::array<cUIButton*, OptionCount> m_toggles{};
    std::array<bool, OptionCount> m_on{};
    bool m_messagesBlocked = false;
    bool m_messagesTouched = false;
};
