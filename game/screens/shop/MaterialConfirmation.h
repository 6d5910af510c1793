// What the three confirmations of a material purchase share: two buttons, and the way back to the screen below.
#pragma once

#include "game/ui/UIBase.h"

class MaterialConfirmation : public UIBase {
public:
    virtual void onSelectYes() = 0;
    // Closes, and gives the screen below its controls back.
    void onSelectNo();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(m_state, {m_yes, m_no}); }
    void onEnter() override;

protected:
    // `state` is the popup state that the confirmation is shown in.
    explicit MaterialConfirmation(GAME_POPUP_STATE state);

    template <class Materials>
    static int gemTotal(const Materials& materials) {
        int total = 0;
        for (const auto* material : materials) total += material->gemPrice;
        return total;
    }

    // The records of a list that are not null.
    template <class Materials>
    static Materials known(Materials materials) {
        std::erase(materials, nullptr);
        return materials;
    }

    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;

private:
    GAME_POPUP_STATE m_state;
};
