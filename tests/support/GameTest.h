#pragma once

#include <string>

#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A case on the real engine with the game's own assets and a fresh key-value store file.
// `mod` is a resource folder searched before the game's assets.
class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Replaces the goal table with this JSON text.
    void WriteGoalTable(const std::string& json) const;

    TempFolder folder;
};

}  // namespace testing_support
