// Where a piece may stand. These only read the map, the furniture manager and the catalogues.
#pragma once

#include "game/data/furniture/FurnitureKind.h"
#include "game/map/MapTypes.h"

class Furniture;

namespace placement {

// With its main piece on that tile. The piece itself must be lifted, or it is in its own way.
bool canStand(const Furniture& piece, TilePos tile);
// A door can only take the place of a door.
bool canReplaceDoor(TilePos tile);
bool canHang(const Furniture& window, TilePos tile);
bool isFloorFree(TilePos tile);
// False when the piece would stand in front of furniture that is in use or waits for care.
bool leavesUsersRoom(const Furniture& piece, TilePos tile);
// Every tile that the piece would cover lies in a room.
bool staysIndoors(const Furniture& piece, TilePos tile);

// The kind belongs on the map shown.
bool isAtItsPlace(FurnitureKind kind);
// The item may stand in the zone of that tile.
bool suitsZone(int objNum, TilePos tile);

}  // namespace placement
