#include "game/screens/social/CPannelOrderMessage.h"

void CPannelOrderMessage::initWithScene(GameScene*) { NOT_BUILT(); }
