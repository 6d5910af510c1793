// The icon of one quest in the column at the left edge of the screen. The quest book places and removes it.
#pragma once

#include "game/ui/UIBase.h"

class UIMenuQuest : public UIBase {
public:
    explicit UIMenuQuest(int slot);

    // Builds the button, which takes the first free position of the column.
    void createEtc();
    // Puts the button at a position of the column; off the current page it is parked beside the screen and hidden.
    void SetPosArrage(int position);
    // Only moves it, as if the first page were current.
    void SetShiftArrage(int position) { placeAt(position, 0); }
    void setVisibleQuestBtn(bool visible) { setShown(m_button, visible); }
    void onBtnQuest();

    void BackToGamePlay() override;
    void loopCheckTouched(float) override;

private:
    void placeAt(int position, int currentPage);

    int m_slot;
    cUIButtonAction* m_button = nullptr;
};
