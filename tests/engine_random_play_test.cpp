// A long seeded run of random clicks, new games and settings changes under random clocks.
// After every event the board, the state, the nine buttons and the end messages must tell
// one consistent story. GRIDORA_RANDOM_SEED picks another run, GRIDORA_RANDOM_EVENTS another
// length; a failure names its seed and event so it can be replayed.
#include "engine_fixture.h"
#include "random_play_support.h"

#include <charconv>
#include <cstdlib>
#include <random>
#include <string_view>

namespace gridora::test {
namespace {

constexpr std::uint32_t DefaultSeed = 271828;
constexpr std::uint64_t DefaultEvents = 1'000'000;

// Kept apart from the engine's own helpers so that a fault there cannot hide itself here.
Cell MarkForFigure(std::uint8_t figure) {
    return figure == 0 ? MarkCross : MarkZero;
}

// Bit k stands for cell k.
unsigned CellsOf(int line) {
    unsigned mask = 0;
    for (int k : Lines[static_cast<std::size_t>(line - 1)]) {
        mask |= 1u << k;
    }
    return mask;
}

int Count(const TBoard& b, Cell v) {
    int n = 0;
    for (std::size_t k = 1; k <= 9; ++k) {
        n += b[k] == v ? 1 : 0;
    }
    return n;
}

// Everything the settings dialog sets.
struct Settings {
    std::string name1;
    std::string name2;
    std::uint8_t figure1 = 0;
    std::uint8_t figure2 = 1;
    std::uint8_t mode = 0;
    std::uint8_t difficulty = 1;
    std::uint8_t firstMove = 0;
};

// Compares in place: copying the names on every event would dominate the run.
bool Holds(const Game& g, const Settings& s) {
    return PlayerOne.Name == s.name1 && PlayerTwo.Name == s.name2 &&
           PlayerOne.Figure == s.figure1 && PlayerTwo.Figure == s.figure2 &&
           g.State.Mode == s.mode && g.State.Difficulty == s.difficulty &&
           g.FirstMove == s.firstMove;
}

// Stands in for the main window: mirrors the nine buttons and checks each call against the
// game at the moment it is made. Keeps only the first fault.
class Panel : public WindowSide {
  public:
    /// Watches game, whose window this panel is; game is made after it.
    void Watch(const Game& game) { game_ = &game; }

    void ShowPicture(int cell, Picture p) override {
        ++calls;
        if (cell < 1 || cell > 9) {
            return Fault("a picture for cell " + std::to_string(cell));
        }
        const auto k = static_cast<std::size_t>(cell);
        const Cell v = game_->Board[k];
        if (p == Picture::None) {
            // Only a new game blanks buttons, and it restarts the state before that.
            if (game_->State.MoveNo != 1 || game_->State.Active != 1) {
                Fault("button " + std::to_string(cell) + " blanked during a game");
            }
            ended = false;
            red = 0;
        } else if (ended || game_->State.Active == 0) {
            Fault(Recorder::Name(p) + " on cell " + std::to_string(cell) + " after the game's end");
        } else if (p == Picture::Cross || p == Picture::Zero) {
            if (buttons[k] != Picture::None) {
                Fault(Recorder::Name(p) + " on cell " + std::to_string(cell) +
                      ", already showing " + Recorder::Name(buttons[k]));
            } else if (Plain(v) != p) {
                Fault(Recorder::Name(p) + " on cell " + std::to_string(cell) + " holding " +
                      std::to_string(v));
            }
        } else {
            if (Red(v) != p) {
                Fault(Recorder::Name(p) + " on cell " + std::to_string(cell) + " holding " +
                      std::to_string(v));
            }
            red |= 1u << cell;
        }
        buttons[k] = p;
    }

    void ShowInfo() override { ++calls; }

    void ShowWinnerMessage(const std::string& text) override {
        ++calls;
        ++wins;
        if (ended) {
            return Fault("a second end message, \"" + text + "\"");
        }
        ended = true;
        const int line = CompletedLine(game_->Board);
        if (line == 0) {
            return Fault("\"" + text + "\" with no completed line");
        }
        if (red != CellsOf(line)) {
            return Fault("\"" + text + "\" but the red buttons are not line " +
                         std::to_string(line));
        }
        const Cell mark = game_->Board[Lines[static_cast<std::size_t>(line - 1)][0]];
        const TPlayer& owner = MarkForFigure(PlayerOne.Figure) == mark ? PlayerOne : PlayerTwo;
        if (text != owner.Name + " has won!") {
            Fault("\"" + text + "\" when line " + std::to_string(line) + " is " + owner.Name +
                  "'s");
        }
    }

