#include "game/screens/social/CPannelOrderCompleteO.h"

void CPannelOrderCompleteO::initWithScene(GameScene*) { NOT_BUILT(); }

RequestList CPannelOrderCompleteO::getOrderIDs() const {
    NOT_BUILT();
    return {};
}
