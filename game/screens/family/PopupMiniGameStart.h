// The lobby of the place's mini-game: the plays left today, the gauge of the next play, and the buttons that start.
#pragma once

#include "game/scene/MiniGameOffer.h"
#include "game/ui/UIBase.h"

class PopupMiniGameStart : public UIBasePopup {
public:
    /// The game is that of the place on show, whatever is passed.
    explicit PopupMiniGameStart(MiniGameKind);

    void onBtnClose();
    void onBtnRecycle_1();
    void onBtnRecycle_2();
    void onBtnBoxStack();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float dt) override;

private:
    bool canPlay() const { return canCollect() && m_offer.hasPlaysLeft(); }
    bool canCollect() const { return m_offer.stack() > 0; }
    void setGaugeValue();

    const Place m_place = shorthand::player().m_place;
    const bool m_atHome = m_place == Place::Home;
    const MiniGameOffer m_offer{m_place};
    Sprite* m_gauge = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_play = nullptr;
    cUIButton* m_collect = nullptr;
};
