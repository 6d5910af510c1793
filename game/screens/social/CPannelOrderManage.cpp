#include "game/screens/social/CPannelOrderManage.h"

void CPannelOrderManage::initWithScene(GameScene*) { NOT_BUILT(); }
