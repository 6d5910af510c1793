// The help panel, whose page depends on the screen it is opened over, and the "?" button that opens it.
#pragma once

#include <string>
#include <vector>

#include "game/core/PopupState.h"
#include "game/ui/UIBase.h"

class UIAuxHelp : public UIBase {
public:
    UIAuxHelp();

    void createControl(UIResource* resource) override;
    void onBtnYes();
    void loopCheckTouched(float) override;

private:
    GAME_POPUP_STATE m_openedOver;
    std::vector<std::string> m_pages;
    ZamSpriteTouch* m_confirm = nullptr;
};

class UIAuxHelpBtn : public UIBase {
public:
    /// The button stands to the right of the screen's title; during the tutorial there is none.
    explicit UIAuxHelpBtn(const Sprite* title);

    void initButton(const Sprite* title);
    void onBtnHelp();
    void loopCheckTouched(float) override;

private:
    ZamSpriteTouch* m_button = nullptr;
};
