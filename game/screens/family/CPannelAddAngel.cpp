#include "game/screens/family/CPannelAddAngel.h"

CPannelAddAngel::CPannelAddAngel() { NOT_BUILT(); }

void CPannelAddAngel::initWithScene(GameScene*) { NOT_BUILT(); }

void CPannelAddAngel::setBusy(bool) { NOT_BUILT(); }

void CPannelAddAngel::buyWing(bool) { NOT_BUILT(); }
