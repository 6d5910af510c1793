#include "game/furniture/shop/UISpecialFC.h"

UISpecialFC::UISpecialFC(int) { NOT_BUILT(); }
