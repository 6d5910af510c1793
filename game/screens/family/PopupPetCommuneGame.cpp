#include "game/screens/family/PopupPetCommuneGame.h"

PopupPetCommuneGame::PopupPetCommuneGame(int, FurnitureKind) { NOT_BUILT(); }
