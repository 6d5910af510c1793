// The map tiles that a row of the room table stands for.
#pragma once

#include "game/map/MapTypes.h"

#include <vector>

struct RoomData;

std::vector<TilePos> tilesOf(const RoomData& room);
// The tiles outside the room that carry one of its back walls.
std::vector<TilePos> wallTilesOf(const RoomData& room, WallSide side);
std::vector<TilePos> doorPlacesOf(const RoomData& room);
TilePos centreOf(const RoomData& room);
