#include "game/screens/shop/UICollectItem.h"

UICollectItem::UICollectItem(int) { NOT_BUILT(); }

void UICollectItem::loadBox() { NOT_BUILT(); }

void UICollectItem::resetloadWaterTower(int) { NOT_BUILT(); }
