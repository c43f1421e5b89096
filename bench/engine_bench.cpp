// Costs of the engine's hot paths: the computer's reply, the move finders, the end-of-game
// test, and the walk through every game the strongest level can play.
#include "game.h"
#include "players.h"
#include "random.h"
#include "strongest_walk.h"

#include <benchmark/benchmark.h>
#include <string>

namespace gridora::bench {
namespace {

// Keeps the numbers about the engine, not about painting or message boxes.
class SilentWindow : public WindowSide {
  public:
    void ShowPicture(int, Picture) override {}
    void ShowInfo() override {}
    void ShowWinnerMessage(const std::string&) override {}
    void ShowDrawMessage() override {}
};

// A fixed time of day makes every seeded draw, and so every benchmark, repeat exactly.
TimeOfDay FixedTime() {
    return {12, 34, 56, 789};
}

struct Position {
    const char* name;
    const char* rows;            // as test::SetPosition reads them
    std::uint8_t computerFigure; // 0 = the computer plays crosses
};

constexpr Position ReplyPositions[] = {
    {"Opening", ".../.../...", 0},
    {"AnswerCorner", "X../.../...", 1},
    {"OppositeCorners", "X../.O./..X", 1},
    {"WinOrBlock", "OO./XX./X..", 1},
};

// A game at the position with the computer to move.
Game Prepared(WindowSide& window, const Position& p) {
    Game game{window};
    PlayerTwo.Figure = p.computerFigure;
    PlayerOne.Figure = p.computerFigure == 0 ? 1 : 0;
    test::SetPosition(game, p.rows);
    game.State.Turn = 1;
    return game;
}

void ComputerMove(benchmark::State& state, const Position& p, std::uint8_t level) {
    SetClock(FixedTime);
    SilentWindow window;
    Game game = Prepared(window, p);
    game.State.Difficulty = level;
    const TBoard board = game.Board;
    const TState before = game.State;
    game.ComputerMove();
    if (game.State.MoveNo != before.MoveNo + 1) {
        state.SkipWithError("the computer did not move");
        return;
    }
    for (auto _ : state) {
        // Putting the position back is a few stores, small beside the reply.
        game.Board = board;
        game.State = before;
        GeneratorSeed = 0;
        FirstCorner = 0;
        game.ComputerMove();
        benchmark::DoNotOptimize(game.Board);
    }
}

struct Finder {
    const char* name;
    FindResult (Game::*find)();
};

constexpr Finder Finders[] = {
    {"FindWin", &Game::FindWin},
    {"FindBlock", &Game::FindBlock},
    {"FindThreat", &Game::FindThreat},
    {"FindFork", &Game::FindFork},
    {"FindForkBlock", &Game::FindForkBlock},
};

constexpr Position MidGame{"MidGame", "XX./XO./..O", 1};

void Find(benchmark::State& state, const Finder& f) {
    SilentWindow window;
    Game game = Prepared(window, MidGame);
    for (auto _ : state) {
        benchmark::DoNotOptimize((game.*f.find)()); // the finders leave the Board as it was
    }
}

constexpr Position EndPositions[] = {
    {"GoesOn", "XX./XO./..O", 1},
    {"Won", "XXX/OO./...", 1},
    {"Drawn", "XOX/XOO/OXX", 1},
};

void CheckGameEnd(benchmark::State& state, const Position& p) {
    SilentWindow window;
    Game game = Prepared(window, p);
    const TState before = game.State;
    for (auto _ : state) {
        game.State = before;
        game.CheckGameEnd();
        benchmark::DoNotOptimize(game.State);
    }
}

void StrongestGames(benchmark::State& state) {
    test::StrongestWalk walk;
    int games = 0;
    std::string fault;
    for (auto _ : state) {
        games = 0;
        for (std::uint8_t figure : {0, 1}) {
            for (std::uint8_t first : {0, 1}) {
                const test::Tally t = walk.Run(figure, first);
                games += t.games;
                if (fault.empty() && !t.faults.empty()) {
                    fault = t.faults.front();
                }
            }
        }
    }
    if (!fault.empty()) {
        state.SkipWithError(fault.c_str());
    }
    SetClock(FixedTime); // the walk's own clock points into it
    state.counters["games"] = games;
}

const bool registered = [] {
    for (const Position& p : ReplyPositions) {
        for (std::uint8_t level = 0; level < LevelCount; ++level) {
            const std::string name = std::string("ComputerMove/") + LevelName(level) + "/" + p.name;
            benchmark::RegisterBenchmark(
                name.c_str(), [&p, level](benchmark::State& s) { ComputerMove(s, p, level); });
        }
    }
    for (const Finder& f : Finders) {
        const std::string name = std::string(f.name) + "/" + MidGame.name;
        benchmark::RegisterBenchmark(name.c_str(), [&f](benchmark::State& s) { Find(s, f); });
    }
    for (const Position& p : EndPositions) {
        const std::string name = std::string("CheckGameEnd/") + p.name;
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&p](benchmark::State& s) { CheckGameEnd(s, p); });
    }
    benchmark::RegisterBenchmark("StrongestGames/AllFourSetUps", StrongestGames)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace gridora::bench
