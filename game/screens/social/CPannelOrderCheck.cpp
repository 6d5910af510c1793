#include "game/screens/social/CPannelOrderCheck.h"

void CPannelOrderCheck::initWithScene(GameScene*) { NOT_BUILT(); }
