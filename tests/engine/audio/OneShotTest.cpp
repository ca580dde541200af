/*
 * Checks how one-shot sounds share the mixer's channels with looping sources. The tests start
 * sources through PlayLooping and one-shots through Audio::PlayClipAtPoint, then compare the names
 * still sounding, the voices in use and the count of one-shots. Mixing runs in real time, so a
 * sound's end is waited for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

using engine::Audio;
using engine::SceneObject;
using engine::SoundClip;
using engine::SoundSource;
using engine::Vec3;
using testing::UnorderedElementsAre;
using testing_support::LoadSound;
using testing_support::WaitFor;

class OneShotTest : public testing_support::AudioTest {
protected:
    // The base goes first because it names the sound driver, and the first decode opens the
    // device. A clip that fails to load ends the case here, before its body runs.
    void SetUp() override {
        AudioTest::SetUp();
        music = LoadSound("bg", "ogg");
        pop = LoadSound("pop");
        click = LoadSound("click");
        ASSERT_TRUE(music && pop && click);
    }

    SoundSource* PlayLooping(const std::shared_ptr<SoundClip>& clip) {
        auto* source = SceneObject::Create("music")->AddComponent<SoundSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        return source;
    }

    static std::size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    std::shared_ptr<SoundClip> music, pop, click;
};

TEST_F(OneShotTest, SeveralSoundTogetherBesideTheMusic) {
    SoundSource* source = PlayLooping(music);
    Audio::PlayClipAtPoint(pop, Vec3(0), 1.0f);
    Audio::PlayClipAtPoint(pop, Vec3(100, 0, 0), 0.5f);
    Audio::PlayClipAtPoint(click, Vec3(-100, 0, 0), 1.0f);
    // Names are compared in any order, but repeats count: "pop" must be there twice.
    EXPECT_THAT(Audio::PlayingOneShots(), UnorderedElementsAre("pop", "pop", "click"));
    EXPECT_EQ(Audio::OneShotCount(), 3u);
    EXPECT_EQ(Audio::SoundingVoiceCount(), 4u);

    EXPECT_TRUE(WaitFor([] { return Audio::PlayingOneShots().empty(); }));
    EXPECT_TRUE(source->IsPlaying());
    // Still 3 after all have ended: this counts the one-shots started, not those sounding.
    EXPECT_EQ(Audio::OneShotCount(), 3u);
}

TEST_F(OneShotTest, BusyChannelsGiveUpTheOldestOneShotNeverASource) {
    auto loss = LoadSound("loss");
    ASSERT_NE(loss, nullptr);
    SoundSource* first = PlayLooping(music);
    SoundSource* second = PlayLooping(click);
    Audio::PlayClipAtPoint(loss, Vec3(0), 1.0f);
    // Two sources, "loss" and these fillers ask for one channel too many. With 8 channels there
    // would be 6 fillers and 2 + 1 + 6 = 9 voices. The last filler has to push one out, and
    // although the sources are older, it must be "loss".
    const int fillers = engine::AudioDevice::MixingChannels - 2;
    for (int i = 0; i < fillers; ++i) Audio::PlayClipAtPoint(music, Vec3(0), 1.0f);

    const std::vector<std::string> sounding = Audio::PlayingOneShots();
    EXPECT_EQ(Count(sounding, "loss"), 0u);
    EXPECT_EQ(Count(sounding, "bg"), static_cast<std::size_t>(fillers));
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    // The one that was pushed out still counts as started, hence the extra one.
    EXPECT_EQ(Audio::OneShotCount(), static_cast<std::size_t>(fillers + 1));
}

TEST_F(OneShotTest, NoVoiceWhenSourcesHoldEveryChannel) {
    std::vector<SoundSource*> sources;
    // The click lasts about 0.05 seconds; only looping keeps each channel taken until the one-shot
    // is tried.
    for (int i = 0; i < engine::AudioDevice::MixingChannels; ++i)
        sources.push_back(PlayLooping(click));
    // Made after the sources, so that the single warning expected can only come from the one-shot.
    engine::LogCapture capture;
    Audio::PlayClipAtPoint(pop, Vec3(0), 1.0f);
    EXPECT_TRUE(Audio::PlayingOneShots().empty());
    EXPECT_EQ(capture.CountStartingWith(engine::LogLevel::Warning, "every sound channel"), 1u);
    for (SoundSource* source : sources) EXPECT_TRUE(source->IsPlaying());
}

// Both voices play the long music, so neither could have ended by itself before the check. The
// count of started one-shots goes back to 0 as well.
TEST_F(OneShotTest, ResetEngineSilencesEverything) {
    PlayLooping(music);
    Audio::PlayClipAtPoint(music, Vec3(0), 1.0f);
    engine::ResetEngine();
    EXPECT_TRUE(Audio::PlayingOneShots().empty());
    EXPECT_EQ(Audio::SoundingVoiceCount(), 0u);
    EXPECT_EQ(Audio::OneShotCount(), 0u);
}

}  // namespace
