/*
 * Defines the shop's three purchase methods, each consisting only of NOT_BUILT().
 */
#include "game/screens/legacy/GameSceneMTRL.h"

void GameSceneMTRL::clearPurchaseStep() { NOT_BUILT(); }

void GameSceneMTRL::sendBuyBucketList() { NOT_BUILT(); }

void GameSceneMTRL::removeBuyBucketList() { NOT_BUILT(); }
