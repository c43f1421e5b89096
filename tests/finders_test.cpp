// The move finders' tie-breaks, the random cell and the generator's sequence.
#include "engine_fixture.h"

namespace gridora::test {
namespace {

// One row of the table below. The finder is called through its member pointer, and cell is
// compared only when found is true, so the 0 in rows that expect nothing is a filler.
struct FinderCase {
    const char* name;
    const char* position;
    std::uint8_t computerFigure; // 1 = the computer plays zeroes
    FindResult (Game::*finder)();
    bool found;
    int cell;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FinderCase& c, std::ostream* os) {
    *os << c.name;
}

class FinderTest : public EngineTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(FinderTest, ReportsTheDesignedCellAndLeavesTheBoard) {
    const FinderCase& c = GetParam();
    PlayerTwo.Figure = c.computerFigure;
    PlayerOne.Figure = c.computerFigure == 0 ? 1 : 0;
    SetPosition(game, c.position);
    const TBoard before = game.Board;
    const FindResult r = (game.*c.finder)();
    EXPECT_EQ(r.found, c.found);
    if (c.found) {
        EXPECT_EQ(r.cell, c.cell);
    }
    EXPECT_EQ(game.Board, before);
    EXPECT_TRUE(window.calls.empty());
}

constexpr std::uint8_t Zeroes = 1;
constexpr std::uint8_t Crosses = 0;

// Where several cells qualify, the row fixes which one is reported. In OO./OXX/.XX zeroes complete
// a line at 3 (1-2-3) and at 7 (1-4-7), and 7 is expected. In XX./XO./..O a zero on 3 or on 7
// opens two lines, and the fork finder must give 3.
INSTANTIATE_TEST_SUITE_P(
    Positions, FinderTest,
    ::testing::Values(
        FinderCase{"EmptyWin", ".../.../...", Zeroes, &Game::FindWin, false, 0},
        FinderCase{"EmptyBlock", ".../.../...", Zeroes, &Game::FindBlock, false, 0},
        FinderCase{"EmptyThreat", ".../.../...", Zeroes, &Game::FindThreat, false, 0},
        FinderCase{"EmptyFork", ".../.../...", Zeroes, &Game::FindFork, false, 0},
        FinderCase{"EmptyForkBlock", ".../.../...", Zeroes, &Game::FindForkBlock, false, 0},
        FinderCase{"WinTakesTheLastOf3And7", "OO./OXX/.XX", Zeroes, &Game::FindWin, true, 7},
        FinderCase{"BlockTakesTheLastOf3And7", "OO./OXX/.XX", Zeroes, &Game::FindBlock, true, 7},
        FinderCase{"NoWinForZeroes", "XX./XO./..O", Zeroes, &Game::FindWin, false, 0},
        FinderCase{"BlockOf3Or7", "XX./XO./..O", Zeroes, &Game::FindBlock, true, 7},
        FinderCase{"ForkOnColumnAndAntiDiagonal", "XX./XO./..O", Zeroes, &Game::FindFork, true, 3},
        FinderCase{"ThreatTakesTheLastOfSix", "X../.O./...", Zeroes, &Game::FindThreat, true, 8},
        FinderCase{"ForkBlockFirstCellWithTwo", "X../.O./..X", Zeroes, &Game::FindForkBlock, true,
                   3},
        FinderCase{"ForkForCrosses", "X.O/.O./..X", Crosses, &Game::FindFork, true, 7},
        FinderCase{"WinForCrossesOnDiagonal", "X.O/.X./O..", Crosses, &Game::FindWin, true, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Both arrays count from 1, so row 2, column 3 must equal cell 3 * 1 + 3 = 6, the X here.
TEST_F(EngineTest, FillGridCopiesRowByRow) {
    SetPosition(game, "XO./..X/O..");
    game.FillGrid();
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(game.Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                      game.Board[static_cast<std::size_t>(3 * (r - 1) + c)]);
        }
    }
}

// An empty cell adds -10, a zero 0 and a cross 1, so the sum tells the contents whatever their
// order: two zeroes and a gap give -10, one cross and two gaps 1 - 20 = -19.
TEST(LineSums, NameTheContents) {
    TBoard b{};
    b.fill(CellEmpty);
    EXPECT_EQ(LineSum(b, 1), -30);
    b[1] = MarkZero;
    b[2] = MarkZero;
    EXPECT_EQ(LineSum(b, 1), -10);
    b[3] = MarkCross;
    EXPECT_EQ(LineSum(b, 1), 1);
    b[1] = MarkCross;
    EXPECT_EQ(LineSum(b, 1), 2);
    b[4] = MarkCross;
    b[7] = MarkCross;
    EXPECT_EQ(LineSum(b, 4), 3);
    EXPECT_EQ(LineSum(b, 6), -19);
}

// The draws start from the seed 0 that SetUp stores, so they must come before SeedFromClock
// replaces it. The fixed clock 12:34:56.789 is 45296 seconds and 789 ms, hence 45296789.
TEST_F(EngineTest, GeneratorWorkedValues) {
    std::vector<std::uint32_t> fromZero;
    for (int i = 0; i < 6; ++i) {
        fromZero.push_back(RandomBelow(4));
    }
    EXPECT_EQ(fromZero, (std::vector<std::uint32_t>{0, 0, 3, 0, 1, 2}));

    SeedFromClock();
    EXPECT_EQ(GeneratorSeed, 45296789u);
    EXPECT_EQ(RandomBelow(100), 48u);
}

TEST_F(EngineTest, SameClockReadingGivesTheSameSeed) {
    SeedFromClock();
    const std::uint32_t first = GeneratorSeed;
    RandomBelow(10);
    SeedFromClock();
    EXPECT_EQ(GeneratorSeed, first);
}

TEST(SystemClock, IsATimeOfDay) {
    const TimeOfDay t = SystemClock();
    EXPECT_GE(t.hours, 0);
    EXPECT_LT(t.hours, 24);
    EXPECT_LT(t.minutes, 60);
    EXPECT_LT(t.seconds, 60);
    EXPECT_LT(t.milliseconds, 1000);
}

TEST_F(EngineTest, RandomFreeCellSkipsZeroAndTakenCells) {
    // Seeds whose first draw is 0 or a taken cell must still end on an empty cell.
    SetPosition(game, "XOX/OXO/XO.");
    for (std::uint32_t first = 0; first <= 9; ++first) {
        const TimeOfDay t = ClockForFirstDraw(first);
        // ClockForFirstDraw leaves the seed already advanced by its own draw, so the wanted draw
        // comes only if RandomFreeCell seeds itself from this clock.
        SetClock([t] { return t; });
        EXPECT_EQ(game.RandomFreeCell(), 9) << "first draw " << first;
    }
    SetPosition(game, "XO./.../...");
    // Cells 3 to 9 are empty, so the first draw is taken as it is: a draw of 5 must give cell 5.
    for (std::uint32_t v = 3; v <= 9; ++v) {
        const TimeOfDay t = ClockForFirstDraw(v);
        SetClock([t] { return t; });
        EXPECT_EQ(game.RandomFreeCell(), static_cast<int>(v));
    }
}

} // namespace
} // namespace gridora::test
