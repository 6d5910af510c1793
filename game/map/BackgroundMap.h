// The two oldest layers of the map, floor tiles and object stacks, and the fixed scenery written into them.
#pragma once

#include "game/map/FloorGrid.h"
#include "game/map/MapTypes.h"

#include <array>
#include <vector>

struct Scenery;
enum class SceneryDepth;

using ObjectStack = std::array<int, kStackDepth>;

class BackgroundMap {
public:
    static constexpr int kUpperFloorColumns = 30;
    static constexpr int kUpperFloorRows = 70;

    // One grid a floor, the ground floor first.
    template <class Cell>
    using FloorLayer = std::vector<FloorGrid<Cell>>;

    BackgroundMap();
    virtual ~BackgroundMap() = default;

    static FloorGrid<int> ALLOCATE_FLOOR(int rows, int columns, int empty = 0) { return {rows, columns, empty}; }

    template <std::size_t Depth>
    static FloorGrid<std::array<int, Depth>> ALLOCATE_FLOORDATA(int rows, int columns, int empty = 0) {
        std::array<int, Depth> cell;
        cell.fill(empty);
        return {rows, columns, cell};
    }

    void setBgTilesHome();
    void setBgTilesWork();
    void setBgBuildingsHome();
    void setBgBuildingsWork();
    void setBgBuildingsHomeBack();
    void setBgBuildingsWorkBack();
    void setBgBuildingsHomeFront();
    void setBgBuildingsWorkFront();

protected:
    void setStackEntry(TilePos tile, StackLayer layer, int objectId, int floor = kGroundFloor);

    FloorLayer<int> m_tileArray;
    FloorLayer<ObjectStack> m_objectStacks;

private:
    void setBgTiles(const Scenery& scenery);
    void setBgBuildings(const Scenery& scenery, SceneryDepth depth);
    void addFixture(const Scenery& scenery, int picture, TilePos tile);
};
