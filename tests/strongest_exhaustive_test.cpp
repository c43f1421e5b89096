// Every game the strongest level can play, over all opponent moves and all random outcomes
// (each opening corner, each cell the random fallback could return).
#include "engine_fixture.h"

#include <map>
#include <memory>

namespace gridora::test {
namespace {

struct Tally {
    int games = 0;
    int computerWins = 0;
    int draws = 0;
    std::vector<std::vector<int>> losses; // the cells of each lost game, in move order
};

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
            n->game = game;
            n->game.SetWindow(n->window);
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

    void Finish(const Node& n, Tally& tally) {
        ++tally.games;
        if (n.window.Count("win Person") > 0) {
            tally.losses.push_back(Moves(n.window));
        } else if (n.window.Count("win Machine") > 0) {
            ++tally.computerWins;
        } else {
            ASSERT_EQ(n.window.Count("draw"), 1);
            ++tally.draws;
        }
    }

    void Walk(const Node& n, Tally& tally) {
        if (n.game.State.Active == 0) {
            Finish(n, tally);
            return;
        }
        ASSERT_EQ(n.game.State.Turn, 0);
        for (int k = 1; k <= 9; ++k) {
            if (n.game.Board[static_cast<std::size_t>(k)] != CellEmpty) {
                continue;
            }
            // Try the reply with the random fallback forced to each empty cell in turn; if the
            // reply never asks the clock, one try covers it.
            for (int target = 1; target <= 9; ++target) {
                if (target == k || n.game.Board[static_cast<std::size_t>(target)] != CellEmpty) {
                    continue;
                }
                bool asked = false;
                const TimeOfDay t = clockFor[static_cast<std::size_t>(target)];
                SetClock([&asked, t] {
                    asked = true;
                    return t;
                });
                FirstCorner = n.savedCorner;
                auto next = n.Copy();
                next->game.CellClick(k);
                next->savedCorner = FirstCorner;
                int marks = 0;
                for (int c = 1; c <= 9; ++c) {
                    marks += next->game.Board[static_cast<std::size_t>(c)] != CellEmpty ? 1 : 0;
                }
                ASSERT_EQ(marks, next->game.State.MoveNo - 1) << "a mark went on a taken cell";
                Walk(*next, tally);
                if (!asked) {
                    break;
                }
            }
        }
    }

    std::array<TimeOfDay, 10> clockFor{};
};

class StrongestExhaustiveTest : public EngineTest {};

TEST_F(StrongestExhaustiveTest, NeverLosesWhenItOpensOrWhenTheOpponentPlaysCrosses) {
    StrongestWalk walk;
    for (std::uint8_t figure : {0, 1}) {
        for (std::uint8_t first : {0, 1}) {
            if (figure == 1 && first == 0) {
                continue;
            }
            const Tally t = walk.Run(figure, first);
            EXPECT_GT(t.games, 0);
            for (const auto& moves : t.losses) {
                ADD_FAILURE() << "figure " << int(figure) << " first " << int(first)
                              << " lost: " << ::testing::PrintToString(moves);
            }
        }
    }
}

TEST_F(StrongestExhaustiveTest, LosesOnlyToZeroesTakingOppositeCorners) {
    StrongestWalk walk;
    const Tally t = walk.Run(1, 0);
    ASSERT_FALSE(t.losses.empty());
    // After a corner and its opposite around the centre, the fork block takes a corner, the
    // opponent blocks the diagonal threat and holds two threats.
    const std::map<int, int> forkBlock{{1, 3}, {9, 3}, {3, 1}, {7, 1}};
    std::map<int, int> lossesByCorner;
    for (const auto& moves : t.losses) {
        ASSERT_GE(moves.size(), 7u);
        const int corner = moves[0];
        ASSERT_TRUE(forkBlock.count(corner)) << "opened at " << corner;
        EXPECT_EQ(moves[1], 5);
        EXPECT_EQ(moves[2], 10 - corner);
        EXPECT_EQ(moves[3], forkBlock.at(corner));
        EXPECT_EQ(moves[4], 10 - moves[3]);
        EXPECT_EQ(moves.size(), 7u);
        ++lossesByCorner[corner];
    }
    EXPECT_EQ(lossesByCorner.size(), 4u);
}

} // namespace
} // namespace gridora::test
