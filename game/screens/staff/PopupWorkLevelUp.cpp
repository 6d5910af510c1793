#include "game/screens/staff/PopupWorkLevelUp.h"

PopupWorkLevelUp::PopupWorkLevelUp() { NOT_BUILT(); }
