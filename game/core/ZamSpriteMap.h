// A map sprite that stands on a tile. The map sets the tile when it places the object.
#pragma once

#include "game/core/GameIsoSprite.h"
#include "game/core/TilePos.h"

class ZamSpriteMap : public GameIsoSprite {
public:
    using GameIsoSprite::GameIsoSprite;

    TilePos getTile() const { return m_tile; }
    void setTile(TilePos tile) { m_tile = tile; }
    int getM_tileX() const { return m_tile.x; }
    void setM_tileX(int x) { m_tile.x = x; }
    int getM_tileY() const { return m_tile.y; }
    void setM_tileY(int y) { m_tile.y = y; }
    int getM_floor() const { return m_floor; }
    void setM_floor(int floor) { m_floor = floor; }

private:
    TilePos m_tile;
    int m_floor = 0;
};
