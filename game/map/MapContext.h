// What the map and its furniture ask of the game around them. Without a game layer every flag is off.
#pragma once

#include "game/data/player/Place.h"

namespace mapcontext {

Place shownPlace();
inline bool isAtHome() { return shownPlace() == Place::Home; }
int recentOpenRoom();

bool isVisiting();
bool isDecorating();  // the game state
bool isInteriorMode();
bool isRelocateMode();

}  // namespace mapcontext
