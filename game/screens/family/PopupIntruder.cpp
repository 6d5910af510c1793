#include "game/screens/family/PopupIntruder.h"

PopupIntruder::PopupIntruder(CzamCharacter*) { NOT_BUILT(); }
