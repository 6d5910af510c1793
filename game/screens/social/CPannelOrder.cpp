#include "game/screens/social/CPannelOrder.h"

void CPannelOrder::initWithScene(GameScene*) { NOT_BUILT(); }
