// Defaults, new games, clicks and the end of a game.
#include "engine_fixture.h"

namespace gridora::test {
namespace {

// Plays games against the engine with no real window: a recorder keeps the calls the engine makes
// as short texts such as "pic 5 Cross", "info" or "win ...", and the tests compare those texts and
// the game's state. Most tests set a position, make a click and read the outcome. Against the
// computer (Mode 0) its answer comes within the same CellClick, so state read afterwards already
// includes it; with Mode 1 a click adds one mark. Positions are written row by row, cells 1 to 9,
// with a dot for an empty cell.
TEST_F(EngineTest, DefaultsAtCreationCallNothingAndLetPlayerOneCross) {
    EXPECT_EQ(game.State.Mode, 0);
    EXPECT_EQ(game.State.Turn, 0);
    EXPECT_EQ(game.State.MoveNo, 1);
    EXPECT_EQ(game.State.Active, 1);
    EXPECT_EQ(game.State.Difficulty, 1);
    EXPECT_EQ(game.FirstMove, 0);
    EXPECT_EQ(PlayerOne.Name, "Player1");
    EXPECT_EQ(PlayerTwo.Name, "Computer");
    EXPECT_EQ(PlayerOne.Figure, 0);
    EXPECT_EQ(PlayerTwo.Figure, 1);
    EXPECT_EQ(Position(game), ".../.../...");
    EXPECT_TRUE(window.calls.empty());
    const InfoTexts info = game.Info();
    EXPECT_EQ(info.crosses, "Player1");
    EXPECT_EQ(info.zeroes, "Computer");
    EXPECT_EQ(info.moveFor, "Player1");
    EXPECT_EQ(info.level, "Normal");

    game.CellClick(5);
    EXPECT_EQ(game.Board[5], MarkCross);
    // Only the first call is compared, because the computer's answer adds further calls before
    // CellClick returns.
    EXPECT_EQ(window.calls.front(), "pic 5 Cross");
}

// Addresses are compared, not contents: a change made through the table must reach the record
// itself, and a copy would pass a comparison by value.
TEST_F(EngineTest, PlayerTableEntriesAreTheTwoRecords) {
    EXPECT_EQ(&PlayerByNumber(1), &PlayerOne);
    EXPECT_EQ(&PlayerByNumber(2), &PlayerTwo);
}

// One start of a game: mode and firstMove go in; marks, moveNo and turn are what must be found
// once NewGame returns.
struct NewGameCase {
    const char* name;
    std::uint8_t mode;
    std::uint8_t firstMove;
    int marks;
    int moveNo;
    int turn;
};

// GoogleTest finds this by the argument's namespace and prints the case name in a failure, instead
// of the struct's raw bytes.
void PrintTo(const NewGameCase& c, std::ostream* os) {
    *os << c.name;
}

class NewGameTest : public EngineTest, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGameTest, ClearsBoardThenOpensForTheComputerOnly) {
    const NewGameCase& c = GetParam();
    SetPosition(game, "XOX/OX./..O");
    // Left as after a finished game, so the later check for 1 proves that NewGame makes the board
    // playable again.
    game.State.Active = 0;
    game.State.Mode = c.mode;
    game.FirstMove = c.firstMove;
    game.NewGame();

    int marks = 0;
    // Board is indexed by cell number, so counting runs from 1 to 9.
    for (int k = 1; k <= 9; ++k) {
        marks += game.Board[static_cast<std::size_t>(k)] != CellEmpty ? 1 : 0;
    }
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(game.State.MoveNo, c.moveNo);
    EXPECT_EQ(game.State.Turn, c.turn);
    EXPECT_EQ(game.State.Active, 1);
    // At least ten, not exactly ten: nine clearings and one info are common to the cases, and an
    // opening mark by the computer adds more. The ASSERT stops the test before the indexing below
    // could run past the end.
    ASSERT_GE(window.calls.size(), 10u);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(window.calls[static_cast<std::size_t>(k - 1)],
                  "pic " + std::to_string(k) + " None");
    }
    EXPECT_EQ(window.calls[9], "info");
}

