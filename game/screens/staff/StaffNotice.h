// What the popups over the licence and training screens share: their buttons, the burst behind them, and the way back.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

/// Sets a line of a notice apart from the brown ones.
inline constexpr Color kNoticeAccent{140, 39, 63};

class StaffNotice : public UIBase {
public:
    virtual void onSelectYes() = 0;

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(m_state, {m_yes, m_no}); }

protected:
    static constexpr TextStyle kButtonText{11, color::kDarkBrown};

    /// `state` is the popup state that the notice is shown in.
    explicit StaffNotice(GAME_POPUP_STATE state);

    /// After the script is loaded.
    void addBurst();
    void addHeadline(const std::string& text);
    /// Returns to the screen below and gives it its controls back.
    void close();

    const GAME_POPUP_STATE m_stateBelow;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;

private:
    GAME_POPUP_STATE m_state;
};
