// The baby note.
#pragma once

#include "game/core/Engine.h"

class PopupBabynote : public Layer {
public:
    PopupBabynote();
    void switchBaby(int furnitureKey);

    void switchBabyAtIndex(int index);
    void initPointMark();
    void initRewardState();
    void updatePointMark(int choice, int points);
    void setRewardState(int choice, int state);
    void showRewardPopup();
};
