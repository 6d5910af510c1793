// Anything that stands on the map and takes part in its depth order: people and furniture.
#pragma once

#include "game/core/Engine.h"
#include "game/core/TilePos.h"

// Decides the drawing order of objects that share a tile.
enum class MapObjectType { Character, Furniture, Window, Wall };

class GameObject : public Object {
public:
    virtual int getIso_Y() const = 0;
    virtual Sprite* getIso_Sprite() const = 0;
    virtual MapObjectType getObjectType() const = 0;
    virtual TilePos getTilePos() const = 0;
};
