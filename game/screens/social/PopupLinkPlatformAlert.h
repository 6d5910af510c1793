// Tells the player that the social account already has a game.
#pragma once

#include "game/core/Engine.h"

class PopupLinkPlatformAlert : public Layer {
public:
    PopupLinkPlatformAlert(const std::string& nickname, const std::string& note, int level);
};
