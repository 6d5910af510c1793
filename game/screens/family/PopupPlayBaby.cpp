#include "game/screens/family/PopupPlayBaby.h"

PopupPlayBaby::PopupPlayBaby(int, int) { NOT_BUILT(); }
