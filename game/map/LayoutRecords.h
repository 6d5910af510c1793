// The layout of a map as the server keeps it: furniture rows and floor-tile rows.
#pragma once

#include "game/data/furniture/FurnitureKind.h"
#include "game/map/FurnitureDbRow.h"
#include "game/map/MapTypes.h"

#include <string>
#include <vector>

// On the wire: [x, y, type, kind, size, direction].
struct tFURNITURE_DATA {
    TilePos tile;
    int objType = 0;
    FurnitureKind objNum{};
    Footprint objSize;
    Facing objDirection = Facing::DownRight;
    int objOrder = 0;

    bool operator==(const tFURNITURE_DATA&) const = default;
    std::vector<int> toRow() const;
};

// On the wire: [x, y, kind].
struct tTILE_INFO {
    TilePos tile;
    int floor = kGroundFloor;
    int type = tilekind::kNone;

    bool operator==(const tTILE_INFO&) const = default;
    std::vector<int> toRow() const { return {tile.x, tile.y, type}; }
};

// A loaded tile record that waits to be written into the map.
using ZamTileData = tTILE_INFO;

// The compact JSON texts that travel as "fmap" and "tmap".
std::string layoutText(const std::vector<tFURNITURE_DATA>& records);
std::string layoutText(const std::vector<tTILE_INFO>& records);

class cMsgFurnitureData {
public:
    // Replaces the records by the sound rows of the text. With dbRows, a functional piece that the server's
    // table does not list on its tile is dropped.
    void setFurnitureData(const std::string& text, const std::vector<FurnitureDbRow>& dbRows = {});
    void addFurnitureData(const tFURNITURE_DATA& record);
    void releaseFurnitureData() { m_records.clear(); }
    void removeByTypeWithXY(int type, TilePos tile);
    void removeByType(int type);

    // Rebuilds the list of running works from the server's rows.
    void resetFurnitureTask(const std::vector<FurnitureDbRow>& listFitems);

    const std::vector<tFURNITURE_DATA>& records() const { return m_records; }
    int size() const { return static_cast<int>(m_records.size()); }
    const tFURNITURE_DATA* getFurnitureDataByIdx(int index) const;
    const tFURNITURE_DATA* getFurnitureDataByType(int type) const;

    int getX(int index) const { return recordOrZero(index).tile.x; }
    int getY(int index) const { return recordOrZero(index).tile.y; }
    int getObjType(int index) const { return recordOrZero(index).objType; }
    FurnitureKind getObjNum(int index) const { return recordOrZero(index).objNum; }
    Footprint getObjSize(int index) const { return recordOrZero(index).objSize; }
    int getObjOrder(int index) const { return recordOrZero(index).objOrder; }
    Facing getObjDirection(int index) const { return recordOrZero(index).objDirection; }

private:
    tFURNITURE_DATA recordOrZero(int index) const;
    bool accepts(const tFURNITURE_DATA& record, const std::vector<FurnitureDbRow>& dbRows) const;

    std::vector<tFURNITURE_DATA> m_records;
};

class cMsgTileMap {
public:
    void setTileMap(const std::string& text);             // replaces the records
    void setTileMap(const std::string& text, int floor);  // appends
    void releaseTileMap() { m_records.clear(); }
    void removeTileData(int index);

    const std::vector<tTILE_INFO>& records() const { return m_records; }
    int size() const { return static_cast<int>(m_records.size()); }
    const tTILE_INFO* getTileInfoByIdx(int index) const;

    int getTilePosX(int index) const { return recordOrZero(index).tile.x; }
    int getTilePosY(int index) const { return recordOrZero(index).tile.y; }
    int getTileType(int index) const { return recordOrZero(index).type; }

private:
    tTILE_INFO recordOrZero(int index) const;

    std::vector<tTILE_INFO> m_records;
};
