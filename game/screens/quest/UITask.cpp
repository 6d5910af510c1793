#include "game/screens/quest/UITask.h"

UITask::UITask(int, int, bool) { NOT_BUILT(); }
