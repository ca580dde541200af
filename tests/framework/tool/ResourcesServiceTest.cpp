/*
 * Checks a resource service that keeps what it loads and also remembers what it failed to load.
 * The first fixture points the shared store at a temporary folder, then the tests take files away
 * or add them between two loads, so the second answer shows whether the service asked the store
 * again. Captured log lines tell which failures are reported and how often. A second fixture
 * switches to the built-in resources and checks that the sound names in DefaultConst lead to
 * clips.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The child lets a test see that a copy was built with its whole tree, not just its top object.
const char* kEffect = R"({"template": {"name": "FX_Boom", "children": [{"name": "spark"}]}})";

class ResourcesServiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::ResourceStore::Shared().SetRoots({folder.Path().string()});
        folder.Write("Effects/FX_Boom.json", kEffect);
        folder.Write("Prefabs/Prefab/Chip.json", R"({"template": {"name": "Chip"}})");
        folder.Write("Audios/pop.wav",
                     ReadFile(std::string(TUMBRELIX_SOURCE_RESOURCES) + "/Audios/pop.wav"));
        // Valid JSON that holds no sprite, so LoadSprite fails on a file that does exist.
        folder.Write("Sprites/star.json", R"({"not": "a sprite"})");
        service = ResourcesService::GetInstance();
    }
    // Binary mode keeps the bytes of a sound unchanged. A file that can't be opened gives an empty
    // string here, and the failure shows up later, when the clip is loaded.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Makes the store forget, and takes the file away: only the service's cache can answer.
    void Forget(const std::string& file) {
        std::filesystem::remove(folder.Path() / file);
        engine::ResourceStore::Shared().ReleaseUnused();
    }
    testing_support::TempFolder folder;
    ResourcesService* service = nullptr;
};

TEST_F(ResourcesServiceTest, EachNameReachesTheStoreOnce) {
    // A clip is asked for by its bare name, looked up under Audios/, while LoadGameObject takes
    // the whole path below the root.
    auto clip = service->LoadAudioClip("pop");
    auto tmpl = service->LoadGameObject("Prefabs/Prefab/Chip");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(tmpl, nullptr);
    Forget("Audios/pop.wav");
    Forget("Prefabs/Prefab/Chip.json");
    EXPECT_EQ(service->LoadAudioClip("pop"), clip);
    EXPECT_EQ(service->LoadGameObject("Prefabs/Prefab/Chip"), tmpl);
}

TEST_F(ResourcesServiceTest, EffectsAreFreshCopiesOfOneTemplate) {
    engine::SceneObject* first = service->LoadEffect("FX_Boom");
    Forget("Effects/FX_Boom.json");
    // The file is gone by now, so this copy has to come from the template kept by the first call.
    engine::SceneObject* second = service->LoadEffect("FX_Boom");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(second->FindChild("spark"), nullptr);
}

TEST_F(ResourcesServiceTest, FailuresAreRememberedAndLoggedOnlyWhereSaid) {
    // errorLines is the total for two loads of the same name: 1 means that the first failure is
    // logged and the repeated one is silent.
    struct Case {
        const char* what;
        std::function<bool()> load;
        std::size_t errorLines;
    };
    const Case cases[] = {
        {"missing clip", [&] { return service->LoadAudioClip("none") == nullptr; }, 0},
        {"missing sprite", [&] { return service->LoadSprite("none") == nullptr; }, 0},
        {"sprite path of another kind", [&] { return service->LoadSprite("star") == nullptr; }, 0},
        {"missing effect", [&] { return service->LoadEffect("none") == nullptr; }, 1},
        {"missing template", [&] { return service->LoadGameObject("Prefabs/none") == nullptr; }, 1},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of one case out of the next count.
        LogCapture log;
        EXPECT_TRUE(c.load()) << c.what;
        EXPECT_TRUE(c.load()) << c.what;
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), c.errorLines) << c.what;
    }
}

TEST_F(ResourcesServiceTest, ErrorLinesNameThePath) {
    LogCapture log;
    service->LoadEffect("none");
    service->LoadGameObject("Audios/pop");  // right path, wrong kind
    // The effect's bare name is logged with its folder put in front, while the template path is
    // logged as given.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"无法加载资源，路径:Effects/none",
                                        "无法加载资源，路径:Audios/pop"}));
}

TEST_F(ResourcesServiceTest, KeysAreExactAndTheCachesEmptyOnUnInitialize) {
    EXPECT_EQ(service->LoadAudioClip("Pop"), nullptr) << "names differ by case";
    EXPECT_EQ(service->LoadGameObject("Chip"), nullptr) << "the path is taken as it is";
    // This miss has to come before the file is written: it plants the remembered failure that the
    // next load runs into.
    EXPECT_EQ(service->LoadAudioClip("late"), nullptr);
    folder.Write("Audios/late.wav",
                 ReadFile(std::string(TUMBRELIX_SOURCE_RESOURCES) + "/Audios/click.wav"));
    EXPECT_EQ(service->LoadAudioClip("late"), nullptr) << "the failure is remembered";
    // Emptying the caches drops both hits and failures, and the same service pointer goes on
    // working: "late" is now found.
    service->UnInitialize();
    EXPECT_NE(service->LoadAudioClip("pop"), nullptr);
    EXPECT_NE(service->LoadAudioClip("late"), nullptr);
}

}  // namespace

namespace {

class SoundGroupTest : public testing_support::EngineTest {};

TEST_F(SoundGroupTest, EveryNameOfTheSoundGroupResolvesToAClip) {
    engine::ResourceStore::Shared().SetRoots({engine::ResourceStore::BuiltInRoot()});
    engine::LogCapture log;
    for (const std::string& name : {DefaultConst::bg, DefaultConst::click, DefaultConst::count,
                                    DefaultConst::DM_20231123173609_001, DefaultConst::loss,
                                    DefaultConst::_new, DefaultConst::pop})
        EXPECT_NE(ResourcesService::GetInstance()->LoadAudioClip(name), nullptr) << name;
    // A missing clip leaves no error line, so the pointer check above is what finds one; this
    // check catches errors logged for other reasons.
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

}  // namespace
