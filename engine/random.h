// The engine's only source of chance: a linear congruential generator seeded from the
// UTC time of day. Its exact sequence decides the computer's random cells and openings.
#pragma once

#include <cstdint>
#include <functional>

namespace gridora {

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

using Clock = std::function<TimeOfDay()>;

/// The generator's state; 0 at program start.
inline std::uint32_t GeneratorSeed = 0;

/// Returns the system's current UTC time of day.
TimeOfDay SystemClock();

/// Replaces the clock behind SeedFromClock; an empty function restores the system clock.
void SetClock(Clock clock);

/// Sets GeneratorSeed to the milliseconds since midnight UTC.
void SeedFromClock();

/// Advances the generator and returns a value from 0 to n - 1; n must be 1 or more.
std::uint32_t RandomBelow(std::uint32_t n);

} // namespace gridora
