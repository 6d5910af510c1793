// The popup in which a new player chooses a nickname.
#pragma once

#include "game/core/Engine.h"

class PopupNewCharacter : public Layer {
public:
    PopupNewCharacter();
};
