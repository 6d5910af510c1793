// The alarm on the main screen that friends have been visiting. It goes by itself after a while.
#pragma once

#include "game/ui/UIBase.h"

class AlarmPopupVisitor : public UIBase {
public:
    AlarmPopupVisitor();
    void onClose();

    void setVisible(bool visible) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_action}); }

private:
    void onBtnAction();

    cUIButton* m_action = nullptr;
};
