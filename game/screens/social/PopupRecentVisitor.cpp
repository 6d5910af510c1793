#include "game/screens/social/PopupRecentVisitor.h"

PopupRecentVisitor::PopupRecentVisitor() { NOT_BUILT(); }

void PopupRecentVisitor::onSelectProfile_Callback(int) { NOT_BUILT(); }
