// The full-screen notice that the service is closed. Both of its buttons end the app.
#pragma once

#include "game/ui/UIBase.h"

class QmPopupServerErr : public UIBase {
public:
    QmPopupServerErr();

    void createControl(UIResource* resource) override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void createEtcControl();

    cUIButtonAction* m_details = nullptr;
    cUIButtonAction* m_close = nullptr;
};
