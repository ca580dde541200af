#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/PlayTest.h"

namespace {

// An upright object's rectangle in world units.
engine::Rect WorldRect(const engine::SceneObject& object) {
    const engine::Rect local = object.Layout()->LocalRect();
    const glm::mat4 world = object.GetTransform().LocalToWorld();
    const glm::vec4 low = world * glm::vec4(local.x, local.y, 0, 1);
    const glm::vec4 high = world * glm::vec4(local.x + local.width, local.y + local.height, 0, 1);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

float MiddleX(const engine::Rect& rect) {
    return rect.x + rect.width / 2;
}

class StartScreenLayoutTest : public testing_support::PlayTest,
                              public ::testing::WithParamInterface<bool> {};

// The medal says what it shows, under it and over the buttons; whichever buttons are offered,
// none covers another or a label, and one alone in its row keeps the middle.
TEST_P(StartScreenLayoutTest, TheMedalIsNamedAndTheButtonsStandClear) {
    const bool saved = GetParam();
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
    EXPECT_LE(named.y + named.height, medal.y) << "under the medal";

    std::vector<std::string> shown;
    for (const char* name :
         {"BestLabel", "Best", "Slot", "ChipLabel", "Play", "Resume", "Watch", "Stats"})
        if (screen.FindChild(name)->ActiveInHierarchy()) shown.emplace_back(name);
    EXPECT_EQ(shown.size(), saved ? 7u : 6u) << "RESUME with a saved game, WATCH BEST never here";
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(WorldRect(*screen.FindChild(shown[i])),
                                 WorldRect(*screen.FindChild(shown[j]))))
                << shown[i] << " and " << shown[j];
    EXPECT_NEAR(MiddleX(WorldRect(*screen.FindChild("Stats"))), MiddleX(medal), 0.5f)
        << "STATS alone in its row";
    if (!saved) {
        EXPECT_NEAR(MiddleX(WorldRect(*screen.FindChild("Play"))), MiddleX(medal), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(SavedGame, StartScreenLayoutTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Saved" : "None"; });

}  // namespace
