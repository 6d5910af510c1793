#include "game/screens/shop/GameSceneMysteryBox.h"

GameSceneMysteryBox::GameSceneMysteryBox() { NOT_BUILT(); }
