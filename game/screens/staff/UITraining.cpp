#include "game/screens/staff/UITraining.h"

UITraining::UITraining(int, int) { NOT_BUILT(); }
