// The game in progress: its state, the board, the turn flow and the computer player.
// The main window owns one Game and reaches it only through these operations; the Game
// reaches the window only through WindowSide.
#pragma once

#include "board.h"
#include "state.h"
#include "window_side.h"

#include <array>
#include <cstdint>
#include <string>

namespace gridora {

/// A move finder's answer; cell (1 to 9) counts only when found is true.
struct FindResult {
    bool found = false;
    int cell = 0;
};

/// The corner with which the "Strongest" level opened its latest game: 0, 1, 2, 3 for
/// cells 1, 3, 7, 9. Kept across games.
inline int FirstCorner = 0;

/// The texts the engine puts into names and messages. The defaults are the program's own
/// English words; the window hands in their translations, so the engine needs no toolkit.
struct GameTexts {
    std::string player1 = "Player1";
    std::string computer = "Computer";
    /// The winner message is winnerBefore + the winner's name + winnerAfter.
    std::string winnerBefore;
    std::string winnerAfter = " has won!";
    std::array<std::string, LevelCount> levels = EnglishLevelNames();

    /// The levels' names as LevelNames holds them.
    static std::array<std::string, LevelCount> EnglishLevelNames();
};

/// The four values of the information panel, in the order crosses, zeroes, to move, level.
struct InfoTexts {
    std::string crosses;
    std::string zeroes;
    std::string moveFor;
    std::string level;
};

/// Everything the Settings dialog sets, handed to the game whole. Built with its defaults
/// it holds how every run starts, but for the names (see DefaultSettings).
struct GameSettings {
    std::string name1;             // player 1's name
    std::string name2;             // player 2's name; against the computer the computer's
    bool oneOnCrosses = true;      // player 1 plays crosses, player 2 zeroes; else the other way
    bool computer = true;          // player 2 is the computer; else a second person
    int level = DefaultDifficulty; // an index of LevelNames; else unchanged
    int firstMove = 0;             // 0 player 1 opens each game, 1 player 2; else unchanged
};

/// Returns the settings every run starts with, the default names taken from texts.
GameSettings DefaultSettings(const GameTexts& texts);

class Game {
  public:
    /// Sets the start-up defaults, including both player records named from texts, and
    /// empties the board. Calls nothing on the window.
    explicit Game(WindowSide& window, GameTexts texts = {});

    /// Takes the names, figures, opponent, level and first mover; starts no game, calls
    /// nothing on the window.
    void TakeSettings(const GameSettings& settings);

    /// Empties the board and starts a game; the computer opens when it moves first.
    void NewGame();
    /// A person's click on cell k (1 to 9); ignored when the game is over, when it is the
    /// computer's turn or when the cell is taken.
    void CellClick(int k);
    /// Places the computer's mark in empty cell k and gives the turn back to player 1.
    void PlaceComputerMark(int k);
    /// Ends the game on the first completed line, or on a full board.
    void CheckGameEnd();
    /// Paints line n (1 to 8) red and shows the winner message.
    void ShowWinner(int line);
    /// The computer's turn: judges the last move, then plays a cell chosen by its level.
    void ComputerMove();

    /// Copies Board into Grid.
    void FillGrid();
    FindResult FindWin();
    FindResult FindBlock();
    FindResult FindThreat();
    FindResult FindFork();
    FindResult FindForkBlock();
    /// Returns an empty cell drawn at random; at least one cell must be empty.
    int RandomFreeCell();

    /// Returns what the information panel shows for the current state.
    InfoTexts Info() const;

    TState State;
    std::uint8_t FirstMove = 0; // 0 = player 1 opens each new game, 1 = player 2
    TBoard Board{};
    TGrid Grid{};

  private:
    enum class Count { LastWithOneHit, FirstWithTwoHits };
    FindResult Scan(Cell trialMark, bool threatSums, Count count);
    int ChooseStrongest();
    void Place(int k, Cell mark);

    WindowSide* window_;
    GameTexts texts_;
};

} // namespace gridora
