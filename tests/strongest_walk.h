// Plays out every game the strongest level can play, over all opponent moves and all random
// outcomes (each opening corner, each cell the random fallback could return). Shared by the
// exhaustive test and the benchmark, so it reports faults instead of asserting.
#pragma once

#include "engine_support.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gridora::test {

struct Tally {
    int games = 0;
    int computerWins = 0;
    int draws = 0;
    std::vector<std::vector<int>> losses; // the cells of each lost game, in move order
    int Losses() const { return static_cast<int>(losses.size()); }
    std::vector<std::string> faults; // broken invariants; the branch stops at each
};

/// Changes the player table, the generator, FirstCorner and the clock; the clock it leaves
/// behind reads this object, so set another before the walk goes away.
class StrongestWalk {
  public:
    StrongestWalk() {
        for (std::uint32_t v = 1; v <= 9; ++v) {
            clockFor[v] = ClockForFirstDraw(v);
        }
    }

    Tally Run(std::uint8_t personFigure, std::uint8_t firstMove) {
        Tally tally;
        for (int f = 0; f < (firstMove == 1 ? 4 : 1); ++f) {
            auto node = Fresh(personFigure, firstMove);
            GeneratorSeed = SeedForCorner(static_cast<std::uint32_t>(f));
            node->game.NewGame();
            node->savedCorner = FirstCorner;
            Walk(*node, tally);
        }
        return tally;
    }

  private:
    struct Node {
        Recorder window;
        Game game{window};
        int savedCorner = 0;
        std::unique_ptr<Node> Copy() const {
            const auto players = PlayerTable; // a new Game resets the player records
            auto n = std::make_unique<Node>();
            PlayerTable = players;
            // The play, not the window: the copy shows on its own.
            n->game.State = game.State;
            n->game.FirstMove = game.FirstMove;
            n->game.Board = game.Board;
            n->game.Grid = game.Grid;
            n->window = window;
            n->savedCorner = FirstCorner;
            return n;
        }
    };

    std::unique_ptr<Node> Fresh(std::uint8_t personFigure, std::uint8_t firstMove) {
        auto n = std::make_unique<Node>();
        PlayerOne.Name = "Person";
        PlayerTwo.Name = "Machine";
        PlayerOne.Figure = personFigure;
        PlayerTwo.Figure = personFigure == 0 ? 1 : 0;
        n->game.State.Difficulty = 2;
        n->game.FirstMove = firstMove;
        return n;
    }

    static std::uint32_t SeedForCorner(std::uint32_t f) {
        for (std::uint32_t seed = 0;; ++seed) {
            GeneratorSeed = seed;
            if (RandomBelow(4) == f) {
                return seed;
            }
        }
    }

    static std::vector<int> Moves(const Recorder& r) {
        std::vector<int> cells;
        for (const auto& c : r.calls) {
            if (c.size() > 6 && c.rfind("pic ", 0) == 0 &&
                (c.substr(6) == "Cross" || c.substr(6) == "Zero")) {
                cells.push_back(c[4] - '0');
            }
        }
        return cells;
    }

    static void Fault(const Node& n, const std::string& what, Tally& tally) {
        std::string moves;
        for (int k : Moves(n.window)) {
            moves += std::to_string(k);
        }
        tally.faults.push_back(what + " after moves " + moves);
    }

    void Finish(const Node& n, Tally& tally) {
        ++tally.games;
        if (n.window.Count("win Person") > 0) {
            tally.losses.push_back(Moves(n.window));
        } else if (n.window.Count("win Machine") > 0) {
            ++tally.computerWins;
        } else if (n.window.Count("draw") != 1) {
            Fault(n, std::to_string(n.window.Count("draw")) + " draw messages", tally);
        } else {
            ++tally.draws;
        }
    }

    void Walk(const Node& n, Tally& tally) {
        if (n.game.State.Active == 0) {
            Finish(n, tally);
            return;
        }
        if (n.game.State.Turn != 0) {
            Fault(n, "the computer kept the turn", tally);
            return;
        }
        for (int k = 1; k <= 9; ++k) {
            if (n.game.Board[static_cast<std::size_t>(k)] != CellEmpty) {
                continue;
            }
            // Try the reply with the random fallback forced to each cell left empty in turn; if
            // the reply never asks the clock, one try covers it. After the person's ninth mark
            // no cell is left and the computer does not move: one try, with any clock.
            std::vector<int> targets;
            for (int target = 1; target <= 9; ++target) {
                if (target != k && n.game.Board[static_cast<std::size_t>(target)] == CellEmpty) {
                    targets.push_back(target);
                }
            }
            if (targets.empty()) {
                targets.push_back(k);
            }
            for (int target : targets) {
                const TimeOfDay t = clockFor[static_cast<std::size_t>(target)];
                clockAsked = false;
                SetClock([this, t] {
                    clockAsked = true;
                    return t;
                });
                FirstCorner = n.savedCorner;
                auto next = n.Copy();
                next->game.CellClick(k);
                const bool asked = clockAsked; // the walk below asks the clock again
                next->savedCorner = FirstCorner;
                int marks = 0;
                for (int c = 1; c <= 9; ++c) {
                    marks += next->game.Board[static_cast<std::size_t>(c)] != CellEmpty ? 1 : 0;
                }
                if (marks != next->game.State.MoveNo - 1) {
                    Fault(*next, "a mark went on a taken cell", tally);
                    return;
                }
                Walk(*next, tally);
                if (!asked) {
                    break;
                }
            }
        }
    }

    std::array<TimeOfDay, 10> clockFor{};
    bool clockAsked = false;
};

} // namespace gridora::test
