#include "game/screens/shop/CPannelDailyNew.h"

CPannelDailyNew::CPannelDailyNew() { NOT_BUILT(); }
