// A letter from a child who has left home. Closing it fetches the reward that comes with it.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

struct babyPeriodicReward;

class PopupBabyLetter : public UIBasePopup {
public:
    PopupBabyLetter();

    void initData(const std::string& childName, int babyType, int babyNumber);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::BabyNote, {m_close}); }

private:
    void showReward(const babyPeriodicReward& reward);
    void onBtnClose();

    int m_babyType = -1;
    int m_babyNumber = -1;
    Sprite* m_paper = nullptr;
    cUIButton* m_close = nullptr;
};
