// Furniture that people use and that has a row in the server's furniture table.
#pragma once

#include "game/furniture/Furniture.h"
#include "game/map/FurnitureDbRow.h"

#include <algorithm>
#include <cstdint>

class FurnitureFunc : public Furniture {
public:
    static constexpr int kNoCharacter = -1;

    // False when the server's row was not found; the object is usable all the same.
    bool init(const FurnitureSetup& setup) override;
    void moveByTile(TilePos tile, bool moveLinked, bool selected) override;

    // The tile where the user of the piece stands, as the piece itself would have it; none by default.
    virtual std::optional<TilePos> generatePointOccupied() const { return std::nullopt; }
    virtual TilePos getPointOccupied() const;
    virtual std::optional<TilePos> getOccupiedTilePointByDirection() const;
    bool getIsHasOccupied() const;
    // For a pair, also on its other piece when alsoLinked.
    void setIsHasOccupied(bool occupied, bool alsoLinked);
    // Of the main piece; nothing records one yet.
    int getOccupiedFurnitureId() const;
    // Where a guest of the piece is sent: the main piece's tile.
    TilePos GetPointforGuest() const { return mainPiece().getTilePos(); }

    virtual int getKeyForDB() const { return m_dbRow.key(); }
    int getFurNumForDB() const { return m_dbRow.objectNum(); }
    virtual int getPosXForDB() const { return m_dbRow.tile().x; }
    virtual int getPosYForDB() const { return m_dbRow.tile().y; }
    int getInstallTimeDB() const { return m_dbRow.number(FurnitureField::CompleteTime); }
    const std::string& getDataForDB(FurnitureField field) const { return m_dbRow.text(field); }
    const FurnitureDbRow& getDataForDBlist() const { return m_dbRow; }
    virtual void setKeyForDB(int key) { m_dbRow.set(FurnitureField::Key, key); }
    virtual void setPosXForDB(int x) { m_dbRow.set(FurnitureField::TileX, x); }
    virtual void setPosYForDB(int y) { m_dbRow.set(FurnitureField::TileY, y); }
    void setDataForDB(FurnitureField field, std::string text) { m_dbRow.set(field, std::move(text)); }
    void setDataForDBlist(const FurnitureDbRow& row) { m_dbRow = row; }
    virtual std::int64_t getTimeForDB() const { return m_timeForDB; }
    virtual void setTimeForDB(std::int64_t time) { m_timeForDB = time; }

    bool m_isUsing = false;
    int m_usingCharIndex = kNoCharacter;
    bool m_isCollectIcon = false;
    // The slot of the baby or the pet that stands in for this piece outside decoration mode.
    int m_residentIndex = kNoCharacter;

protected:
    FurnitureFunc() = default;

private:
    bool m_isHasOccupied = false;
    int m_occupiedFurnitureId = kNoObject;
    FurnitureDbRow m_dbRow;
    std::int64_t m_timeForDB = 0;
};

class CFurnitureFunc : public FurnitureFunc {};

class CFurnitureBaby : public FurnitureFunc {
public:
    static constexpr int kNone = -1;

    // Shows the picture of the baby's look and growth step.
    void setBabySprite();

    int m_babyId = kNone;
    int m_babyLook = kNone;  // the baby's sex
};

class CFurniturePet : public FurnitureFunc {
public:
    int m_petId = 0;
};
