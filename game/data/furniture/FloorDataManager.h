// Adds the grids of an upper floor to the seven layers of a room, and frees them.
#pragma once

#include <vector>

class FloorDataManager {
public:
    using Grid = std::vector<std::vector<int>>;                   // by row and column
    using CellGrid = std::vector<std::vector<std::vector<int>>>;  // with several values in each cell

    // One grid a floor in each layer, the ground floor first.
    struct Layers {
        std::vector<Grid> first;
        std::vector<CellGrid> second;
        std::vector<Grid> third;
        std::vector<Grid> fourth;
        std::vector<CellGrid> fifth;
        std::vector<CellGrid> sixth;
        std::vector<Grid> seventh;
    };

    // The layers stay their owner's, who also makes the ground floor.
    explicit FloorDataManager(Layers& layers) : m_layers(layers) {}

    static Grid ALLOCATE_FLOOR(int rows, int columns);
    static CellGrid ALLOCATE_FLOORDATA(int rows, int columns, int values);
    // False when no more floors may be added.
    bool createFloor();
    static void tileData_release(std::vector<Grid>& layer) { layer.clear(); }
    static void furnitureData_release(std::vector<CellGrid>& layer) { layer.clear(); }

private:
    Layers& m_layers;
    int m_floorsCreated = 0;
};
