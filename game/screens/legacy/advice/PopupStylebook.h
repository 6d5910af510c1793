// A small box on the selected clerk's service licence, and how many services are left on it.
#pragma once

#include "game/ui/UIBase.h"

class PopupStylebook : public UIBase {
public:
    /// The position is among the placed clerks.
    explicit PopupStylebook(int clerkPosition);

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_close}); }

private:
    void setLicenseInfo();
    void addLine(const std::string& text, float designY, Color color);
    void onClose() { closeTo(m_stateBelow); }

    int m_clerkPosition;
    GAME_POPUP_STATE m_stateBelow;
    cUIButtonAction* m_close = nullptr;
};
