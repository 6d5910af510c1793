// The offer of a room that is still locked.
#pragma once

#include "game/core/Engine.h"
#include "game/data/player/Place.h"

class PopupRoomInfo : public Layer {
public:
    PopupRoomInfo(int room, Place place);

    void changeToComplete();
};
