/*
 * Hands shipped, crafted and damaged sound bytes to SoundClip::FromBytes and checks which become
 * clips and how long they last, then plays clips through a SoundSource. A refusal shows as a null
 * pointer. The first decode opens the one audio device that all cases share, so the device cases
 * close it before and after themselves, while the decoding cases leave it as they find it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "tests/engine/audio/AudioTest.h"
#include "tests/engine/audio/CraftedSounds.h"

namespace {

using engine::SoundClip;
using testing_support::LoadSound;
using testing_support::SoundFileBytes;

struct ShippedSound {
    const char* name;
    const char* extension;
    float seconds;
};

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// ShippedSound.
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

// The bare sound name becomes the case's suffix: GoogleTest wants suffixes that are unique and
// hold no dot, so a second "pop" with another extension would clash.
INSTANTIATE_TEST_SUITE_P(
    ShippedSounds, SoundClipDecodes,
    testing::Values(ShippedSound{"bg", "ogg", 34.13f}, ShippedSound{"pop", "wav", 0.26f},
                    ShippedSound{"click", "wav", 0.05f}, ShippedSound{"loss", "wav", 1.85f}),
    [](const testing::TestParamInfo<ShippedSound>& info) { return std::string(info.param.name); });

std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A size above the input's pads it with zeros, since resize grows as well as shrinks.
std::vector<unsigned char> Cut(std::vector<unsigned char> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The shipped Ogg stream with its last page's granule position, the length the decoder is told
// of, set to `frames`.
std::vector<unsigned char> OggLasting(std::uint64_t frames) {
    return crafted_sounds::LastPageClaiming(SoundFileBytes("bg.ogg"), frames);
}

using SoundClipTest = testing_support::AudioTest;

// Converted to the device's format these would take more than 32 MiB: refused from their
// headers when they say so, and as they are decoded when they understate it.
TEST_F(SoundClipTest, RejectsWhatWouldTakeTooMuchMemoryConverted) {
    // The sound really lasts 34.13 s. A claim of 60 s comes to 44100 * 60 * 4 = 10,584,000 bytes,
    // under the limit of 33,554,432; one of 600 s comes to 105,840,000 and is refused, though the
    // sound itself would fit. 2^39 frames make 2^41 bytes, more than 32 bits can count.
    EXPECT_NE(SoundClip::FromBytes(OggLasting(44100 * 60), "minute"), nullptr);
    for (std::uint64_t frames : {std::uint64_t{44100} * 600, std::uint64_t{1} << 39})
        EXPECT_EQ(SoundClip::FromBytes(OggLasting(frames), "long"), nullptr) << frames;
    // 44100 frames a second at 4 bytes a frame: 32 MiB hold 190 s.
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool fits;
    };
    // The converted length decides, not the input's size: 10000 frames at 1 Hz are 20 KB but last
    // 10000 s. 200000 frames last 200 s at 1000 Hz and about 4.5 s at 44100 Hz, so the order of
    // two fmt chunks matters. 180 s of Vorbis take 31,752,000 bytes and fit, 240 s take 42,336,000
    // and do not.
    const std::vector<Case> cases = {
        {"20 KB at 1 Hz", crafted_sounds::Wave({1}, 10000), false},
        {"200 s at 1000 Hz", crafted_sounds::Wave({1000}, 200000), false},
        // SDL decodes by the first: a check of the last passed these.
        {"a first fmt chunk at 1000 Hz, a second at 44100 Hz",
         crafted_sounds::Wave({1000, 44100}, 200000), false},
        {"a first fmt chunk at 44100 Hz, a second at 1000 Hz",
         crafted_sounds::Wave({44100, 1000}, 200000), true},
        {"three minutes of Vorbis", crafted_sounds::Vorbis(180), true},
        {"four minutes of Vorbis", crafted_sounds::Vorbis(240), false},
        {"four minutes of Vorbis claiming one second", crafted_sounds::Vorbis(240, 8000), false},
        {"an hour of Vorbis claiming one second", crafted_sounds::Vorbis(3600, 8000), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundClip::FromBytes(c.bytes, "crafted") != nullptr, c.fits) << c.what;
}

// No header is believed about what the decoder makes: the clip's length is what it decoded.
TEST_F(SoundClipTest, LengthIsWhatWasDecoded) {
    EXPECT_NEAR(SoundClip::FromBytes(crafted_sounds::Vorbis(20), "tone")->LengthSeconds(), 20,
                0.05f);
    EXPECT_NEAR(SoundClip::FromBytes(OggLasting(44100), "claims a second")->LengthSeconds(), 34.13f,
                0.05f);
    // At the first chunk's rate 8000 frames last 1 s; at the second's they would last 8000 s.
    EXPECT_NEAR(SoundClip::FromBytes(crafted_sounds::Wave({8000, 1}, 8000), "two fmt chunks")
                    ->LengthSeconds(),
                1, 0.01f);
}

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
    // The device closes last, so a case that opened it under another driver does not hand it on to
    // the next one.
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
    // Set back before the first ASSERT, which would leave the test at once and let the missing
    // driver's name stay in the environment for later cases.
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
    // The 0.26 s pass in real time on the mixer's thread, so the test polls and runs no frames.
    EXPECT_TRUE(testing_support::WaitFor([&] { return !source->IsPlaying(); }));
}

TEST_F(AudioDeviceTest, ClipsOutliveAClose) {
    auto click = LoadSound("click");
    ASSERT_NE(click, nullptr);
    // The shared pointer keeps the clip through the close. No decode follows that would open the
    // device again, so the test opens it itself.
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
