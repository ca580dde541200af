/*
 * Checks decoding of sound files and the opening and closing of the audio device. Shipped sounds
 * must decode with the right name and length, while damaged or overlong data must give nullptr.
 * The device cases start closed and go through first use, a missing driver and a close with a clip
 * still held.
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

namespace {

using engine::SoundClip;
using testing_support::LoadSound;
using testing_support::SoundFileBytes;

struct ShippedSound {
    const char* name;
    const char* extension;
    float seconds;
};

// GoogleTest finds this by its name and prints the file in failures instead of the struct's raw
// bytes.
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
    // The lengths in the table are rounded to hundredths, so 0.02 seconds of difference is let
    // through.
    EXPECT_NEAR(clip->LengthSeconds(), sound.seconds, 0.02f);
}

// The last argument names each case after its sound, such as
// ShippedSounds/SoundClipDecodes.WithNameAndLength/pop. The names must therefore be unique and
// hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    ShippedSounds, SoundClipDecodes,
    testing::Values(ShippedSound{"bg", "ogg", 34.13f}, ShippedSound{"pop", "wav", 0.26f},
                    ShippedSound{"click", "wav", 0.05f}, ShippedSound{"loss", "wav", 1.85f}),
    [](const testing::TestParamInfo<ShippedSound>& info) { return std::string(info.param.name); });

std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Takes the bytes by value, so the caller's stay whole. A size beyond the end would pad with zeros
// instead of cutting.
std::vector<unsigned char> Cut(std::vector<unsigned char> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The shipped Ogg stream with its last page's granule position, the length the decoder is told
// of, set to `frames`.
std::vector<unsigned char> OggLasting(std::uint64_t frames) {
    std::vector<unsigned char> bytes = SoundFileBytes("bg.ogg");
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t last = all.rfind("OggS");
    // In an Ogg page the granule position is the eight bytes from offset 6, lowest first. A
    // minute, 44100 * 60 = 2646000 or 0x285FF0, is written as F0 5F 28 and five zeros.
    for (int i = 0; i < 8; ++i) bytes[last + 6 + i] = static_cast<unsigned char>(frames >> (8 * i));
    return bytes;
}

using SoundClipTest = testing_support::AudioTest;

// Converted to the device's format these would take more than 32 MiB; told from the headers.
TEST_F(SoundClipTest, RejectsWhatWouldTakeTooMuchMemoryConverted) {
    // The accepted minute shows that the patched file itself is readable, so the rejections below
    // are due to length. At four bytes a frame, a minute takes about 10.6 million bytes and ten
    // minutes about 106 million, against a limit of 33554432.
    EXPECT_NE(SoundClip::FromBytes(OggLasting(44100 * 60), "minute"), nullptr);
    // The larger two probe the arithmetic: the low 32 bits of 2^39 are all zero, so cut short it
    // would look like an empty sound, and all ones reads as -1 when signed.
    for (std::uint64_t frames :
         {std::uint64_t{44100} * 600, std::uint64_t{1} << 39, ~std::uint64_t{0}})
        EXPECT_EQ(SoundClip::FromBytes(OggLasting(frames), "long"), nullptr) << frames;
}

TEST_F(SoundClipTest, RejectsWhatIsNoSound) {
    // The cut files begin as real ones do, so they must be turned down for what is missing and not
    // for their first bytes.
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
    // Closes the device again so that the next case, of whichever suite, does not inherit the one
    // opened here, perhaps with the fallback driver.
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
    // The 1 overwrites the driver that SetUp named; the device is closed, so the next Open reads
    // this value.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture capture;
    EXPECT_TRUE(engine::AudioDevice::Open());
    // Opening an open device succeeds and must not warn a second time.
    EXPECT_TRUE(engine::AudioDevice::Open());
    // Put back before any check that can leave the test early. SetUp does not overwrite a value
    // already set, so the wrong name would otherwise stay for later cases.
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
    // The silent device must still use up the sound in time, or the source would play forever.
    EXPECT_TRUE(testing_support::WaitFor([&] { return !source->IsPlaying(); }));
}

// The clip is decoded under one opening of the device and played under the next, so it must not
// depend on the first staying open.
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
