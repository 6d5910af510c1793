#include "game/screens/family/PopupBabyGrowing.h"

PopupBabyGrowing::PopupBabyGrowing(int) { NOT_BUILT(); }
