#include "game/screens/social/CPannelOrderCompleteR.h"

void CPannelOrderCompleteR::initWithScene(GameScene*) { NOT_BUILT(); }

RequestList CPannelOrderCompleteR::getOrderIDs() const {
    NOT_BUILT();
    return {};
}