    void ShowDrawMessage() override {
        ++calls;
        ++draws;
        if (ended) {
            return Fault("a second end message, a draw");
        }
        ended = true;
        if (game_->State.MoveNo != 10) {
            Fault("a draw at move " + std::to_string(game_->State.MoveNo));
        } else if (const int line = CompletedLine(game_->Board); line != 0) {
            Fault("a draw with line " + std::to_string(line) + " completed");
        }
    }

    std::array<Picture, 10> buttons{};
    bool ended = false; // a winner or draw message has been shown in this game
    unsigned red = 0;   // the cells painted red in this game
    std::uint64_t calls = 0;
    std::uint64_t wins = 0;
    std::uint64_t draws = 0;
    std::string fault;

  private:
    void Fault(std::string what) {
        if (fault.empty()) {
            fault = std::move(what);
        }
    }

    const Game* game_ = nullptr;
};

// Returns what is wrong after an event, or nothing. click is the clicked cell, 0 when the
// event started a new game; was and wasBoard are the state and board before it.
// Whether v is one of the three cell values.
constexpr bool IsCellValue(Cell v) {
    return v == CellEmpty || v == MarkCross || v == MarkZero;
}

std::string Check(const Game& g, const Panel& panel, const TState& was, const TBoard& wasBoard,
                  int click) {
    const TBoard& b = g.Board;
    const TState& s = g.State;
    for (std::size_t k = 1; k <= 9; ++k) {
        if (!IsCellValue(b[k])) {
            return "cell " + std::to_string(k) + " holds " + std::to_string(b[k]);
        }
    }
    const int marks = Marks(b);
    if (s.MoveNo != marks + 1) {
        return "MoveNo " + std::to_string(s.MoveNo) + " with " + std::to_string(marks) + " marks";
    }
    // Turns alternate from the opener, who therefore owns the odd-numbered marks.
    const TPlayer& opener = g.FirstMove == 0 ? PlayerOne : PlayerTwo;
    const TPlayer& second = g.FirstMove == 0 ? PlayerTwo : PlayerOne;
    if (Count(b, MarkForFigure(opener.Figure)) != (marks + 1) / 2 ||
        Count(b, MarkForFigure(second.Figure)) != marks / 2) {
        return "the marks do not alternate from the opener";
    }
    if (s.Turn != (g.FirstMove ^ (marks & 1))) {
        return "Turn " + std::to_string(s.Turn) + " after " + std::to_string(marks) + " marks";
    }
    if (s.Mode == 0 && s.Active == 1 && s.Turn != 0) {
        return "the computer left its turn unplayed";
    }
    const int line = CompletedLine(b);
    const bool over = line != 0 || marks == 9;
    if (was.Active == 0 && s.Active == 1 && click != 0) {
        return "a click brought an ended game back to life";
    }
    if (s.Active != (over ? 0 : 1)) {
        return over ? "the game goes on after its end" : "the game ended early";
    }
    if (panel.ended != over) {
        return over ? "the game ended without a message" : "an end message during the game";
    }
    for (std::size_t k = 1; k <= 9; ++k) {
        const bool onRedLine = line != 0 && (CellsOf(line) >> k & 1u) != 0;
        const Picture want = onRedLine ? Red(b[k]) : Plain(b[k]);
        if (panel.buttons[k] != want) {
            return "button " + std::to_string(k) + " shows " + Recorder::Name(panel.buttons[k]) +
                   " instead of " + Recorder::Name(want);
        }
    }

    if (click == 0) {
        const int opening = s.Mode == 0 && g.FirstMove == 1 ? 1 : 0;
        return marks == opening ? "" : "a new game starts with " + std::to_string(marks) + " marks";
    }
    const auto k = static_cast<std::size_t>(click);
    if (was.Active == 0 || wasBoard[k] != CellEmpty || (was.Mode == 0 && was.Turn != 0)) {
        if (panel.calls != 0 || b != wasBoard || s.MoveNo != was.MoveNo || s.Turn != was.Turn ||
            s.Active != was.Active) {
            return "a refused click changed the game";
        }
        return "";
    }
    TBoard expected = wasBoard;
    expected[k] = MarkForFigure((was.Turn == 0 ? PlayerOne : PlayerTwo).Figure);
    if (s.Mode == 1 || CompletedLine(expected) != 0 || Marks(expected) == 9) {
        return b == expected ? "" : "the click did not place exactly its own mark";
    }
    // The computer answers with one mark of its own on a cell that was empty.
    int answers = 0;
    for (std::size_t c = 1; c <= 9; ++c) {
        if (b[c] == expected[c]) {
            continue;
        }
        if (expected[c] != CellEmpty || b[c] != MarkForFigure(PlayerTwo.Figure)) {
            return "the computer's answer changed cell " + std::to_string(c);
        }
        ++answers;
    }
    return answers == 1 ? "" : "the computer placed " + std::to_string(answers) + " marks";
}

// "x" and "o" are red marks.
std::string Describe(const Game& g, const Panel& panel) {
    std::string buttons;
    for (std::size_t k = 1; k <= 9; ++k) {
        buttons += ".XOxo"[static_cast<int>(panel.buttons[k])];
        if (k == 3 || k == 6) {
            buttons += '/';
        }
    }
    return "board " + Position(g) + ", buttons " + buttons + ", mode " +
           std::to_string(g.State.Mode) + ", level " + std::to_string(g.State.Difficulty) +
           ", first " + std::to_string(g.FirstMove) + ", figures " +
           std::to_string(PlayerOne.Figure) + std::to_string(PlayerTwo.Figure) + ", move " +
           std::to_string(g.State.MoveNo) + ", turn " + std::to_string(g.State.Turn) + ", active " +
           std::to_string(g.State.Active);
}

// Reads a whole number from the environment; leaves value alone when the variable is unset.
const std::array<const char*, 6> Names{"Player1", "Computer",     "Ann",
                                       "",        "Zoë Ångström", "Bartholomew the Undefeated"};

class RandomPlayTest : public EngineTest {};

TEST_F(RandomPlayTest, BoardButtonsAndMessagesStayConsistent) {
    std::uint32_t seed = DefaultSeed;
    std::uint64_t events = DefaultEvents;
    ASSERT_TRUE(FromEnvironment("GRIDORA_RANDOM_SEED", seed)) << "needs a 32-bit whole number";
    ASSERT_TRUE(FromEnvironment("GRIDORA_RANDOM_EVENTS", events)) << "needs a whole number";
    SCOPED_TRACE("replay with GRIDORA_RANDOM_SEED=" + std::to_string(seed));

    std::mt19937 rng(seed);
    // The generator's output is the same everywhere; the standard distributions' is not.
    auto below = [&rng](std::uint32_t n) { return static_cast<std::uint8_t>(rng() % n); };
    Panel panel;
    Game game{panel}; // in place of the fixture's, which shows on its recorder
    panel.Watch(game);
    std::string history; // the events of the current game, for the failure message
    std::uint64_t refused = 0;
    Settings chosen{PlayerOne.Name,  PlayerTwo.Name,        PlayerOne.Figure, PlayerTwo.Figure,
                    game.State.Mode, game.State.Difficulty, game.FirstMove};

    for (std::uint64_t i = 0; i < events; ++i) {
        const TimeOfDay t{below(24), below(60), below(60), static_cast<int>(rng() % 1000)};
        SetClock([t] { return t; });
        const TState was = game.State;
        const TBoard wasBoard = game.Board;
        panel.calls = 0;
        int click = 0;
        // Like a person, start over soon after a game's end and seldom during one.
        const std::uint32_t roll = below(100);
        const std::uint32_t restart = was.Active == 1 ? 2 : 25;
        if (roll < restart / 2) {
            history = "new game;";
            game.NewGame();
        } else if (roll < restart) {
            chosen.name1 = Names[below(Names.size())];
            chosen.name2 = Names[below(Names.size())];
            chosen.figure1 = below(2);
            chosen.figure2 = chosen.figure1 == 0 ? 1 : 0;
            chosen.mode = below(2);
            chosen.difficulty = below(LevelCount);
            chosen.firstMove = below(2);
            history = "settings mode " + std::to_string(chosen.mode) + " level " +
                      std::to_string(chosen.difficulty) + " figure " +
                      std::to_string(chosen.figure1) + " first " +
                      std::to_string(chosen.firstMove) + ";";
            // In the order the settings dialog's OK applies them.
            PlayerOne.Name = chosen.name1;
            PlayerTwo.Name = chosen.name2;
            PlayerOne.Figure = chosen.figure1;
            PlayerTwo.Figure = chosen.figure2;
            game.State.Mode = chosen.mode;
            game.State.Difficulty = chosen.difficulty;
            game.State.Turn = game.FirstMove = chosen.firstMove;
            panel.ShowInfo();
            game.NewGame();
        } else {
            click = below(9) + 1;
            history += " " + std::to_string(click);
            game.CellClick(click);
            const bool taken = wasBoard[static_cast<std::size_t>(click)] != CellEmpty;
            refused += was.Active == 0 || taken ? 1 : 0;
        }
        std::string fault = panel.fault;
        if (fault.empty()) {
            fault = Check(game, panel, was, wasBoard, click);
        }
        if (fault.empty() && !Holds(game, chosen)) {
            fault = "the settings changed";
        }
        if (!fault.empty()) {
            FAIL() << "event " << i << ": " << fault << "\n  " << Describe(game, panel)
                   << "\n  events of this game: " << history;
        }
    }
    // Guards against a mix of events that never reaches the interesting cases.
    EXPECT_GT(panel.wins, 0u);
    EXPECT_GT(panel.draws, 0u);
    EXPECT_GT(refused, 0u);
}

} // namespace
} // namespace gridora::test
