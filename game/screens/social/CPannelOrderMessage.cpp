#include "game/screens/social/CPannelOrderMessage.h"

void CPannelOrderMessage::initWithScene(GameScene*) { NOT_BUILT(); }

void CPannelOrderMessage::showCantFriendOrderMessage() { NOT_BUILT(); }

void CPannelOrderMessage::showCantOrderMessage(int) { NOT_BUILT(); }

void CPannelOrderMessage::showAlready_usedMessage() { NOT_BUILT(); }

void CPannelOrderMessage::showCantMYOrderMessage() { NOT_BUILT(); }
