// A tile position: column x, row y and floor z.
#pragma once

// A small value type whose operations work on all three coordinates, except isValid(), which
// ignores the floor.
struct IntPoint {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr IntPoint() = default;
    constexpr IntPoint(int column, int row, int floor = 0) : x(column), y(row), z(floor) {}

    static constexpr IntPoint pointWithXY(int column, int row, int floor = 0) { return {column, row, floor}; }
    // The order matters, since this is a minus b: (5, 3, 1) and (2, 1, 0) give (3, 2, 1).
    static constexpr IntPoint pointWithGap(IntPoint a, IntPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    static constexpr IntPoint pointWithSum(IntPoint a, IntPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    static constexpr bool isSamePoint(IntPoint a, IntPoint b) { return a == b; }

    // Overwrites all three coordinates and cannot fail, so the result is always true.
    constexpr bool init(int column, int row, int floor) {
        setPoint({column, row, floor});
        return true;
    }
    constexpr void setPoint(IntPoint other) { *this = other; }
    constexpr void addWithPoint(IntPoint other) { *this = pointWithSum(*this, other); }
    /// Column 0 and row 0 stand for "no tile".
    constexpr bool isValid() const { return x != 0 && y != 0; }

    // Compares the floor too, so the same column and row on two floors are different points.
    constexpr bool operator==(const IntPoint&) const = default;
};
