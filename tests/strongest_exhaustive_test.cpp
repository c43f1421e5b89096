// Every game the strongest level can play, over all opponent moves and all random outcomes
// (each opening corner, each cell the random fallback could return), played by the engine and
// counted against a second, much smaller player written here from the rules alone.
#include "engine_fixture.h"
#include "strongest_walk.h"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace gridora::test {
namespace {

// The strongest level's rules on a board of 'X', 'O' and '.', with none of the engine's code:
// no grid, no line sums, no finders. Cells 1 to 9, index 0 unused.
class RulesModel {
  public:
    struct Counts {
        int games = 0;
        int computerWins = 0;
        int draws = 0;
        int losses = 0;
        std::set<std::vector<int>> lost; // the cells of each lost game, in move order
    };

    RulesModel(char computer, bool computerOpens)
        : me_(computer), them_(computer == 'X' ? 'O' : 'X'), computerOpens_(computerOpens) {}

    Counts Play() {
        board_.fill('.');
        if (computerOpens_) {
            for (int corner = 0; corner < 4; ++corner) {
                corner_ = corner;
                Place(std::array{1, 3, 7, 9}[static_cast<std::size_t>(corner)], me_);
            }
        } else {
            PersonMoves();
        }
        return counts_;
    }

  private:
    using Board = std::array<char, 10>;

    // The lines through a cell, in the order the rules test them: row, column, then the
    // diagonal 1-5-9 and the anti-diagonal 3-5-7 where the cell lies on them.
    static std::vector<std::array<int, 3>> LinesThrough(int k) {
        const int row = (k - 1) / 3 * 3 + 1;
        const int col = (k - 1) % 3 + 1;
        std::vector<std::array<int, 3>> lines{{row, row + 1, row + 2}, {col, col + 3, col + 6}};
        if (k == 1 || k == 5 || k == 9) {
            lines.push_back({1, 5, 9});
        }
        if (k == 3 || k == 5 || k == 7) {
            lines.push_back({3, 5, 7});
        }
        return lines;
    }

    // How many lines through k hold `full` of m and the rest empty once m stands on k.
    int LinesMade(int k, char m, int full) const {
        Board b = board_;
        b[static_cast<std::size_t>(k)] = m;
        int made = 0;
        for (const auto& line : LinesThrough(k)) {
            int mine = 0;
            int empty = 0;
            for (int c : line) {
                mine += b[static_cast<std::size_t>(c)] == m ? 1 : 0;
                empty += b[static_cast<std::size_t>(c)] == '.' ? 1 : 0;
            }
            made += mine == full && empty == 3 - full ? 1 : 0;
        }
        return made;
    }

    bool Empty(int k) const { return board_[static_cast<std::size_t>(k)] == '.'; }

    // The highest empty cell where m completes a line (wins = 3) or makes a threat (2).
    int Highest(char m, int full) const {
        for (int k = 9; k >= 1; --k) {
            if (Empty(k) && LinesMade(k, m, full) >= 1) {
                return k;
            }
        }
        return 0;
    }
    // The lowest empty cell where m makes two threats at once.
    int LowestFork(char m) const {
        for (int k = 1; k <= 9; ++k) {
            if (Empty(k) && LinesMade(k, m, 2) >= 2) {
                return k;
            }
        }
        return 0;
    }

    // The cell the rules prescribe, or 0 where any empty cell may come out of the random draw.
    int Choice(int moveNo) const {
        if (moveNo == 2) {
            for (int k : {5, 3, 1, 7}) {
                if (Empty(k)) {
                    return k;
                }
            }
            return 9;
        }
        if (moveNo == 3) {
            // By the own corner: two cells looked at, the answer when both are empty, else,
            // and with the opponent in the centre.
            struct Answer {
                int a, b, bothEmpty, otherwise, centreTaken;
            };
            constexpr std::array<Answer, 4> book{
                {{2, 3, 3, 7, 9}, {1, 2, 1, 9, 7}, {1, 4, 1, 9, 3}, {7, 8, 7, 3, 1}}};
            const Answer& x = book[static_cast<std::size_t>(corner_)];
            if (!Empty(5)) {
                return x.centreTaken;
            }
            return Empty(x.a) && Empty(x.b) ? x.bothEmpty : x.otherwise;
        }
        if (int k = Highest(me_, 3)) {
            return k;
        }
        if (int k = Highest(them_, 3)) {
            return k;
        }
        if (moveNo == 4) {
            const auto cross = [this](int k) { return board_[static_cast<std::size_t>(k)] == 'X'; };
            if (cross(1) && cross(9)) {
                return 2;
            }
            if (cross(7) && cross(3)) {
                return 4;
            }
            if (int k = LowestFork(them_)) {
                return k;
            }
            if (int k = LowestFork(me_)) {
                return k;
            }
        } else {
            if (int k = LowestFork(me_)) {
                return k;
            }
            if (int k = LowestFork(them_)) {
                return k;
            }
        }
        return Highest(me_, 2);
    }

