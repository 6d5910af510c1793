#include "game/screens/shop/UIMtrl.h"

UIMtrl::UIMtrl() { NOT_BUILT(); }
