// Shows a cat before and after it has grown up a grade.
#pragma once

#include "game/core/Engine.h"

class PopupCatLevelup : public Layer {
public:
    PopupCatLevelup(int oldLook, int newLook, int oldGrade, int newGrade, int npcId, int key);
};
