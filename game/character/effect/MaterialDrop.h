// The material that a small chore sometimes yields.
#pragma once

#include "game/core/Engine.h"

// Drops a furniture or a cat material that suits the player's level, if there is one, and tells the server.
void dropRandomMaterial(Point mapPoint);
