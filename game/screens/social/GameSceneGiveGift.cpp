#include "game/screens/social/GameSceneGiveGift.h"

GameSceneGiveGift::GameSceneGiveGift() { NOT_BUILT(); }

void GameSceneGiveGift::setDPList() { NOT_BUILT(); }

void GameSceneGiveGift::setItemSelect(bool) { NOT_BUILT(); }
