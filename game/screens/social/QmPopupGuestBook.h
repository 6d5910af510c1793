// A player's guest book.
#pragma once

#include "game/core/Engine.h"

class QmPopupGuestBook : public Layer {
public:
    void createScroll();
};
