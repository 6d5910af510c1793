#include "game/screens/family/CPopupGetBaby.h"

CPopupGetBaby::CPopupGetBaby(int, bool) { NOT_BUILT(); }

void CPopupGetBaby::recvBabynameConfirmed() { NOT_BUILT(); }
