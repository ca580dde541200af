/*
 * Exercises SoundSource playback against the running mixer: starting, stopping, restarting,
 * muting, changing clips and losing the component or its object. Each test builds sources with
 * MakeSource from two clips loaded in SetUp, then compares a source's own IsPlaying with the
 * number of voices Audio reports as sounding. Sounds end in real time, so the tests wait or sleep
 * for that, while RunFrames drives what depends on frames, such as starting and deferred
 * destruction.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

using engine::Audio;
using engine::SceneObject;
using engine::SoundClip;
using engine::SoundSource;
using testing_support::LoadSound;
using testing_support::WaitFor;

class SoundSourceTest : public testing_support::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        click = LoadSound("click");
        pop = LoadSound("pop");
        // Fails here if either sound is missing, as the tests read the clips' lengths and compare
        // voices that need them.
        ASSERT_TRUE(click && pop);
    }

    // Makes a new active object for each source, so sources in one test can be disabled or
    // destroyed independently. The scene owns the object; the returned pointer is valid until it
    // is destroyed.
    SoundSource* MakeSource(const std::shared_ptr<SoundClip>& clip, bool loop = false) {
        auto* source = SceneObject::Create("speaker")->AddComponent<SoundSource>();
        source->SetClip(clip);
        source->SetLoop(loop);
        return source;
    }

    std::shared_ptr<SoundClip> click, pop;
};

TEST_F(SoundSourceTest, PlaysUntilStopped) {
    SoundSource* source = MakeSource(pop, true);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Audio::SoundingVoiceCount(), 1u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Audio::SoundingVoiceCount(), 0u);
}

TEST_F(SoundSourceTest, EndsByItselfUnlessLooping) {
    SoundSource* once = MakeSource(click);
    SoundSource* looping = MakeSource(click, true);
    once->Play();
    looping->Play();
    // Both sources began the same clip together, so the end of this one shows that a full length
    // has passed for the other too.
    EXPECT_TRUE(WaitFor([&] { return !once->IsPlaying(); }));
    // Several times the click's length later the looping one goes on.
    testing_support::Sleep(4 * click->LengthSeconds());
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(Audio::SoundingVoiceCount(), 1u);
}

// The mixer cannot run ahead of real time, so a sound restarted late ends late.
TEST_F(SoundSourceTest, PlayAgainRestartsFromTheBeginningOnOneChannel) {
    SoundSource* source = MakeSource(pop);
    const auto start = std::chrono::steady_clock::now();
    source->Play();
    // Half the clip is long enough to tell a restart from a sound that merely carried on. With a
    // clip of 1 s, carrying on would end at about 1 s, while a restart at 0.5 s ends at about 1.5
    // s.
    const double replayAfter = pop->LengthSeconds() / 2;
    testing_support::Sleep(replayAfter);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // A second Play reuses the source's voice; two voices here would mean the sound overlaps
    // itself.
    EXPECT_EQ(Audio::SoundingVoiceCount(), 1u);
    ASSERT_TRUE(WaitFor([&] { return !source->IsPlaying(); }));
    const std::chrono::duration<double> heard = std::chrono::steady_clock::now() - start;
    // Allows the mixer to finish slightly early. For the 1 s clip the limit becomes 0.5 + 1 - 0.05
    // = 1.45 s.
    const double mixingSlack = 0.05;
    EXPECT_GT(heard.count(), replayAfter + pop->LengthSeconds() - mixingSlack);
}

TEST_F(SoundSourceTest, MuteSilencesWhileTheSoundGoesOn) {
    SoundSource* source = MakeSource(pop);
    source->Play();
    source->SetMute(true);
    // Changing the volume of a muted source must neither stop the sound nor keep it from reaching
    // its end.
    source->SetVolume(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return !source->IsPlaying(); }));
}

TEST_F(SoundSourceTest, AnotherClipStopsTheOldSound) {
    SoundSource* source = MakeSource(pop, true);
    source->Play();
    // Setting the clip it already has leaves the sound running; only the different clip below
    // stops it.
    source->SetClip(pop);
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(click);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Audio::SoundingVoiceCount(), 0u);
}

// After its sound has ended, a source's channel may go to another; it stays that one's.
TEST_F(SoundSourceTest, EndedSourceCannotTouchTheNextSoundOnItsChannel) {
    SoundSource* first = MakeSource(click);
    first->Play();
    ASSERT_TRUE(WaitFor([&] { return !first->IsPlaying(); }));
    // Looping keeps the second sound alive for the checks, so if it falls silent the first source
    // must have stopped it.
    SoundSource* second = MakeSource(pop, true);
    second->Play();
    // These calls come from a source whose sound is over, and must not reach a channel that now
    // carries someone else's sound.
    first->SetVolume(0);
    first->Stop();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(SoundSourceTest, PlaysOnStartWhenAsked) {
    SoundSource* source = MakeSource(pop, true);
    source->SetPlayOnStart(true);
    EXPECT_FALSE(source->IsPlaying());
    testing_support::RunFrames(1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundSourceTest, InactiveSourceDoesNotPlay) {
    SoundSource* source = MakeSource(pop, true);
    source->Owner().SetActive(false);
    // Capturing starts after the object is deactivated, so the counted warning comes from Play.
    engine::LogCapture capture;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(capture.CountStartingWith(engine::LogLevel::Warning, "cannot play pop"), 1u);
}

// One way of silencing a source: the label names the test, and the action is applied to a source
// that is playing.
struct Silencing {
    const char* what;
    std::function<void(SoundSource&)> act;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const Silencing& silencing, std::ostream* out) {
    *out << silencing.what;
}

class SoundSourceSilencing : public SoundSourceTest,
                             public testing::WithParamInterface<Silencing> {};

TEST_P(SoundSourceSilencing, StopsTheSound) {
    SoundSource* source = MakeSource(pop, true);
    source->Play();
    // A second looping source shows that the action silences its target alone and not the whole
    // mixer.
    SoundSource* bystander = MakeSource(click, true);
    bystander->Play();
    GetParam().act(*source);
    // Destroy is deferred to the end of the frame, so a frame must pass before the voices are
    // counted. The source may be gone after it, hence the checks use the voice count and the
    // bystander.
    testing_support::RunFrames(1);
    EXPECT_EQ(Audio::SoundingVoiceCount(), 1u);
    EXPECT_TRUE(bystander->IsPlaying());
}

// The labels become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, SoundSourceSilencing,
    testing::Values(Silencing{"DisableComponent", [](SoundSource& s) { s.SetEnabled(false); }},
                    Silencing{"DeactivateObject",
                              [](SoundSource& s) { s.Owner().SetActive(false); }},
                    Silencing{"DestroyComponent", [](SoundSource& s) { engine::Destroy(&s); }},
                    Silencing{"DestroyObject", [](SoundSource& s) { engine::Destroy(&s.Owner()); }},
                    Silencing{"DestroyObjectAtOnce",
                              [](SoundSource& s) { engine::DestroyImmediate(&s.Owner()); }}),
    [](const testing::TestParamInfo<Silencing>& info) { return info.param.what; });

}  // namespace
