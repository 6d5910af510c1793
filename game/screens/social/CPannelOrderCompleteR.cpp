#include "game/screens/social/CPannelOrderCompleteR.h"

void CPannelOrderCompleteR::initWithScene(GameScene*) { NOT_BUILT(); }
