// Cell values, the eight lines and what a line's sum says about its contents.
#pragma once

#include <array>
#include <cstdint>

namespace gridora {

using Cell = std::int32_t;

constexpr Cell CellEmpty = -10;
constexpr Cell MarkCross = 1;
constexpr Cell MarkZero = 0;

// Indexed 1 to 9 by cell number; slot 0 is unused so cell numbers index directly.
using TBoard = std::array<Cell, 10>;
// Indexed [row][column], each 1 to 3; row 0 and column 0 are unused.
using TGrid = std::array<std::array<Cell, 4>, 4>;

// Rows, columns, then the two diagonals. Line n (1 to 8) is Lines[n - 1]; its first cell
// decides the colour of a winning line.
constexpr std::array<std::array<int, 3>, 8> Lines{{
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},
    {1, 5, 9},
    {3, 5, 7},
}};

/// Returns the row (1 to 3, from the top) of cell 1 to 9.
constexpr int RowOf(int cell) {
    return (cell - 1) / 3 + 1;
}
/// Returns the column (1 to 3, from the left) of cell 1 to 9.
constexpr int ColumnOf(int cell) {
    return (cell - 1) % 3 + 1;
}

// Sums that carry meaning. An empty cell weighs -10, so every one of the ten possible
// contents of a line has a sum of its own.
constexpr Cell SumThreeCrosses = 3;
constexpr Cell SumThreeZeroes = 0;
constexpr Cell SumTwoCrossesAndEmpty = -8;
constexpr Cell SumTwoZeroesAndEmpty = -10;

/// Returns the mark placed by a player of the given figure: 0 (crosses) places a cross,
/// any other figure a zero.
constexpr Cell MarkOf(std::uint8_t figure) {
    return figure == 0 ? MarkCross : MarkZero;
}

/// Returns the sum of the three cells of line n (1 to 8).
constexpr Cell LineSum(const TBoard& board, int line) {
    const auto& cells = Lines[static_cast<std::size_t>(line - 1)];
    return board[cells[0]] + board[cells[1]] + board[cells[2]];
}

} // namespace gridora
