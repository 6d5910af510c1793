#include "game/screens/family/PopupMiniGameStart.h"

PopupMiniGameStart::PopupMiniGameStart(MiniGameKind) { NOT_BUILT(); }
