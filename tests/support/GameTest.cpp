/*
 * Gives each case a temporary folder holding its mod resources and preferences file, and clears
 * the shared event state afterwards.
 */
#include "tests/support/GameTest.h"

#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/EngineComponents.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"

namespace testing_support {

void GameTest::SetUp() {
    engine::RegisterEngineComponents();
    // Roots are searched in order, so a file under mod hides the built-in one.
    engine::ResourceStore::Shared().SetRoots(
        {(folder.Path() / "mod").string(), engine::ResourceStore::BuiltInRoot()});
    engine::Preferences::OpenFile(folder.File("store.sqlite"));
}

void GameTest::TearDown() {
    // Cleared while the engine still exists, before the base class destroys it.
    EventCenter::Clear();
    EngineTest::TearDown();
}

void GameTest::WriteGoalTable(const std::string& json) const {
    folder.Write("mod/Data/config.json", json);
}

}  // namespace testing_support
