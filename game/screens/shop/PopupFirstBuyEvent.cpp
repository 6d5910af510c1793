#include "game/screens/shop/PopupFirstBuyEvent.h"

PopupFirstBuyEvent* PopupFirstBuyEvent::create(bool) {
    NOT_BUILT();
    return {};
}

void PopupFirstBuyEvent::onClose() { NOT_BUILT(); }