// FirstMove 1 has two outcomes. Against the computer it has already moved, giving one mark, MoveNo
// 2 and Turn back at 0; with two persons the board stays empty and Turn 1 waits for player two.
INSTANTIATE_TEST_SUITE_P(Modes, NewGameTest,
                         ::testing::Values(NewGameCase{"ComputerPlayerOneFirst", 0, 0, 0, 1, 0},
                                           NewGameCase{"ComputerComputerFirst", 0, 1, 1, 2, 0},
                                           NewGameCase{"TwoPersonsPlayerOneFirst", 1, 0, 0, 1, 0},
                                           NewGameCase{"TwoPersonsPlayerTwoFirst", 1, 1, 0, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, NewGameKeepsSettingsAndFirstCorner) {
    game.State.Difficulty = 2;
    game.FirstMove = 1;
    FirstCorner = 3;
    game.State.Mode = 1;
    game.NewGame();
    EXPECT_EQ(game.State.Difficulty, 2);
    EXPECT_EQ(game.State.Mode, 1);
    EXPECT_EQ(game.FirstMove, 1);
    EXPECT_EQ(FirstCorner, 3);
}

struct RefusedCase {
    const char* name;
    std::uint8_t mode;
    std::uint8_t turn;
    std::uint8_t active;
    int cell;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedClickTest : public EngineTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedClickTest, ChangesNothingAndCallsNothing) {
    const RefusedCase& c = GetParam();
    // Cells 1 and 5 are taken and cell 3 is free, so a refusal at 3 can come only from the state,
    // and one at 1 or 5 from the cell.
    SetPosition(game, "X../.O./...");
    game.State.Mode = c.mode;
    game.State.Turn = c.turn;
    game.State.Active = c.active;
    // Copied after the case's values are set, so the comparison sees only what the click changes.
    const Game before = game;
    game.CellClick(c.cell);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(game.Board, before.Board);
    EXPECT_EQ(game.State.MoveNo, before.State.MoveNo);
    EXPECT_EQ(game.State.Turn, before.State.Turn);
    EXPECT_EQ(game.State.Active, before.State.Active);
}

// Each case leaves one reason to refuse. ComputersTurn, for example, has a running game (active 1)
// and a free cell 3, so only turn 1 in mode 0 stands in the way.
INSTANTIATE_TEST_SUITE_P(Clicks, RefusedClickTest,
                         ::testing::Values(RefusedCase{"GameOverAgainstComputer", 0, 0, 0, 3},
                                           RefusedCase{"GameOverTwoPersons", 1, 1, 0, 3},
                                           RefusedCase{"ComputersTurn", 0, 1, 1, 3},
                                           RefusedCase{"TakenCellAgainstComputer", 0, 0, 1, 5},
                                           RefusedCase{"TakenCellTwoPersons", 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, TwoPersonsAlternateMarksAndRefreshAfterEach) {
    game.State.Mode = 1;
    Clicks({1, 2});
    EXPECT_EQ(Position(game), "XO./.../...");
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"pic 1 Cross", "info", "pic 2 Zero", "info"}));
    EXPECT_EQ(game.State.Turn, 0);
    EXPECT_EQ(game.State.MoveNo, 3);
}

TEST_F(EngineTest, PersonsWinningMarkStopsTheComputer) {
    SetPosition(game, "XX./OO./...");
    game.CellClick(3);
    // The order matters: the mark and the panel come before the line is looked for, so Turn has
    // already passed on when the win is found.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"pic 3 Cross", "info", "pic 1 redCross", "pic 2 redCross",
                                        "pic 3 redCross", "win Player1 has won!"}));
    EXPECT_EQ(game.State.Active, 0);
    EXPECT_EQ(game.State.Turn, 1); // the panel named the computer as the one to move
    EXPECT_EQ(Position(game), "XXX/OO./...");
}

TEST_F(EngineTest, ComputersWinningMarkNamesPlayerTwo) {
    SetPosition(game, "XX./OO./..X");
    // Cell 7 gives crosses 1, 2, 7 and 9, which is no line, so the computer gets its turn and
    // completes 4-5-6 rather than blocking at 3 or 8.
    game.CellClick(7);
    EXPECT_EQ(game.Board[6], MarkZero);
    EXPECT_EQ(window.calls.back(), "win Computer has won!");
    EXPECT_EQ(window.Count("pic 4 redZero"), 1);
}

TEST_F(EngineTest, TwoPersonWinnerIsWhoeverMadeTheLastMark) {
    game.State.Mode = 1;
    PlayerTwo.Name = "Bea";
    // Crosses get 4, 5 and 9, zeroes 1, 2 and 3, so the sixth click wins for player two.
    Clicks({4, 1, 5, 2, 9, 3});
    EXPECT_EQ(window.calls.back(), "win Bea has won!");
    EXPECT_EQ(window.Count("pic 1 redZero"), 1);

    game.NewGame();
    Clicks({1, 4, 2, 5, 3});
    EXPECT_EQ(window.calls.back(), "win Player1 has won!");
}

TEST_F(EngineTest, DoubleLineWinsOnTheLowerLineOnly) {
    game.State.Mode = 1;
    // Cell 5 completes row 4-5-6 and column 2-5-8 at once.
    SetPosition(game, "OXO/X.X/OXO");
    game.CellClick(5);
    // The row is found before the column: cells 2 and 8 are not recoloured and the win is
    // announced once.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"pic 5 Cross", "info", "pic 4 redCross", "pic 5 redCross",
                                        "pic 6 redCross", "win Player1 has won!"}));
}

