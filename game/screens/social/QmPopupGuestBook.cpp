#include "game/screens/social/QmPopupGuestBook.h"

void QmPopupGuestBook::createScroll() { NOT_BUILT(); }
