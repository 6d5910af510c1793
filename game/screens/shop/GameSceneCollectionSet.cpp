#include "game/screens/shop/GameSceneCollectionSet.h"

GameSceneCollectionSet::GameSceneCollectionSet(int, int, bool) { NOT_BUILT(); }

void GameSceneCollectionSet::receiveCompleteMsg() { NOT_BUILT(); }