    int MoveNo() const { return static_cast<int>(moves_.size()) + 1; }

    void ComputerMoves() {
        if (const int k = Choice(MoveNo())) {
            Place(k, me_);
            return;
        }
        for (int k = 1; k <= 9; ++k) {
            if (Empty(k)) {
                Place(k, me_);
            }
        }
    }

    void PersonMoves() {
        for (int k = 1; k <= 9; ++k) {
            if (Empty(k)) {
                Place(k, them_);
            }
        }
    }

    // Puts m on k, ends the game or hands the turn over, and takes the mark back.
    void Place(int k, char m) {
        board_[static_cast<std::size_t>(k)] = m;
        moves_.push_back(k);
        bool won = false;
        for (const auto& line : LinesThrough(k)) {
            won = won || (board_[static_cast<std::size_t>(line[0])] == m &&
                          board_[static_cast<std::size_t>(line[1])] == m &&
                          board_[static_cast<std::size_t>(line[2])] == m);
        }
        if (won || moves_.size() == 9) {
            ++counts_.games;
            if (!won) {
                ++counts_.draws;
            } else if (m == me_) {
                ++counts_.computerWins;
            } else {
                ++counts_.losses;
                counts_.lost.insert(moves_);
            }
        } else if (m == me_) {
            PersonMoves();
        } else {
            ComputerMoves();
        }
        moves_.pop_back();
        board_[static_cast<std::size_t>(k)] = '.';
    }

    const char me_;
    const char them_;
    const bool computerOpens_;
    Board board_{};
    std::vector<int> moves_;
    int corner_ = 0;
    Counts counts_;
};

class StrongestExhaustiveTest : public EngineTest {};

// Games, computer wins, draws and losses for each figure of the person and each first mover,
// the games of the four opening corners added up when the computer opens; a game is one line
// of play to its end, each random outcome a line of its own. The engine must count what the
// model counts, and the model what is pinned here. The person's figure only matters at move 4,
// whose corner patterns look for crosses, so the two set-ups in which the computer opens count
// alike; the four losses are the opposite-corner games below, one for each opening corner.
TEST_F(StrongestExhaustiveTest, EveryGameEndsAsTheRulesSay) {
    struct SetUp {
        std::uint8_t personFigure;
        std::uint8_t firstMove;
        int games, computerWins, draws, losses;
    };
    const SetUp setUps[] = {
        {0, 0, 506, 326, 180, 0},
        {1, 0, 506, 322, 180, 4},
        {0, 1, 364, 348, 16, 0},
        {1, 1, 364, 348, 16, 0},
    };
    StrongestWalk walk;
    int total = 0;
    for (const SetUp& s : setUps) {
        SCOPED_TRACE(::testing::Message() << "person's figure " << int(s.personFigure)
                                          << ", first move " << int(s.firstMove));
        const Tally t = walk.Run(s.personFigure, s.firstMove);
        EXPECT_TRUE(t.faults.empty()) << ::testing::PrintToString(t.faults);
        RulesModel model(s.personFigure == 0 ? 'O' : 'X', s.firstMove == 1);
        const RulesModel::Counts m = model.Play();
        EXPECT_EQ(t.games, m.games);
        EXPECT_EQ(t.computerWins, m.computerWins);
        EXPECT_EQ(t.draws, m.draws);
        EXPECT_EQ(t.Losses(), m.losses);
        EXPECT_EQ(std::set(t.losses.begin(), t.losses.end()), m.lost);
        EXPECT_EQ(m.games, s.games);
        EXPECT_EQ(m.computerWins, s.computerWins);
        EXPECT_EQ(m.draws, s.draws);
        EXPECT_EQ(m.losses, s.losses);
        total += t.games;
    }
    EXPECT_EQ(total, 1740);
}

// The rules themselves say where the strongest level loses (none elsewhere, as counted above):
// only when the person plays zeroes, opens in a corner and takes the opposite one around the
// computer's centre. The fork block then takes a corner, the person blocks the diagonal threat
// and holds two threats, of which the block stops one.
TEST_F(StrongestExhaustiveTest, LosesOnlyToZeroesTakingOppositeCorners) {
    StrongestWalk walk;
    const Tally t = walk.Run(1, 0);
    const std::map<int, int> forkBlock{{1, 3}, {9, 3}, {3, 1}, {7, 1}};
    std::map<int, int> lossesByCorner;
    for (const auto& moves : t.losses) {
        ASSERT_EQ(moves.size(), 7u) << ::testing::PrintToString(moves);
        const int corner = moves[0];
        ASSERT_TRUE(forkBlock.count(corner)) << "opened at " << corner;
        EXPECT_EQ(moves[1], 5);
        EXPECT_EQ(moves[2], 10 - corner);
        EXPECT_EQ(moves[3], forkBlock.at(corner));
        EXPECT_EQ(moves[4], 10 - moves[3]);
        ++lossesByCorner[corner];
    }
    EXPECT_EQ(lossesByCorner.size(), 4u);
}

} // namespace
} // namespace gridora::test
