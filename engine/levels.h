// The computer's levels: how many there are, their names and the one every run starts at.
// The engine, the windows' texts, the Settings dialog and the benchmark take them from here.
#pragma once

#include <array>
#include <cstdint>

namespace gridora {

/// The levels' names in the program's own English words, weakest first; a level is its index
/// here (TState::Difficulty, GameSettings::level). The computer's move choice gives each its
/// play (computer.cpp), the windows show the names translated (game_texts.cpp).
inline constexpr std::array<const char*, 3> LevelNames{"Easiest", "Normal", "Strongest"};

inline constexpr int LevelCount = static_cast<int>(LevelNames.size());

/// The level every run starts at: "Normal".
inline constexpr std::uint8_t DefaultDifficulty = 1;
static_assert(DefaultDifficulty < LevelCount);

/// Whether level is one of the levels.
constexpr bool IsLevel(int level) {
    return level >= 0 && level < LevelCount;
}

/// Returns the level's name, or an empty text for a number that is no level.
constexpr const char* LevelName(int level) {
    return IsLevel(level) ? LevelNames[static_cast<std::size_t>(level)] : "";
}

} // namespace gridora
