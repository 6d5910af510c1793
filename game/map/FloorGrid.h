// One floor of one layer of the map. Tiles come from the server and from fingers, so a tile off the grid
// reads as empty and cannot be written.
#pragma once

#include "game/core/TilePos.h"

#include <algorithm>
#include <vector>

template <class Cell>
class FloorGrid {
public:
    FloorGrid(int rows, int columns, const Cell& empty)
        : m_rows(rows), m_columns(columns), m_empty(empty), m_cells(static_cast<std::size_t>(rows * columns), empty) {}

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool contains(TilePos tile) const { return tile.x >= 0 && tile.x < m_columns && tile.y >= 0 && tile.y < m_rows; }

    const Cell& operator[](TilePos tile) const { return contains(tile) ? m_cells[indexOf(tile)] : m_empty; }
    Cell* find(TilePos tile) { return contains(tile) ? &m_cells[indexOf(tile)] : nullptr; }

    void set(TilePos tile, const Cell& value) {
        if (Cell* cell = find(tile)) *cell = value;
    }

    void clear() { std::ranges::fill(m_cells, m_empty); }

    // Every tile, row by row from the back.
    std::vector<TilePos> tiles() const {
        std::vector<TilePos> all;
        all.reserve(m_cells.size());
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_columns; ++x) all.push_back({x, y});
        return all;
    }

private:
    std::size_t indexOf(TilePos tile) const { return static_cast<std::size_t>(tile.y * m_columns + tile.x); }

    int m_rows;
    int m_columns;
    Cell m_empty;
    std::vector<Cell> m_cells;
};
