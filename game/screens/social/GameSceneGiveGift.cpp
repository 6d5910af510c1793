#include "game/screens/social/GameSceneGiveGift.h"

GameSceneGiveGift::GameSceneGiveGift() { NOT_BUILT(); }
