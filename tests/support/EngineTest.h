#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;
// A frame of one fixed step: exactly one tick each (frames of kFrame have none in one of six).
constexpr float kTick = engine::Time::FixedDeltaTime;

// Runs frames of the real frame loop with a fixed step.
inline void RunFrames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(seconds);
}

// A case on the real engine, headless: made before the case, destroyed in TearDown, with
// everything the case made.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { theEngine.emplace(); }
    void TearDown() override { theEngine.reset(); }

    std::optional<engine::Engine> theEngine;
};

}  // namespace testing_support
