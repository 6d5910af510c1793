#include "game/screens/social/PopupRecentVisitor.h"

PopupRecentVisitor::PopupRecentVisitor() { NOT_BUILT(); }
