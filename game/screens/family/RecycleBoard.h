// The sliding puzzle of the recycling game: six by six blocks of a few kinds, and one empty cell.
#pragma once

#include <array>
#include <optional>

class RecycleBoard {
public:
    static constexpr int kSide = 6;
    static constexpr int kEmpty = -1;

    /// Row 0 is at the top.
    struct Cell {
        int column = 0;
        int row = 0;

        bool operator==(const Cell&) const = default;
    };
    struct Line {
        bool isRow;
        int index;

        Cell cell(int along) const { return isRow ? Cell{along, index} : Cell{index, along}; }
    };
    /// One block has moved into the cell that was empty, and so into that line.
    struct Slide {
        Cell from;
        Cell to;
        Line line;
    };

    /// Deals at least two kinds, with no line complete and the top-left cell empty.
    explicit RecycleBoard(int kinds);

    int at(Cell cell) const { return m_blocks[cell.column][cell.row]; }
    Cell emptyCell() const { return m_empty; }
    bool isComplete(Line line) const;
    /// Takes the empty cell one step towards `goal`; none when it is there, or in neither its row nor its column.
    std::optional<Slide> slideTowards(Cell goal);
    /// New blocks for a line without the empty cell. They complete neither it nor a line across it.
    void refill(Line line);

private:
    int& block(Cell cell) { return m_blocks[cell.column][cell.row]; }
    void deal(Line line);
    bool hasCompleteLine(bool amongRows) const;

    int m_kinds;
    std::array<std::array<int, kSide>, kSide> m_blocks{};
    Cell m_empty;
};
