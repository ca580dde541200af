/*
 * Checks how a SoundSource described in a JSON template is read, copied and started. SpeakerWith
 * writes the given fields to a file in a temporary root and loads it through the shared
 * ResourceStore, whose roots SetUp redirects and TearDown restores. The tests then look at the
 * template, at an instantiated copy, or at the error logged when loading fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "tests/engine/audio/AudioTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ResourceStore;
using engine::SoundSource;

// Templates in a temporary root, with the shipped sounds behind it.
class SoundSourceTemplateTest : public testing_support::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine::RegisterAudioComponents();
        // The built-in root stays in the list so that Audios/pop still resolves while
        // Prefabs/Speaker comes from the temporary folder.
        ResourceStore::Shared().SetRoots({root.Path().string(), ResourceStore::BuiltInRoot()});
    }
    void TearDown() override {
        AudioTest::TearDown();
        ResourceStore::Shared().SetRoots({ResourceStore::BuiltInRoot()});
    }

    // The fields are pasted in as raw JSON, so a wrong value reaches the loader as written. The
    // result is null when loading fails.
    std::shared_ptr<const engine::Template> SpeakerWith(const std::string& fields) {
        root.Write("Prefabs/Speaker.json",
                   R"({"template": {"name": "Speaker", "components": [{"type": "SoundSource", )" +
                       fields + "}]}}");
        return ResourceStore::Shared().LoadTemplate("Prefabs/Speaker");
    }

    testing_support::TempFolder root;
};

TEST_F(SoundSourceTemplateTest, CopiesCarryEveryField) {
    auto speaker = SpeakerWith(
        R"("clip": "Audios/pop", "loop": true, "volume": 0.5, "mute": true, "playOnStart": true)");
    ASSERT_NE(speaker, nullptr);
    auto* source = engine::Instantiate(*speaker->Root())->GetComponent<SoundSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "pop");
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Mute());
    EXPECT_FALSE(source->IsPlaying());
    // playOnStart acts when the component starts, which takes a frame; Instantiate alone leaves it
    // silent.
    testing_support::RunFrames(1);
    EXPECT_TRUE(source->IsPlaying());

    // The source is playing by now, so this shows that settings and the clip pointer carry over to
    // a copy but the playing state does not.
    auto* copy = engine::Instantiate(source->Owner())->GetComponent<SoundSource>();
    EXPECT_EQ(copy->Clip(), source->Clip());
    EXPECT_TRUE(copy->Loop());
    EXPECT_FALSE(copy->IsPlaying()) << "a copy plays only once it starts";
}

TEST_F(SoundSourceTemplateTest, NullClipIsNone) {
    auto speaker = SpeakerWith(R"("clip": null)");
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->Root()->GetComponent<SoundSource>()->Clip(), nullptr);
}

TEST_F(SoundSourceTemplateTest, UnknownOrMalformedClipFailsTheTemplate) {
    // The first value is a proper path that names no sound, the second has the wrong JSON type.
    for (const char* clip : {R"("Audios/no-such-sound")", "42"}) {
        engine::LogCapture capture;
        EXPECT_EQ(SpeakerWith(std::string(R"("clip": )") + clip), nullptr) << clip;
        const auto errors = capture.Messages(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << clip;
        EXPECT_NE(errors[0].find("sound clip"), std::string::npos) << errors[0];
        // Both passes write the same path, so the store drops what nobody uses before the next
        // one.
        ResourceStore::Shared().ReleaseUnused();
    }
}

}  // namespace
