// The screen of the collection sets.
#pragma once

#include "game/core/Engine.h"

class GameSceneCollectionSet : public Layer {
public:
    GameSceneCollectionSet(int npcId, int type, bool selectCurrent);
    void receiveCompleteMsg();
};
