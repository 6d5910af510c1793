// The screen on which clerks are given gifts.
#pragma once

#include "game/core/Engine.h"

class GameSceneGiveGift : public Layer {
public:
    GameSceneGiveGift();
    void setDPList();
    void setItemSelect(bool selected);
};
