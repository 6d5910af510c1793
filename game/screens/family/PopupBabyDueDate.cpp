#include "game/screens/family/PopupBabyDueDate.h"

PopupBabyDueDate::PopupBabyDueDate(int) { NOT_BUILT(); }

void PopupBabyDueDate::setSecondsLeft(long long) { NOT_BUILT(); }
