// The program makes a new engine to watch a replay and another to go back to the player's game
// (app/Game.cpp's StopGame and StartGame): nothing of the first may reach into the next.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Valtrane/Framework/Singleton/SingleManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

namespace {

using testing_support::Part;
using testing_support::RunFrames;

class EngineRestartTest : public testing_support::PlayTest {
protected:
    // As StopGame then StartGame do it: the framework's services go, then the engine.
    void Restart() {
        SingleManager::Clear();
        theEngine.reset();
        theEngine.emplace();
    }
};

// A held 4 over a resting 4, dropped where it is held.
SavedGame AMergeToCome() {
    SavedGame game;
    game.held = SavedChip{.value = 4, .x = 0, .y = 400, .sinceDrop = std::nullopt};
    game.next = 2;
    game.chips = {SavedChip{.value = 4, .x = 0, .y = -405, .sinceDrop = std::nullopt}};
    return game;
}

// The start screen's WATCH BEST ends in a new engine, where RESUME and a merge are played by
// the new play panel alone (the old one's listeners once took them, on a freed panel).
TEST_F(EngineRestartTest, AGameResumedAfterTheEngineRestartsPlaysAndMerges) {
    ASSERT_NE(Play(), nullptr);
    for (int engines = 0; engines < 2; ++engines) Restart();  // the replay's, then the player's
    SavedGameStore::Save(AMergeToCome());
    Launch();
    NatureInfoPanel* start = Find<NatureInfoPanel>();
    ASSERT_NE(start, nullptr);
    Part<engine::Button>(*start, "_resume")->onClick.Invoke();
    GameingPanel* play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->ChipValues(), std::vector<std::int32_t>{4});

    std::string error;
    std::optional<engine::InputScript> drop =
        engine::InputScript::Parse("1 down 360 900\n3 up 360 900\n", error);
    ASSERT_TRUE(drop) << error;
    engine::Input::PlayScript(std::move(*drop));
    RunFrames(60);
    EXPECT_EQ(play->ChipValues(), std::vector<std::int32_t>{8});
}

}  // namespace
