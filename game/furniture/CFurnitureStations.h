// The salon's work stations, each knowing where its user stands. The furniture manager makes none of them at
// present: it makes every functional piece a CFurnitureFunc.
#pragma once

#include "game/furniture/FurnitureFunc.h"

// A station that is always made with its server row.
class CFurnitureStation : public FurnitureFunc {
public:
    bool init(const FurnitureSetup& setup) override;
};

// The user stands in front of the main piece, on its left or right as it faces; the other piece has no user.
class CFurnitureCut : public CFurnitureStation {
public:
    std::optional<TilePos> generatePointOccupied() const override;
    std::optional<TilePos> getOccupiedTilePointByDirection() const override;
};

// The user stands in front of any piece, on the side opposite to a cutting chair's.
class CFurnitureFrontStation : public CFurnitureStation {
public:
    std::optional<TilePos> generatePointOccupied() const override;
};

class CFurnitureMakeup : public CFurnitureFrontStation {};
class CFurniturePerm : public CFurnitureFrontStation {};
class CFurnitureSofa : public CFurnitureFrontStation {};

// The user sits on the main piece itself.
class CFurnitureNail : public CFurnitureStation {
public:
    TilePos getPointOccupied() const override { return mainPiece().getTilePos(); }
};

// The user stands behind the pair, beyond its second piece.
class CFurnitureShampoo : public CFurnitureStation {
public:
    std::optional<TilePos> generatePointOccupied() const override;
    std::optional<TilePos> getOccupiedTilePointByDirection() const override;
};

// A material station keeps its key, tile and time apart from its row, and stands lifted whenever it moves.
class CFurnitureMtrl : public CFurnitureFrontStation {
public:
    bool init(const FurnitureSetup& setup) override;
    using FurnitureFunc::moveByTile;
    void moveByTile(TilePos tile, bool moveLinked) { FurnitureFunc::moveByTile(tile, moveLinked, true); }

    int getKeyForDB() const override { return m_key; }
    int getPosXForDB() const override { return m_tileX; }
    int getPosYForDB() const override { return m_tileY; }
    void setKeyForDB(int key) override { m_key = key; }
    void setPosXForDB(int x) override { m_tileX = x; }
    void setPosYForDB(int y) override { m_tileY = y; }
    std::int64_t getTimeForDB() const override { return m_time; }
    void setTimeForDB(std::int64_t time) override { m_time = time; }

private:
    int m_key = kNoObject;
    int m_tileX = kNoObject;
    int m_tileY = kNoObject;
    std::int64_t m_time = -1;
};
