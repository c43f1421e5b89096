// The move finders and the random empty cell.
//
// Every finder asks one question of the position by trying a mark in each empty cell in
// turn. It copies the Board into the scratch Grid, visits cells 1 to 9, puts the trial mark
// in, and sums the lines through that cell: its row, its column, then the diagonal 1-5-9
// and the anti-diagonal 3-5-7 where the cell lies on them. Because an empty cell weighs
// -10, a line's sum names its contents: 3 x mark means the trial completed the line, and
// -8 or -10 means the line now holds two of the trial mark and one empty cell (a threat).
// The win, block and threat finders want one hit and report the last cell that gives one;
// the two fork finders want two hits at one cell and stop at the first such cell. These
// tie-breaks decide which cell the computer plays, so they are kept exactly.
//
// The eight sums are taken once per scan: a trial mark in an empty cell changes the sum of
// each line through it by (mark - empty), so no line is summed again per cell.
#include "game.h"
#include "players.h"
#include "random.h"

namespace gridora {

namespace {
// The lines through each cell in the order they are tested: row, column, diagonals.
constexpr std::array<std::array<int, 4>, 10> LinesThrough{{
    {},
    {1, 4, 7, 0},
    {1, 5, 0, 0},
    {1, 6, 8, 0},
    {2, 4, 0, 0},
    {2, 5, 7, 8},
    {2, 6, 0, 0},
    {3, 4, 8, 0},
    {3, 5, 0, 0},
    {3, 6, 7, 0},
}};

// The Grid's slot for cell 1 to 9.
Cell& GridCell(TGrid& grid, int cell) {
    return grid[static_cast<std::size_t>(RowOf(cell))][static_cast<std::size_t>(ColumnOf(cell))];
}
} // namespace

void Game::FillGrid() {
    for (int cell = 1; cell <= 9; ++cell) {
        GridCell(Grid, cell) = Board[static_cast<std::size_t>(cell)];
    }
}

FindResult Game::Scan(Cell trialMark, bool threatSums, Count count) {
    FillGrid();
    // The Grid is a fresh copy of the Board, so the Board's line sums are the Grid's.
    std::array<Cell, 8> sums{};
    for (int line = 1; line <= 8; ++line) {
        sums[static_cast<std::size_t>(line - 1)] = LineSum(Board, line);
    }
    const Cell change = trialMark - CellEmpty;
    FindResult result;
    for (int cell = 1; cell <= 9; ++cell) {
        Cell& slot = GridCell(Grid, cell);
        if (slot != CellEmpty) {
            continue;
        }
        slot = trialMark;
        int hits = 0;
        for (int line : LinesThrough[static_cast<std::size_t>(cell)]) {
            if (line == 0) {
                break;
            }
            const Cell sum = sums[static_cast<std::size_t>(line - 1)] + change;
            const bool hit = threatSums
                                 ? (sum == SumTwoCrossesAndEmpty || sum == SumTwoZeroesAndEmpty)
                                 : sum == 3 * trialMark;
            if (!hit) {
                continue;
            }
            ++hits;
            if (count == Count::LastWithOneHit) {
                result = {true, cell};
                break;
            }
            if (hits == 2) {
                return {true, cell}; // the trial mark stays in the Grid; nothing reads it
            }
        }
        slot = CellEmpty;
    }
    return result;
}

FindResult Game::FindWin() {
    return Scan(MarkOf(PlayerTwo.Figure), false, Count::LastWithOneHit);
}

FindResult Game::FindBlock() {
    return Scan(1 - MarkOf(PlayerTwo.Figure), false, Count::LastWithOneHit);
}

FindResult Game::FindThreat() {
    return Scan(MarkOf(PlayerTwo.Figure), true, Count::LastWithOneHit);
}

FindResult Game::FindFork() {
    return Scan(MarkOf(PlayerTwo.Figure), true, Count::FirstWithTwoHits);
}

FindResult Game::FindForkBlock() {
    return Scan(1 - MarkOf(PlayerTwo.Figure), true, Count::FirstWithTwoHits);
}

int Game::RandomFreeCell() {
    SeedFromClock();
    for (;;) {
        const auto v = static_cast<int>(RandomBelow(10));
        if (v >= 1 && Board[static_cast<std::size_t>(v)] == CellEmpty) {
            return v;
        }
    }
}

} // namespace gridora
