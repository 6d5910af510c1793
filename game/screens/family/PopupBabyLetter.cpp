#include "game/screens/family/PopupBabyLetter.h"

void PopupBabyLetter::initData(const std::string&, int, int) { NOT_BUILT(); }
