#include "game/screens/shop/CPannelLevelUp.h"

bool CPannelLevelUp::init(GameScene*) {
    NOT_BUILT();
    return {};
}

void CPannelLevelUp::showLevelUp(int) { NOT_BUILT(); }
