/*
 * Opens the start screen with and without a saved game and checks where its parts lie in world
 * coordinates. The parameter decides whether a game is saved, and with it which buttons show. The
 * test gathers the parts that are active and compares their rectangles pair by pair, so a hidden
 * button may share its place with a visible one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/LayoutGeometry.h"
#include "tests/support/PlayTest.h"

namespace {

using testing_support::Overlap;
using testing_support::WorldRect;

float MiddleX(const engine::Rect& rect) {
    return rect.x + rect.width / 2;
}

class StartScreenLayoutTest : public testing_support::PlayTest,
                              public ::testing::WithParamInterface<bool> {};

// The medal says what it shows, under it and over the buttons; whichever buttons are offered,
// none covers another or a label, and one alone in its row keeps the middle.
TEST_P(StartScreenLayoutTest, TheMedalIsNamedAndTheButtonsStandClear) {
    const bool saved = GetParam();
    // Saved before Launch, so that the start screen finds the game when it opens.
    if (saved) SavedGameStore::Save(SavedGame{});
    Launch();
    NatureInfoPanel* panel = Find<NatureInfoPanel>();
    ASSERT_NE(panel, nullptr);
    const engine::SceneObject& screen = panel->Owner();
    const engine::SceneObject* label = screen.FindChild("ChipLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "LAST CHIP MADE");
    const engine::Rect named = WorldRect(*label);
    const engine::Rect medal = WorldRect(*screen.FindChild("Slot"));
    EXPECT_NEAR(MiddleX(named), MiddleX(medal), 0.5f);
    // World y grows upwards: the label's top edge may touch the medal's lower edge but not pass
    // it.
    EXPECT_LE(named.y + named.height, medal.y) << "under the medal";

    std::vector<std::string> shown;
    for (const char* name :
         {"BestLabel", "Best", "Slot", "ChipLabel", "Play", "Resume", "Watch", "Stats"})
        if (screen.FindChild(name)->ActiveInHierarchy()) shown.emplace_back(name);
    // Without a saved game RESUME and WATCH are missing from the eight names, which leaves six; a
    // saved game adds RESUME.
    EXPECT_EQ(shown.size(), saved ? 7u : 6u) << "RESUME with a saved game, WATCH BEST never here";
    // Starting j after i takes each pair once and never sets a part against itself: seven parts
    // make 21 pairs.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(WorldRect(*screen.FindChild(shown[i])),
                                 WorldRect(*screen.FindChild(shown[j]))))
                << shown[i] << " and " << shown[j];
    EXPECT_NEAR(MiddleX(WorldRect(*screen.FindChild("Stats"))), MiddleX(medal), 0.5f)
        << "STATS alone in its row";
    // Only without RESUME is PLAY alone in its row and so in the middle.
    if (!saved) {
        EXPECT_NEAR(MiddleX(WorldRect(*screen.FindChild("Play"))), MiddleX(medal), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(SavedGame, StartScreenLayoutTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Saved" : "None"; });

}  // namespace
