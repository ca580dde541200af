/*
 * Drives the game frame by frame from its loading screen to the play panel, and reads the open
 * panels from the UI manager. SetUp has to define the scenes before Launch loads one.
 */
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Scripts/Launch/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"

using testing_support::Part;

namespace testing_support {

void PlayTest::SetUp() {
    GameTest::SetUp();
    DefineScenes();
}

int PlayTest::Launch() {
    EXPECT_TRUE(engine::SceneManager::Load(StartScene));
    int frames = 0;
    // The cap ends the wait if the scene never becomes active; the caller then gets 1000, not a
    // hang.
    while (engine::SceneManager::Active().Name() != "Main" && frames < 1000) {
        RunFrames(1);
        ++frames;
    }
    RunFrames(1);  // the entry component starts
    return frames;
}

GameingPanel* PlayTest::Play() {
    engine::Preferences::Store().SetString("IsNatureKey", "y");
    Launch();
    Part<engine::Button>(*Find<NatureInfoPanel>(), "_btn")->onClick.Invoke();
    RunFrames(30);
    return Find<GameingPanel>();
}

std::vector<std::string> PlayTest::Stack() const {
    std::vector<std::string> names;
    // Without a manager the result is an empty stack.
    if (Valtrane::UI::UIManager::IsVaildate())
        for (auto* panel : Valtrane::UI::UIManager::GetInstance()->OpenPanels())
            names.push_back(panel->Owner().Name());
    return names;
}

}  // namespace testing_support
