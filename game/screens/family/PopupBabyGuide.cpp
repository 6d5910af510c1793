#include "game/screens/family/PopupBabyGuide.h"

PopupBabyGuide::PopupBabyGuide(Mode) { NOT_BUILT(); }
