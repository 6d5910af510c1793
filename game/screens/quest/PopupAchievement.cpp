#include "game/screens/quest/PopupAchievement.h"

PopupAchievement::PopupAchievement() { NOT_BUILT(); }
