// The swipe game with a pet.
#pragma once

#include "game/core/Engine.h"
#include "game/data/furniture/FurnitureKind.h"

class PopupPetCommuneGame : public Layer {
public:
    PopupPetCommuneGame(int objectNumber, FurnitureKind kind);
};
