// The two popups of caring for a friend's furniture: the question, and the gauge that fills meanwhile.
#pragma once

#include "game/ui/UIBase.h"

struct FurnitureData;

class CareSelectPopup : public UIBase {
public:
    /// Does nothing for a piece that the catalogue lacks.
    static void open(int objectNum);
    explicit CareSelectPopup(const FurnitureData& piece);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::SystemMessage, {m_close, m_care}); }

private:
    void onBtnCare();

    cUIButton* m_close = nullptr;
    cUIButton* m_care = nullptr;
};

/// Keeps every touch from the game while it shows.
class QmCarePopup : public UIBase {
public:
    explicit QmCarePopup(const std::string& message);
    /// From 0 to 1.
    void setGaugeShare(float share);
    void createControl(UIResource* resource) override;

private:
    cZamSprite* m_gauge = nullptr;
    Size m_fullGauge;
};
