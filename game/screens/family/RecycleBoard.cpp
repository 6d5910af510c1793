/*
 * Deals random blocks and deals again until no line is complete. A slide moves one block and names
 * the line it entered, which can be tested with isComplete(). refill() then replaces a full line
 * without creating a new match.
 */
#include "game/screens/family/RecycleBoard.h"

#include <algorithm>
#include <utility>

#include "engine/Clock.h"

// With a single kind every full line would be complete and the loop would never end.
RecycleBoard::RecycleBoard(int kinds) : m_kinds(std::max(kinds, 2)) {
    do {
        for (int row = 0; row < kSide; ++row) deal({true, row});
        block(m_empty) = kEmpty;
    } while (hasCompleteLine(true) || hasCompleteLine(false));
}

void RecycleBoard::deal(Line line) {
    for (int along = 0; along < kSide; ++along) block(line.cell(along)) = engine::Random::below(m_kinds);
}

bool RecycleBoard::isComplete(Line line) const {
    for (int along = 1; along < kSide; ++along) {
        if (at(line.cell(along)) != at(line.cell(0))) return false;
    }
    return true;
}

bool RecycleBoard::hasCompleteLine(bool amongRows) const {
    for (int index = 0; index < kSide; ++index) {
        if (isComplete({amongRows, index})) return true;
    }
    return false;
}

std::optional<RecycleBoard::Slide> RecycleBoard::slideTowards(Cell goal) {
    const int right = std::clamp(goal.column - m_empty.column, -1, 1);
    const int down = std::clamp(goal.row - m_empty.row, -1, 1);
    if ((right == 0) == (down == 0)) return std::nullopt;

    const Cell to = std::exchange(m_empty, {m_empty.column + right, m_empty.row + down});
    std::swap(block(to), block(m_empty));
    // The line along the slide still holds the empty cell, so only the line across it can have
    // become complete.
    return Slide{m_empty, to, down != 0 ? Line{true, to.row} : Line{false, to.column}};
}

void RecycleBoard::refill(Line line) {
    // Each crossing line has one cell in this line, so another deal can break a match there.
    do deal(line);
    while (isComplete(line) || hasCompleteLine(!line.isRow));
}
