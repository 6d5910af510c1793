// The unfinished popup for giving a clerk a gift. Its labels still hold the words that were to be replaced.
#pragma once

#include "game/ui/UIBase.h"

class popupGiveGift : public UIBase {
public:
    explicit popupGiveGift(int unused);

    bool load(const std::string& path = {}) override;
    void loopCheckTouched(float) override { pollButtons({m_yes}); }
    void onEnter() override;

    void onGiveYes();
    void timeTick(float) {}
    void SprietTime() {}

private:
    cUIButtonAction* m_yes = nullptr;
    cZamSprite* m_bubble = nullptr;
    Label* m_name = nullptr;
    Label* m_job = nullptr;
    Label* m_remaining = nullptr;
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
};
