// The bubble that explains decoration points and the task bonus they give. It hides itself after a while.
#pragma once

#include "game/ui/UIBase.h"

class UIAuxDecoPointBalloon : public UIBase {
public:
    /// The main screen's variant, or that of decoration mode.
    explicit UIAuxDecoPointBalloon(bool mainScreen = true);

    void createControl(UIResource* resource) override;
    /// Without `force` the bubble toggles; with it, it follows `show`.
    void reset(bool force, bool show);
    void scheduleVisibleFalse();
    void unscheduleVisibleFalse();
    void setVisibleFalse(float = 0);

private:
    void writeTexts(Node* bubble);

    bool m_mainScreen;
    Label* m_points = nullptr;
    Label* m_gaugePoints = nullptr;
    Label* m_bonus = nullptr;
    Label* m_maxMark = nullptr;
};
