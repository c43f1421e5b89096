// The two player records, entries 1 and 2 of one program-wide table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gridora {

class TPlayer {
  public:
    std::uint8_t Figure = 0; // 0 = crosses, 1 = zeroes
    std::string Name;        // UTF-8
};

inline std::array<TPlayer, 2> PlayerTable{};

/// Player 1; against the computer always the person.
inline TPlayer& PlayerOne = PlayerTable[0];
/// Player 2; against the computer always the computer.
inline TPlayer& PlayerTwo = PlayerTable[1];

/// Returns entry 1 or 2 of the player table.
inline TPlayer& PlayerByNumber(int number) {
    return PlayerTable[static_cast<std::size_t>(number - 1)];
}

} // namespace gridora
