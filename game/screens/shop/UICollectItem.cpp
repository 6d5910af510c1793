#include "game/screens/shop/UICollectItem.h"

UICollectItem::UICollectItem(int) { NOT_BUILT(); }
