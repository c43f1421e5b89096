// What both random-play tests check the game against. Kept apart from the engine's own
// helpers so that a fault there cannot hide itself here.
#pragma once

#include "board.h"
#include "window_side.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace gridora::test {

inline Picture Plain(Cell v) {
    return v == MarkCross ? Picture::Cross : v == MarkZero ? Picture::Zero : Picture::None;
}

inline Picture Red(Cell v) {
    return v == MarkCross ? Picture::RedCross : v == MarkZero ? Picture::RedZero : Picture::None;
}

/// Returns the first line (1 to 8) whose three cells hold the same mark, or 0.
inline int CompletedLine(const TBoard& b) {
    for (std::size_t n = 0; n < Lines.size(); ++n) {
        const auto& c = Lines[n];
        if (b[c[0]] != CellEmpty && b[c[0]] == b[c[1]] && b[c[1]] == b[c[2]]) {
            return static_cast<int>(n) + 1;
        }
    }
    return 0;
}

/// Returns the number of marks on the board.
inline int Marks(const TBoard& b) {
    int n = 0;
    for (std::size_t k = 1; k <= 9; ++k) {
        n += b[k] != CellEmpty ? 1 : 0;
    }
    return n;
}

/// Reads a whole number from the environment; leaves value alone when the variable is unset.
/// Returns false when it is set but not a number.
template <class T> bool FromEnvironment(const char* name, T& value) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return true;
    }
    const std::string_view s(text);
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc{} && end == s.data() + s.size();
}

} // namespace gridora::test
