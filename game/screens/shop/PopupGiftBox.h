// The gift box.
#pragma once

#include "game/core/Engine.h"

class PopupGiftBox : public Layer {
public:
    PopupGiftBox();
};
