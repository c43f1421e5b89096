// A fresh game with the program's defaults and a fixed clock.
#pragma once

#include "engine_support.h"

#include <gtest/gtest.h>

namespace gridora::test {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GeneratorSeed = 0;
        FirstCorner = 0;
        SetClock([] { return TimeOfDay{12, 34, 56, 789}; });
    }
    void TearDown() override { SetClock({}); }

    void Clicks(std::initializer_list<int> cells) {
        for (int k : cells) {
            game.CellClick(k);
        }
    }

    Recorder window;
    Game game{window};
};

} // namespace gridora::test
