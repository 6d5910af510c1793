#include "game/screens/shop/PopupCollectItem.h"

void PopupCollectItem::recvCompletePurchase() { NOT_BUILT(); }
