#include "game/screens/social/UIGiveGift.h"

const NpcGiftData* UIGiveGift::getGift() const {
    NOT_BUILT();
    return {};
}

void UIGiveGift::setSelVisible(bool) { NOT_BUILT(); }
