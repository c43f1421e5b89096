// The computer's three levels and the strongest level's opening book.
#include "engine_fixture.h"

namespace gridora::test {
namespace {

// Positions are written row by row, cells 1 to 9, with a dot for an empty cell and a slash between
// rows. Unless a test swaps the figures, X is the person and O the computer.
class ComputerTest : public EngineTest {
  protected:
    // Plays the computer's reply to the position, as if the person had just moved.
    int Reply(const std::string& position, std::uint8_t difficulty) {
        SetPosition(game, position);
        game.State.Difficulty = difficulty;
        game.State.Turn = 1;
        // Copied after the position is set and before the move, so the one difference found below
        // is the computer's own mark.
        const TBoard before = game.Board;
        game.ComputerMove();
        for (int k = 1; k <= 9; ++k) {
            if (game.Board[static_cast<std::size_t>(k)] != before[static_cast<std::size_t>(k)]) {
                return k;
            }
        }
        // No cell has the number 0, so a computer that did not move fails whichever cell a test
        // expects.
        return 0;
    }
};

TEST_F(ComputerTest, NormalPrefersItsWinToABlock) {
    // Both 3 and 6 are open: 3 completes the computer's row 1-2-3, while 6 would only block the
    // person's row 4-5-6.
    EXPECT_EQ(Reply("OO./XX./...", 1), 3);
}

TEST_F(ComputerTest, NormalFallsBackOnThreatThenRandomCell) {
    // Nobody can win at once here. Cell 8 puts a second O in column 2-5-8, whose third cell, 2, is
    // still empty.
    EXPECT_EQ(Reply("X../.O./...", 1), 8);
    const TimeOfDay t = ClockForFirstDraw(6);
    SetClock([t] { return t; });
    EXPECT_EQ(Reply(".../.../...", 1), 6);
}

TEST_F(ComputerTest, EasiestIgnoresTheWinOnMultiplesOfThree) {
    // Find clock readings whose RandomBelow(100) is a multiple of 3 and one that is not.
    int multipleMs = -1;
    int otherMs = -1;
    for (int ms = 0; multipleMs < 0 || otherMs < 0; ++ms) {
        GeneratorSeed = static_cast<std::uint32_t>(ms);
        const bool multiple = RandomBelow(100) % 3 == 0;
        // RandomFreeCell reseeds from the same reading; its draw must not land on cell 3.
        GeneratorSeed = static_cast<std::uint32_t>(ms);
        std::uint32_t v = 0;
        // Cells 1, 2, 4 and 5 are taken in the position used below and 0 is no cell, so such draws
        // are repeated, as the engine's random choice would do.
        do {
            v = RandomBelow(10);
        } while (v == 0 || v == 1 || v == 2 || v == 4 || v == 5);
        // A random move to cell 3 would look just like the win, so a reading whose draw lands
        // there cannot show that the win was ignored.
        if (multiple && v != 3 && multipleMs < 0) {
            multipleMs = ms;
        } else if (!multiple && otherMs < 0) {
            otherMs = ms;
        }
    }
    SetClock([otherMs] { return TimeOfDay{0, 0, 0, otherMs}; });
    EXPECT_EQ(Reply("OO./XX./...", 0), 3);
    SetClock([multipleMs] { return TimeOfDay{0, 0, 0, multipleMs}; });
    EXPECT_NE(Reply("OO./XX./...", 0), 3);
}

TEST_F(ComputerTest, EasiestBlocksWhenThereIsNoWin) {
    int ms = 0;
    for (;; ++ms) {
        GeneratorSeed = static_cast<std::uint32_t>(ms);
        // X threatens 3 and the lone O has no win. The loop stops at a reading whose draw is not a
        // multiple of 3, the kind that let the computer take its win in the test before.
        if (RandomBelow(100) % 3 != 0) {
            break;
        }
    }
    SetClock([ms] { return TimeOfDay{0, 0, 0, ms}; });
    EXPECT_EQ(Reply("XX./.O./...", 0), 3);
}

TEST_F(ComputerTest, StrongestOpensAtTheCornerOfItsDraw) {
    const std::array<int, 4> corners{1, 3, 7, 9};
    for (int f = 0; f < 4; ++f) {
        std::uint32_t seed = 0;
        for (;; ++seed) {
            GeneratorSeed = seed;
            if (RandomBelow(4) == static_cast<std::uint32_t>(f)) {
                break;
            }
        }
        // The search has already used up the draw, so the seed is put back for the computer to
        // make the same draw again.
        GeneratorSeed = seed;
        EXPECT_EQ(Reply(".../.../...", 2), corners[static_cast<std::size_t>(f)]);
        // FirstCorner keeps the index of the draw, 0 to 3, and not the cell: index 2 stands for
        // cell 7.
        EXPECT_EQ(FirstCorner, f);
    }
}

TEST_F(ComputerTest, StrongestFromSeedZeroOpensTwiceAtCellOne) {
    game.State.Difficulty = 2;
    game.FirstMove = 1;
    game.NewGame();
    EXPECT_EQ(Position(game), "O../.../...");
    game.NewGame();
    EXPECT_EQ(Position(game), "O../.../...");
}

TEST_F(ComputerTest, StrongestAnswersAnOpening) {
    EXPECT_EQ(Reply(".../.X./...", 2), 3);
    for (int k : {1, 2, 3, 4, 6, 7, 8, 9}) {
        std::string position = ".../.../...";
        // Turns a cell number into an index that steps over the slashes: cell 4 gives 3 + 1 = 4
        // and cell 9 gives 8 + 2 = 10.
        position[static_cast<std::size_t>(k - 1 + (k - 1) / 3)] = 'X';
        EXPECT_EQ(Reply(position, 2), 5) << "opening at " << k;
    }
}

TEST_F(ComputerTest, StrongestSecondMoveByCornerAndCentre) {
    struct Row {
        int corner;
        const char* position;
        int cell;
    };
    // The computer plays zeroes and has opened; X is the opponent's one mark.
    const Row rows[] = {
        {0, "O../..X/...", 3}, {0, "OX./.../...", 7}, {0, "O../.X./...", 9}, {1, "..O/.../X..", 1},
        {1, "X.O/.../...", 9}, {1, "..O/.X./...", 7}, {2, ".../.../O.X", 1}, {2, ".../X../O..", 9},
        {2, ".../.X./O..", 3}, {3, "X../.../..O", 7}, {3, ".../.../.XO", 3}, {3, ".../.X./..O", 1},
    };
    for (const Row& r : rows) {
        // The computer did not open this position itself, so the corner it would have remembered
        // is set by hand. With X in the centre the answer is the opposite corner, as 9 for corner
        // 0.
        FirstCorner = r.corner;
        EXPECT_EQ(Reply(r.position, 2), r.cell) << r.position;
    }
}

TEST_F(ComputerTest, StrongestMoveFourPatternsAndForkBlocks) {
    EXPECT_EQ(Reply("X../.O./..X", 2), 2);
    EXPECT_EQ(Reply("..X/.O./X..", 2), 4);
    // From here the computer plays crosses, so the X in the centre is its own and the two zeroes
    // in opposite corners are the person's.
    PlayerTwo.Figure = 0;
    PlayerOne.Figure = 1;
    EXPECT_EQ(Reply("O../.X./..O", 2), 3);
    EXPECT_EQ(Reply("..O/.X./O..", 2), 1);
}

TEST_F(ComputerTest, NoMoveAndNoDrawFromTheGeneratorWhenTheGameHasEnded) {
    SetPosition(game, "XXX/OO./...");
    game.State.Difficulty = 0;
    game.State.Turn = 1;
    game.ComputerMove();
    EXPECT_EQ(game.State.Active, 0);
    // The computer could complete 4-5-6, but the row of crosses has already ended the game. The
    // untouched seed shows that the end is noticed before anything is drawn.
    EXPECT_EQ(GeneratorSeed, 0u);
    EXPECT_EQ(Position(game), "XXX/OO./...");
}

} // namespace
} // namespace gridora::test
