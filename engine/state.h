// The state of the game in progress.
#pragma once

#include "levels.h"

#include <cstdint>

namespace gridora {

class TState {
  public:
    std::uint8_t Mode = 0;   // 0 = against the computer, 1 = two persons
    std::int32_t MoveNo = 1; // the move about to be made; MoveNo - 1 marks are on the board
    std::uint8_t Turn = 0;   // 0 = player 1 to move, 1 = player 2
    std::uint8_t Difficulty = DefaultDifficulty; // the computer's level, an index of LevelNames
    std::uint8_t Active = 1;                     // 1 while moves are taken, 0 once won or drawn
};

} // namespace gridora
