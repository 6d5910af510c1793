#include "game/screens/family/CPopupGetBaby.h"

CPopupGetBaby::CPopupGetBaby(int, bool) { NOT_BUILT(); }
