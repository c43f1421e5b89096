// Start-up defaults, new games, the turn flow and the end-of-game test.
#include "game.h"

#include "players.h"

#include <algorithm>
#include <utility>

namespace gridora {

namespace {
Picture PictureOf(Cell mark) {
    return mark == MarkCross ? Picture::Cross : Picture::Zero;
}
} // namespace

// LevelNames holds C strings, and the copy builds a std::string from each. LevelCount is
// LevelNames.size(), so the target always has room.
std::array<std::string, LevelCount> GameTexts::EnglishLevelNames() {
    std::array<std::string, LevelCount> names;
    std::copy(LevelNames.begin(), LevelNames.end(), names.begin());
    return names;
}

GameSettings DefaultSettings(const GameTexts& texts) {
    GameSettings settings;
    settings.name1 = texts.player1;
    settings.name2 = texts.computer;
    return settings;
}

Game::Game(WindowSide& window, GameTexts texts) : window_(&window), texts_(std::move(texts)) {
    // Reads the member texts_, because the parameter has been moved from by now. The player
    // records are program-wide, so this fills them for every user of the table.
    TakeSettings(DefaultSettings(texts_));
    Board.fill(CellEmpty);
}

void Game::TakeSettings(const GameSettings& settings) {
    PlayerOne.Name = settings.name1;
    PlayerTwo.Name = settings.name2;
    PlayerOne.Figure = settings.oneOnCrosses ? 0 : 1;
    PlayerTwo.Figure = settings.oneOnCrosses ? 1 : 0;
    State.Mode = settings.computer ? 0 : 1;
    // A number that is no level leaves Difficulty as it was, so it stays a valid index.
    if (IsLevel(settings.level)) {
        State.Difficulty = static_cast<std::uint8_t>(settings.level);
    }
    // Turn changes with each mark, so FirstMove keeps the choice for NewGame to copy back.
    if (settings.firstMove == 0 || settings.firstMove == 1) {
        State.Turn = static_cast<std::uint8_t>(settings.firstMove);
        FirstMove = static_cast<std::uint8_t>(settings.firstMove);
    }
}

void Game::NewGame() {
    State.MoveNo = 1;
    State.Active = 1;
    State.Turn = FirstMove;
    for (int k = 1; k <= 9; ++k) {
        window_->ShowPicture(k, Picture::None);
    }
    // The board must be empty before ComputerMove, which starts with CheckGameEnd: a completed
    // line from the last game would end the new one.
    Board.fill(CellEmpty);
    window_->ShowInfo();
    if (State.Mode == 0 && State.Turn == 1) {
        ComputerMove();
    }
}

void Game::Place(int k, Cell mark) {
    Board[static_cast<std::size_t>(k)] = mark;
    window_->ShowPicture(k, PictureOf(mark));
}

void Game::CellClick(int k) {
    if (k < 1 || k > 9 || State.Active == 0) {
        return;
    }
    if (Board[static_cast<std::size_t>(k)] != CellEmpty) {
        return;
    }
    if (State.Mode == 0) {
        if (State.Turn != 0) {
            return;
        }
        Place(k, MarkOf(PlayerOne.Figure));
        // Turn and MoveNo advance first because ComputerMove begins by judging this mark. After
        // the ninth mark MoveNo is 10, so CheckGameEnd clears Active and no search for an empty
        // cell starts.
        State.Turn = 1;
        ++State.MoveNo;
        window_->ShowInfo();
        ComputerMove();
        return;
    }
    const TPlayer& mover = State.Turn == 0 ? PlayerOne : PlayerTwo;
    Place(k, MarkOf(mover.Figure));
    State.Turn = State.Turn == 0 ? 1 : 0;
    ++State.MoveNo;
    window_->ShowInfo();
    CheckGameEnd();
}

void Game::PlaceComputerMark(int k) {
    Place(k, MarkOf(PlayerTwo.Figure));
    ++State.MoveNo;
    // Turn must be 0 before CheckGameEnd, so that ShowWinner names player 2 when this mark wins.
    State.Turn = 0;
    window_->ShowInfo();
    CheckGameEnd();
}

void Game::CheckGameEnd() {
    std::array<Cell, 8> sums{};
    for (int line = 1; line <= 8; ++line) {
        sums[static_cast<std::size_t>(line - 1)] = LineSum(Board, line);
    }
    for (int line = 1; line <= 8; ++line) {
        const Cell sum = sums[static_cast<std::size_t>(line - 1)];
        // Only full lines of one mark match: mixed full lines sum to 1 or 2, and a line with an
        // empty cell to -8 at most (1 + 1 - 10).
        if (sum == SumThreeZeroes || sum == SumThreeCrosses) {
            ShowWinner(line);
            State.Active = 0;
            break;
        }
    }
    // Nine marks make MoveNo 10. A win with the ninth mark has already cleared Active, so it is
    // not also reported as a draw.
    if (State.Active == 1 && State.MoveNo == 10) {
        State.Active = 0;
        window_->ShowDrawMessage();
    }
}

void Game::ShowWinner(int line) {
    const auto& cells = Lines[static_cast<std::size_t>(line - 1)];
    // The line is complete, so its first cell tells the mark of all three.
    const Picture red = Board[cells[0]] == MarkZero ? Picture::RedZero : Picture::RedCross;
    for (int k : cells) {
        window_->ShowPicture(k, red);
    }
    // Every mark passes the turn on before this test, so Turn names the loser.
    const TPlayer& winner = PlayerByNumber(State.Turn == 1 ? 1 : 2);
    window_->ShowWinnerMessage(texts_.winnerBefore + winner.Name + texts_.winnerAfter);
}

InfoTexts Game::Info() const {
    // The panel lists crosses first, so the names swap when player 1 plays zeroes.
    const bool oneOnCrosses = PlayerOne.Figure == 0;
    return {oneOnCrosses ? PlayerOne.Name : PlayerTwo.Name,
            oneOnCrosses ? PlayerTwo.Name : PlayerOne.Name,
            State.Turn == 0 ? PlayerOne.Name : PlayerTwo.Name,
            IsLevel(State.Difficulty) ? texts_.levels[State.Difficulty] : std::string()};
}

} // namespace gridora
