/*
 * Reaches the decoration points through the game scene, which must exist.
 */
#include "game/furniture/deco/DecoScene.h"

#include "game/scene/GameScene.h"

DecoPopPoint& deco::points() { return *scene().getDecoPop()->getDecoPopPoint(); }
