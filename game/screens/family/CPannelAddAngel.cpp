#include "game/screens/family/CPannelAddAngel.h"

CPannelAddAngel::CPannelAddAngel() { NOT_BUILT(); }

void CPannelAddAngel::initWithScene(GameScene*) { NOT_BUILT(); }
