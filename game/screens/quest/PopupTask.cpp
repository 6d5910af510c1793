#include "game/screens/quest/PopupTask.h"

PopupTask::PopupTask(int, int, int) { NOT_BUILT(); }

void PopupTask::onClose() { NOT_BUILT(); }

void PopupTask::syncWith(const WorkData&) { NOT_BUILT(); }
