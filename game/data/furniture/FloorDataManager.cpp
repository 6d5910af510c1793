/*
 * Grows a room by one upper floor at a time, pushing one new grid onto each of the seven layers.
 * Because the layers grow together, one index means the same floor in all of them.
 */
#include "game/data/furniture/FloorDataManager.h"

constexpr int kMostFloors = 12;
constexpr int kUpperRows = 70;
constexpr int kUpperColumns = 30;
constexpr int kStackValues = 10;
constexpr int kPairValues = 2;

FloorDataManager::Grid FloorDataManager::ALLOCATE_FLOOR(int rows, int columns) {
    return Grid(rows, std::vector<int>(columns));
}

FloorDataManager::CellGrid FloorDataManager::ALLOCATE_FLOORDATA(int rows, int columns, int values) {
    // Copies one row of zeroed cells; 70 rows, 30 columns and 10 values make 21000 numbers.
    return CellGrid(rows, ALLOCATE_FLOOR(columns, values));
}

bool FloorDataManager::createFloor() {
    // Refuses before any layer is touched, so a refusal leaves them equally long.
    if (m_floorsCreated >= kMostFloors) return false;
    for (auto* layer : {&m_layers.first, &m_layers.third, &m_layers.fourth, &m_layers.seventh})
        layer->push_back(ALLOCATE_FLOOR(kUpperRows, kUpperColumns));
    for (auto* layer : {&m_layers.fifth, &m_layers.sixth})
        layer->push_back(ALLOCATE_FLOORDATA(kUpperRows, kUpperColumns, kPairValues));
    m_layers.second.push_back(ALLOCATE_FLOORDATA(kUpperRows, kUpperColumns, kStackValues));
    ++m_floorsCreated;
    return true;
}
