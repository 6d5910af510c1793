// The catch of an event cat: it is shown large while a gauge fills, and then it is caught or gone.
#pragma once

#include "game/ui/UIBase.h"

class PopupCatFight : public UIBasePopup {
public:
    explicit PopupCatFight(bool withBait);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;

private:
    bool m_withBait;
};
