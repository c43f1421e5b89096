// Test doubles for the engine: a recorder of window-side calls and compact positions.
#pragma once

#include "game.h"
#include "players.h"
#include "random.h"

#include <string>
#include <vector>

namespace gridora::test {

class Recorder : public WindowSide {
  public:
    void ShowPicture(int cell, Picture p) override {
        calls.push_back("pic " + std::to_string(cell) + " " + Name(p));
        pictures[static_cast<std::size_t>(cell)] = p;
    }
    void ShowInfo() override { calls.emplace_back("info"); }
    void ShowWinnerMessage(const std::string& text) override { calls.push_back("win " + text); }
    void ShowDrawMessage() override { calls.emplace_back("draw"); }

    static std::string Name(Picture p) {
        switch (p) {
        case Picture::None:
            return "None";
        case Picture::Cross:
            return "Cross";
        case Picture::Zero:
            return "Zero";
        case Picture::RedCross:
            return "redCross";
        case Picture::RedZero:
            return "redZero";
        }
        return "?";
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> calls;
    std::array<Picture, 10> pictures{};
};

/// Fills the board from "XO./.X./..O" (rows separated by '/'), counts the marks into MoveNo.
inline void SetPosition(Game& g, const std::string& rows) {
    int k = 1;
    int marks = 0;
    for (char ch : rows) {
        if (ch == '/') {
            continue;
        }
        const Cell v = ch == 'X' ? MarkCross : ch == 'O' ? MarkZero : CellEmpty;
        marks += v == CellEmpty ? 0 : 1;
        g.Board[static_cast<std::size_t>(k++)] = v;
    }
    g.State.MoveNo = marks + 1;
}

/// Returns the board as "XO./.X./..O".
inline std::string Position(const Game& g) {
    std::string s;
    for (int k = 1; k <= 9; ++k) {
        const Cell v = g.Board[static_cast<std::size_t>(k)];
        s += v == MarkCross ? 'X' : v == MarkZero ? 'O' : v == CellEmpty ? '.' : '?';
        if (k == 3 || k == 6) {
            s += '/';
        }
    }
    return s;
}

/// Returns a time of day whose seed makes the next RandomBelow(10) return v.
inline TimeOfDay ClockForFirstDraw(std::uint32_t v) {
    for (int ms = 0;; ++ms) {
        GeneratorSeed = static_cast<std::uint32_t>(ms);
        if (RandomBelow(10) == v) {
            return {ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
        }
    }
}

} // namespace gridora::test
