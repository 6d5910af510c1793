#include "game/screens/family/PopupBabyGrownComplete.h"

void PopupBabyGrownComplete::initData(const std::string&, int, int) { NOT_BUILT(); }