TEST_F(EngineTest, NinthMarkCompletingALineIsAWinNotADraw) {
    game.State.Mode = 1;
    SetPosition(game, "XOX/XOO/.XO");
    // Cell 7 completes 1-4-7 on a full board, so the line must be looked for before the draw is
    // declared.
    game.CellClick(7);
    EXPECT_EQ(window.Count("win "), 1);
    EXPECT_EQ(window.Count("draw"), 0);
    EXPECT_EQ(game.State.MoveNo, 10);
}

TEST_F(EngineTest, NinthMarkWithoutALineIsADrawAndTheComputerDoesNotMove) {
    SetPosition(game, "XOX/XOO/OX.");
    game.CellClick(9);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"pic 9 Cross", "info", "draw"}));
    EXPECT_EQ(game.State.Active, 0);
    // A full board could not show an attempted move by the computer, so the seed is checked as
    // well.
    EXPECT_EQ(GeneratorSeed, 0u);
}

TEST_F(EngineTest, RedColourComesFromTheLinesFirstCellWhoeverOwnsTheFigure) {
    PlayerOne.Figure = 1;
    PlayerTwo.Figure = 0;
    SetPosition(game, "OO./XX./...");
    // Player one now plays zeroes: the mark and its red picture follow the figure, while the name
    // follows the player.
    game.CellClick(3);
    EXPECT_EQ(game.Board[3], MarkZero);
    EXPECT_EQ(window.calls.front(), "pic 3 Zero");
    EXPECT_EQ(window.Count("pic 1 redZero"), 1);
    EXPECT_EQ(window.calls.back(), "win Player1 has won!");
}

TEST_F(EngineTest, EmptyWinnerNameLeavesTheLeadingBlank) {
    PlayerOne.Name.clear();
    SetPosition(game, "XX./OO./...");
    game.CellClick(3);
    EXPECT_EQ(window.calls.back(), "win  has won!");
}

TEST_F(EngineTest, ClicksAfterTheEndAreIgnoredUntilNewGame) {
    SetPosition(game, "XX./OO./...");
    game.CellClick(3);
    // Drops the winning click's four "pic" calls, which would otherwise make the count after
    // NewGame 13 instead of 9.
    window.calls.clear();
    Clicks({7, 8, 9});
    EXPECT_TRUE(window.calls.empty());
    game.NewGame();
    EXPECT_EQ(window.Count("pic"), 9);
    game.CellClick(7);
    EXPECT_EQ(game.Board[7], MarkCross);
}

TEST_F(EngineTest, InfoFollowsFiguresAndTurnInBothModes) {
    PlayerOne.Name = "Ann";
    PlayerTwo.Name = "Bob";
    PlayerOne.Figure = 1;
    PlayerTwo.Figure = 0;
    game.State.Mode = 1;
    game.State.Turn = 1;
    game.State.Difficulty = 2;
    const InfoTexts info = game.Info();
    EXPECT_EQ(info.crosses, "Bob");
    EXPECT_EQ(info.zeroes, "Ann");
    EXPECT_EQ(info.moveFor, "Bob");
    EXPECT_EQ(info.level, "Strongest");
    game.State.Difficulty = 0;
    EXPECT_EQ(game.Info().level, "Easiest");
}

// The window hands in translated words; the engine uses them for the default names, the
// level and both sides of the winner's name, and nothing else changes.
TEST(EngineTexts, AGivenTableNamesThePlayersLevelsAndWinner) {
    Recorder window;
    GameTexts texts;
    texts.player1 = "Jugador1";
    texts.computer = "Ordenador";
    texts.winnerBefore = "\u00a1";
    texts.winnerAfter = " ha ganado!";
    texts.levels = {"F\u00e1cil", "Normal", "Dif\u00edcil"};
    // The table is filled first because construction already takes the default names from it.
    Game game(window, texts);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(PlayerOne.Name, "Jugador1");
    EXPECT_EQ(PlayerTwo.Name, "Ordenador");
    game.State.Difficulty = 2;
    EXPECT_EQ(game.Info().level, "Dif\u00edcil");
    // A level outside the three in the table must give an empty text.
    game.State.Difficulty = 7;
    EXPECT_EQ(game.Info().level, "");

    game.State.Mode = 1;
    SetPosition(game, "XX./OO./...");
    game.CellClick(3);
    EXPECT_EQ(window.calls.back(), "win \u00a1Jugador1 ha ganado!");
    PlayerTwo.Name.clear();
    game.NewGame();
    // Set after NewGame, which puts Turn back to 0 here; without it the click on 6 would place a
    // cross and complete no line.
    game.State.Turn = 1;
    SetPosition(game, "XX./OO./X..");
    game.CellClick(6);
    EXPECT_EQ(window.calls.back(), "win \u00a1 ha ganado!");
}

} // namespace
} // namespace gridora::test
