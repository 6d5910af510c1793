#include "game/screens/social/AlarmPopupVisitor.h"

AlarmPopupVisitor::AlarmPopupVisitor() { NOT_BUILT(); }
