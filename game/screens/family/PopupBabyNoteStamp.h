// The baby note's stamp card.
#pragma once

#include "game/core/Engine.h"

class PopupBabyNoteStamp : public Layer {
public:
    void setStampIcons(int stamps);
    void setCanReciveReward(bool isFull, int rewardType, int furniture);
    void setRewardFurObjNum(int furniture);
    void showPopupAfterCallback();
};
