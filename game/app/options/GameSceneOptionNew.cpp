#include "game/app/options/GameSceneOptionNew.h"

GameSceneOptionNew::GameSceneOptionNew() { NOT_BUILT(); }
