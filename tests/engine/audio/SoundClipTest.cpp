#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

using engine::SoundClip;
using testing_support::LoadSound;
using testing_support::SoundFileBytes;

struct ShippedSound {
    const char* name;
    const char* extension;
    float seconds;
};

void PrintTo(const ShippedSound& sound, std::ostream* out) {
    *out << sound.name << "." << sound.extension;
}

class SoundClipDecodes : public testing_support::AudioTest,
                         public testing::WithParamInterface<ShippedSound> {};

TEST_P(SoundClipDecodes, WithNameAndLength) {
    const ShippedSound& sound = GetParam();
    auto clip = LoadSound(sound.name, sound.extension);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), sound.name);
    EXPECT_NEAR(clip->LengthSeconds(), sound.seconds, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedSounds, SoundClipDecodes,
    testing::Values(ShippedSound{"bg", "ogg", 34.13f}, ShippedSound{"pop", "wav", 0.26f},
                    ShippedSound{"click", "wav", 0.05f}, ShippedSound{"loss", "wav", 1.85f}),
    [](const testing::TestParamInfo<ShippedSound>& info) { return std::string(info.param.name); });

std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<unsigned char> Cut(std::vector<unsigned char> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

using SoundClipTest = testing_support::AudioTest;

TEST_F(SoundClipTest, RejectsWhatIsNoSound) {
    const std::vector<std::vector<unsigned char>> rejected = {
        {},
        Bytes("definitely not a sound file"),
        Bytes("RIFF\x10\0\0\0WAVEfmt "),
        Cut(SoundFileBytes("bg.ogg"), 64),
        Cut(SoundFileBytes("pop.wav"), 30),
    };
    for (const auto& bytes : rejected)
        EXPECT_EQ(SoundClip::FromBytes(bytes, "broken"), nullptr) << bytes.size() << " bytes";
}

// Each case starts with the device closed, as a fresh program does.
class AudioDeviceTest : public testing_support::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine::AudioDevice::Close();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AudioDevice::Close();
    }
};

TEST_F(AudioDeviceTest, OpensOnFirstDecode) {
    EXPECT_FALSE(engine::AudioDevice::IsOpen());
    ASSERT_NE(LoadSound("click"), nullptr);
    EXPECT_TRUE(engine::AudioDevice::IsOpen());
}

// Without the asked-for driver, sound still runs, silently, with one warning.
TEST_F(AudioDeviceTest, FallsBackToSilenceWhenTheDriverIsMissing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture capture;
    EXPECT_TRUE(engine::AudioDevice::Open());
    EXPECT_TRUE(engine::AudioDevice::Open());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto warnings = capture.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("plays silently"), std::string::npos) << warnings[0];

    auto pop = LoadSound("pop");
    ASSERT_NE(pop, nullptr);
    auto object = engine::SceneObject::Create("speaker");
    auto* source = object->AddComponent<engine::SoundSource>();
    source->SetClip(pop);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(testing_support::WaitFor([&] { return !source->IsPlaying(); }));
}

TEST_F(AudioDeviceTest, ClipsOutliveAClose) {
    auto click = LoadSound("click");
    ASSERT_NE(click, nullptr);
    engine::AudioDevice::Close();
    EXPECT_FALSE(engine::AudioDevice::IsOpen());
    ASSERT_TRUE(engine::AudioDevice::Open());
    auto object = engine::SceneObject::Create("speaker");
    auto* source = object->AddComponent<engine::SoundSource>();
    source->SetClip(click);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(testing_support::WaitFor([&] { return !source->IsPlaying(); }));
}

}  // namespace
