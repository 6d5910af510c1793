// Tells when the beauty products just ordered will arrive.
#pragma once

#include "game/ui/UIBase.h"

class PopupBeautyProductsNotice : public UIBase {
public:
    explicit PopupBeautyProductsNotice(int seconds);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_ok}); }

private:
    void onSelectOk();

    int m_minutes;
    Sprite* m_background = nullptr;
    cUIButton* m_ok = nullptr;
};
