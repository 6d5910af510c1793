#include "game/screens/social/QmPopupProfile.h"

void QmPopupProfile::BackToGamePlay() { NOT_BUILT(); }
