// The game in which an intruder is chased away.
#pragma once

#include "game/core/Engine.h"

class CzamCharacter;

class PopupIntruder : public Layer {
public:
    explicit PopupIntruder(CzamCharacter* intruder);
};
