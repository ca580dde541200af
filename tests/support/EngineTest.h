#pragma once

#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

// Runs frames of the real frame loop with a fixed step.
inline void RunFrames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(seconds);
}

// A case on the real engine, headless; everything it made is torn down afterwards.
class EngineTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ResetEngine(); }
};

}  // namespace testing_support
