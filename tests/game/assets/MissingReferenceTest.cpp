#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/GameingPanel/GameingPanel.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/PlayTest.h"

namespace {

using testing_support::RunFrames;

constexpr const char* kPanel = "Prefabs/UI/GameingPanel";

// A field the play panel's template leaves out, and the line that names it.
struct MissingField {
    const char* type;  // the component whose field goes; none for the shipped template
    const char* field;
    const char* object;  // the component's object, as the line names it
};

void PrintTo(const MissingField& c, std::ostream* out) {
    *out << c.type << "." << c.field;
}

// Drops the field from the first component of the type in the object's tree.
bool DropField(nlohmann::json& object, const MissingField& c) {
    for (const char* list : {"components", "children"}) {
        if (!object.contains(list)) continue;
        for (nlohmann::json& each : object[list]) {
            if (each.value("type", "") == c.type) return each.erase(c.field) == 1;
            if (DropField(each, c)) return true;
        }
    }
    return false;
}

class MissingReferenceTest : public testing_support::PlayTest,
                             public ::testing::WithParamInterface<MissingField> {
protected:
    // The shipped play panel without the field, where the game looks first.
    void WritePanelWithout(const MissingField& c) const {
        std::ifstream file(engine::ResourceStore::BuiltInRoot() + "/" + kPanel + ".json");
        nlohmann::json panel = nlohmann::json::parse(file);
        ASSERT_TRUE(DropField(panel["template"], c)) << "the shipped template fills the field";
        folder.Write("mod/" + std::string(kPanel) + ".json", panel.dump());
    }
};

// The operations that need the field run at every frame and at every new hit chip: they skip
// their work and say so once, however often they run.
TEST_P(MissingReferenceTest, IsNamedInOneErrorLineWithItsObject) {
    const MissingField c = GetParam();
    if (*c.type) WritePanelWithout(c);
    engine::LogCapture log;
    GameingPanel* play = Play();
    ASSERT_NE(play, nullptr);
    for (int game = 0; game < 3; ++game) {
        RunFrames(60);
        play->NewGame();
    }
    RunFrames(60);
    const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    if (!*c.type) {
        EXPECT_EQ(errors, std::vector<std::string>{}) << "the shipped template misses nothing";
        return;
    }
    const std::string line = std::string(c.type) + " of \"" + c.object + "\": " + c.field +
                             " is not set by its template; what needs it is skipped";
    EXPECT_EQ(errors, std::vector<std::string>{line});
}

INSTANTIATE_TEST_SUITE_P(, MissingReferenceTest,
                         ::testing::Values(MissingField{"", "", ""},
                                           MissingField{"DropGuide", "_image", "AimLine"},
                                           MissingField{"DeadLine", "_glow", "DeadLine"},
                                           MissingField{"GameingPanel", "_guide", "GameingPanel"},
                                           MissingField{"GameingPanel", "_line", "GameingPanel"},
                                           MissingField{"GameingTop", "_nextIcon", "Top"}));

// A reference the template filled, whose object went during play, is named as gone, once.
TEST_F(MissingReferenceTest, WhoseObjectWentIsNamedAsGoneOnce) {
    GameingPanel* play = Play();
    ASSERT_NE(play, nullptr);
    engine::SceneObject* glow = play->Owner().FindChild("Box/DeadLine/Glow");
    ASSERT_NE(glow, nullptr);
    engine::LogCapture log;
    engine::Destroy(glow);
    RunFrames(120);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"DeadLine of \"DeadLine\": _glow refers to an object that "
                                       "is gone; what needs it is skipped"});
}

}  // namespace
