// Seeding from the time of day and the generator step.
#include "random.h"

#include <chrono>
#include <utility>

namespace gridora {

namespace {
// The static is built on first use, so it is ready even for a call made during static
// initialisation.
Clock& CurrentClock() {
    static Clock clock = SystemClock;
    return clock;
}
} // namespace

TimeOfDay SystemClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = duration_cast<milliseconds>(now - floor<days>(now));
    const hh_mm_ss<milliseconds> t{sinceMidnight};
    return {static_cast<int>(t.hours().count()), static_cast<int>(t.minutes().count()),
            static_cast<int>(t.seconds().count()), static_cast<int>(t.subseconds().count())};
}

void SetClock(Clock clock) {
    // Calling an empty std::function throws, so SystemClock takes its place.
    CurrentClock() = clock ? std::move(clock) : Clock{SystemClock};
}

void SeedFromClock() {
    const TimeOfDay t = CurrentClock()();
    // 01:02:03.004 gives 3723004; the day's largest value, 86399999, fits an int.
    GeneratorSeed = static_cast<std::uint32_t>(
        ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 1000 + t.milliseconds);
}

std::uint32_t RandomBelow(std::uint32_t n) {
    GeneratorSeed = GeneratorSeed * 134775813u + 1u; // wraps modulo 2^32
    // The top half of the 64-bit product scales the seed to the range: seed 2^31 with n = 10 gives
    // 5.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(GeneratorSeed) * n) >> 32);
}

} // namespace gridora
