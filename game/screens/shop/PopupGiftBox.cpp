#include "game/screens/shop/PopupGiftBox.h"

PopupGiftBox::PopupGiftBox() { NOT_BUILT(); }
