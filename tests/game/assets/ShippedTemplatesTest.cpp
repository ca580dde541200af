#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;

class ShippedTemplatesTest : public testing_support::GameTest {};

// The resource paths of every template the game ships ("Prefabs/UI/GameingPanel").
std::vector<std::string> ShippedTemplatePaths() {
    const fs::path root = engine::ResourceStore::BuiltInRoot();
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const auto json = nlohmann::json::parse(file, nullptr, false);
        if (!json.is_object() || !json.contains("template")) continue;
        paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    return paths;
}

// A component whose type is not registered (its registrar left out, or dropped by the linker)
// makes the template that names it load as nothing, with an error line naming the type.
TEST_F(ShippedTemplatesTest, EveryTemplateLoadsWithEveryComponentTypeKnown) {
    const std::vector<std::string> paths = ShippedTemplatePaths();
    ASSERT_GE(paths.size(), 10u) << "the panels, scenes, chip and effects";
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_NE(engine::ResourceStore::Shared().LoadTemplate(path), nullptr);
        EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{});
    }
}

}  // namespace
