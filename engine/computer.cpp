// The computer's turn at each of its levels, with the opening book of the strongest level.
#include "game.h"
#include "random.h"

namespace gridora {

namespace {
constexpr std::array<int, 4> Corners{1, 3, 7, 9};

// Move 3 of an opening from Corners[FirstCorner]: with the centre empty, the far corner of
// the first line through the own corner whose two other cells are empty, else of the other
// line; with the centre taken, the opposite corner.
struct SecondMove {
    int tested1, tested2, bothEmpty, otherwise, centreTaken;
};
constexpr std::array<SecondMove, 4> SecondMoves{{
    {2, 3, 3, 7, 9},
    {1, 2, 1, 9, 7},
    {1, 4, 1, 9, 3},
    {7, 8, 7, 3, 1},
}};
} // namespace

void Game::ComputerMove() {
    CheckGameEnd();
    if (State.Active == 0) {
        return;
    }
    // One case for each of LevelNames, weakest first.
    static_assert(LevelCount == 3, "each level needs its play here");
    int cell = 0;
    FindResult found;
    switch (State.Difficulty) {
    case 0: {
        SeedFromClock();
        if (RandomBelow(100) % 3 != 0 &&
            ((found = FindWin()).found || (found = FindBlock()).found)) {
            cell = found.cell;
        } else {
            cell = RandomFreeCell();
        }
        break;
    }
    case 1:
        if ((found = FindWin()).found || (found = FindBlock()).found ||
            (found = FindThreat()).found) {
            cell = found.cell;
        } else {
            cell = RandomFreeCell();
        }
        break;
    default:
        cell = ChooseStrongest();
        break;
    }
    PlaceComputerMark(cell);
}

int Game::ChooseStrongest() {
    auto empty = [this](int k) { return Board[static_cast<std::size_t>(k)] == CellEmpty; };
    FindResult found;
    switch (State.MoveNo) {
    case 1:
        FirstCorner = static_cast<int>(RandomBelow(4));
        return Corners[static_cast<std::size_t>(FirstCorner)];
    case 2:
        for (int k : {5, 3, 1, 7}) {
            if (empty(k)) {
                return k;
            }
        }
        return 9;
    case 3: {
        const SecondMove& m = SecondMoves[static_cast<std::size_t>(FirstCorner)];
        if (!empty(5)) {
            return m.centreTaken;
        }
        return empty(m.tested1) && empty(m.tested2) ? m.bothEmpty : m.otherwise;
    }
    case 4:
        if ((found = FindWin()).found || (found = FindBlock()).found) {
            return found.cell;
        }
        // These look for crosses whatever the opponent plays: they catch two opposite
        // corners around the computer's zero in the centre.
        if (Board[1] == MarkCross && Board[9] == MarkCross) {
            return 2;
        }
        if (Board[7] == MarkCross && Board[3] == MarkCross) {
            return 4;
        }
        if ((found = FindForkBlock()).found || (found = FindFork()).found ||
            (found = FindThreat()).found) {
            return found.cell;
        }
        return RandomFreeCell();
    default:
        if ((found = FindWin()).found || (found = FindBlock()).found ||
            (found = FindFork()).found || (found = FindForkBlock()).found ||
            (found = FindThreat()).found) {
            return found.cell;
        }
        return RandomFreeCell();
    }
}

} // namespace gridora
