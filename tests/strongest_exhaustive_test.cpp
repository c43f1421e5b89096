// Every game the strongest level can play, over all opponent moves and all random outcomes
// (each opening corner, each cell the random fallback could return).
#include "engine_fixture.h"
#include "strongest_walk.h"

#include <map>

namespace gridora::test {
namespace {

class StrongestExhaustiveTest : public EngineTest {};

TEST_F(StrongestExhaustiveTest, NeverLosesWhenItOpensOrWhenTheOpponentPlaysCrosses) {
    StrongestWalk walk;
    for (std::uint8_t figure : {0, 1}) {
        for (std::uint8_t first : {0, 1}) {
            if (figure == 1 && first == 0) {
                continue;
            }
            const Tally t = walk.Run(figure, first);
            EXPECT_TRUE(t.faults.empty()) << ::testing::PrintToString(t.faults);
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
    EXPECT_TRUE(t.faults.empty()) << ::testing::PrintToString(t.faults);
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
