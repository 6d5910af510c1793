// Shows what an opened mystery box gave.
#pragma once

#include <string>

#include "game/screens/shop/MysteryPrize.h"
#include "game/ui/UIBase.h"

class PopupGainMysteryBox : public UIBase {
public:
    // `icon` is a picture's path, a furniture icon's file name or a clerk's id, by the kind.
    PopupGainMysteryBox(const std::string& text, std::string icon, MysteryPrize kind);

    // For a piece of furniture: brings its picture.
    void setFurNum(int number);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::MysteryBoxReward, {m_ok}); }
    void BackToGamePlay() override;

private:
    void addBackdrop();
    void initMent(const std::string& text);
    void onBtnOK();

    std::string m_icon;
    MysteryPrize m_kind;
    cUIButton* m_ok = nullptr;
};
