#include "game/screens/family/PopupBabynote.h"

PopupBabynote::PopupBabynote() { NOT_BUILT(); }

void PopupBabynote::switchBaby(int) { NOT_BUILT(); }
