// The card with a cat's name and bonding level, whose button opens the bonding panel.
#pragma once

#include "game/screens/family/cats/BondGauge.h"

class UIInteractionTrigger : public UIBase {
public:
    explicit UIInteractionTrigger(int catId);

    void setInteractionLevel(int level);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtn();

    int m_catId;
    std::optional<int> m_level;
    BondGauge m_gauge;
    cUIButton* m_trigger = nullptr;
    cUIButton* m_disabledTrigger = nullptr;
};
