/*
 * Plays the game through its panels, from the loading bar to the stats of finished games, and
 * checks what a player would see, hear and find stored. A test gets to a panel with Launch or
 * Play, then presses a button by invoking its onClick or sends the GameOver event, and steps time
 * with RunFrames, where 60 frames make a second of the countdown. Scores, preferences, sound and
 * the panel stack are shared state outside the panels. So what the loading screen or a first panel
 * reads is stored before Launch, and sounds are counted as differences from an earlier count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/Commom/BurstEffect.h"
#include "Scripts/ContinuePanel/ContinuePanel.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/PlayerRecordStore.h"
#include "Scripts/GameOverPanel/GameOverPanel.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Scripts/SettingPanel/SettingPanel.h"
#include "Scripts/StatsPanel/StatsPanel.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::RunFrames;

// Launch, Play, Find, Stack and the test's folder come from PlayTest; this class adds just a short
// way to read a label found with Part.
class GameFlowTest : public testing_support::PlayTest {
protected:
    std::string Text(const engine::Ref<engine::Text>& text) { return text->GetText(); }
};

TEST_F(GameFlowTest, TheLoadingBarReachesAHundredAndSwitchesToMain) {
    // Launch returns the number of frames it ran, which is what the bounds below measure.
    const int frames = Launch();
    // Closing a fraction 1/60 of the gap each frame and snapping within 0.01 takes 275 frames;
    // the switch follows in the next frame.
    EXPECT_GE(frames, 270);
    // The expected 275 frames and the switch make 276, so the bounds leave a few frames on either
    // side for rounding without letting a different easing pass.
    EXPECT_LE(frames, 285);
    EXPECT_EQ(engine::SceneManager::Active().Name(), "Main");
}

TEST_F(GameFlowTest, TheLoadingScreenDecodesTheMusicSoPressingPlayDecodesNone) {
    // A short piece stands in for the music while the loading screen runs and is gone before
    // PLAY: a decode as the play panel opens would find the long shipped one instead.
    const std::filesystem::path standIn = folder.Path() / "mod/Audios/bg.wav";
    std::filesystem::create_directories(standIn.parent_path());
    std::filesystem::copy_file(engine::ResourceStore::BuiltInRoot() + "/Audios/pop.wav", standIn);
    // With this preference at "y" the info panel comes first, so the play panel opens at the press
    // of its button and not straight from the loading screen.
    engine::Preferences::Store().SetString("IsNatureKey", "y");
    Launch();
    // Removed between loading and the press. The clip decoded earlier no longer needs the file,
    // while a decode made by the press could not find it and would give a longer clip.
    std::filesystem::remove(standIn);
    Part<engine::Button>(*Find<NatureInfoPanel>(), "_btn")->onClick.Invoke();
    RunFrames(1);
    const engine::SoundSource& music = *AudioService::MusicSource();
    // An assertion that stops the test, because the next check reads through the pointer.
    ASSERT_NE(music.Clip(), nullptr);
    EXPECT_LT(music.Clip()->LengthSeconds(), 1.0f) << "the clip the loading screen decoded";
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(GameFlowTest, NatureModeOpensTheInfoPanelWithTheStoredBest) {
    // Both values are stored ahead of Launch, so the panel can show them only by reading the
    // preferences. They differ, 77 and 64, so a mix-up of score and chip would show.
    engine::Preferences::Store().SetInt("BestScoreKey", 77);
    engine::Preferences::Store().SetInt("TotalChipValueKey", 64);
    Launch();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"NatureInfoPanel"}));
    NatureInfoPanel* info = Find<NatureInfoPanel>();
    EXPECT_EQ(Text(Part<engine::Text>(*info, "_scoreText")), "77");
    // The icon is recognised by its sprite's name, which is the chip value in digits: a stored 64
    // gives the sprite "64".
    EXPECT_EQ(Part<engine::UiImage>(*info, "_chipIcon")->GetSprite()->Name(), "64");
    // The reference is taken while the panel is open. After the press the info pointer must not be
    // used, but the reference can still be asked whether the object lives.
    engine::Ref<engine::SceneObject> infoObject(&info->Owner());
    Part<engine::Button>(*info, "_btn")->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    EXPECT_FALSE(infoObject.IsAlive());
}

TEST_F(GameFlowTest, WithoutNatureModeThePlayPanelComesFirstWithTitleAndBottomBar) {
    engine::Preferences::Store().SetString("IsNatureKey", "n");
    Launch();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    GameingPanel* play = Find<GameingPanel>();
    EXPECT_TRUE(Part<GameingTitle>(*play, "_title")->Owner().ActiveSelf());
    EXPECT_TRUE(Part<GameingBottom>(*play, "_bottom")->Owner().ActiveSelf());
    // The part is looked up inside the top bar, not the whole panel, so the name is resolved
    // within the bar. It is off in this mode, while the title and bottom bar are on.
    EXPECT_FALSE(
        Part<engine::SceneObject>(*Part<GameingTop>(*play, "_top"), "_natrue")->ActiveSelf());
}

TEST_F(GameFlowTest, APlayPanelStartsWithFiveChipsAndAHitChip) {
    GameingPanel* play = Play();
    ASSERT_NE(play, nullptr);
    // The chip held for the next drop is not among these values, so a fresh game has five here and
    // one more in the hand.
    EXPECT_EQ(play->ChipValues().size(), 5u);
    EXPECT_TRUE(play->HoldsChip());
    EXPECT_EQ(play->HitChip()->Owner().Tag(), "HitObjectItem");
    EXPECT_EQ(Text(Part<engine::Text>(
                  *Part<TextAnimation>(*Part<GameingTop>(*play, "_top"), "_scoreText"), "_text")),
              "0");
}

TEST_F(GameFlowTest, GameOverOpensTheContinuePanelOnceAndItCountsDown) {
    GameingPanel* play = Play();
    GameData::GetInstance()->CurrentScore(40);
    GameData::GetInstance()->BestScore(75);
    // The capture starts before the events so that the log line they cause falls within it.
    engine::LogCapture log;
    const std::size_t soundsBefore = engine::Audio::OneShotCount();
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    // The second event must change nothing: the checks below still want one panel, one log line
    // and one "loss" sound.
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "ContinuePanel"}));
    EXPECT_EQ(log.CountStartingWith(engine::LogLevel::Info, "game is over"), 1u);
    EXPECT_EQ(engine::Audio::OneShotCount(), soundsBefore + 1);
    EXPECT_EQ(engine::Audio::PlayingOneShots(), std::vector<std::string>{"loss"});
    // Counted after the loss sound, so that the differences below hold the countdown's ticks
    // alone.
    const std::size_t ticksBefore = engine::Audio::OneShotCount();
    ContinuePanel* panel = Find<ContinuePanel>();
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_titleText")), "CONTINUE?");
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_scoreText")), "40");
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_bestText")), "75");
    // The seconds left are shown as two separate digits, so ten reads as "1" and "0".
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_decadeText")), "1");
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_unitText")), "0");
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_descText")),
              "REWARDS WILL BE RESET \n\n WHETHER THEY ARE COLLECTED \n\n OR NOT");
    // A chain still merging behind the panel scores on.
    GameData::GetInstance()->CurrentScore(90);
    GameData::GetInstance()->BestScore(90);
    // The panel takes up changed scores as frames run, so one frame is enough for 90 to replace
    // both 40 and 75.
    RunFrames(1);
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_scoreText")), "90");
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_bestText")), "90");
    // With the frame above this makes 60, one full second, so 10 turns to 09. A tick this early
    // would fail the sound check.
    RunFrames(59);
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_decadeText")), "0");
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_unitText")), "9");
    EXPECT_EQ(engine::Audio::OneShotCount(), ticksBefore) << "no tick above five";
    // Nine more seconds take the count from 09 to 00. The ticks at 5, 4, 3, 2, 1 and 0 make the
    // six counted below.
    RunFrames(60 * 9);
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_unitText")), "0");
    EXPECT_EQ(engine::Audio::OneShotCount() - ticksBefore, 6u) << "ticks at 05 .. 00";
    (void)play;
}

TEST_F(GameFlowTest, RunningOutOfTimeEndsTheGameAndItsSummaryStartsANewOne) {
    GameingPanel* play = Play();
    play->ContinueGame();  // nothing to do before game over
    GameData::GetInstance()->CurrentScore(40);
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    // This is 665 frames. The count shows 00 after 600, which leaves 65 for that last second to
    // pass and the summary to replace the continue panel.
    RunFrames(60 * 11 + 5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "GameOverPanel"}));
    EXPECT_EQ(Text(Part<engine::Text>(*Find<GameOverPanel>(), "_scoreText")), "40");
    Part<engine::Button>(*Find<GameOverPanel>(), "_newGameBtn")->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    EXPECT_EQ(GameData::GetInstance()->CurrentScore(), 0);
    // The play panel stays at the bottom of the stack throughout, so the pointer taken at the
    // start still serves for the new game.
    EXPECT_FALSE(play->IsGameOver());
    RunFrames(10);
    EXPECT_EQ(play->ChipValues().size(), 5u) << "a fresh container";
}

TEST_F(GameFlowTest, YesContinuesOnceThenTheNextGameOverEndsTheGame) {
    GameingPanel* play = Play();
    GameData::GetInstance()->CurrentScore(40);
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    // Two seconds are well within the ten of the countdown, so the continue panel is still open to
    // be answered.
    RunFrames(120);
    Part<engine::Button>(*Find<ContinuePanel>(), "_yesBtn")->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    EXPECT_EQ(GameData::GetInstance()->CurrentScore(), 40);
    EXPECT_EQ(play->ChipValues().size(), 5u) << "the starting chips lie low in the container";
    EXPECT_FALSE(play->CanContinue());

    GameData::GetInstance()->CurrentScore(52);
    GameData::GetInstance()->BestScore(60);
    // The continue is spent, so this event leads straight to the summary, and the stack is checked
    // before any frame runs.
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "GameOverPanel"}))
        << "no second continue is offered";
    GameOverPanel* panel = Find<GameOverPanel>();
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_scoreText")), "52");
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_bestText")), "BEST 60");
    // Unlike the continue panel, which follows the score while it is open, the summary must keep
    // the 52 it opened with.
    GameData::GetInstance()->CurrentScore(64);
    GameData::GetInstance()->BestScore(64);
    RunFrames(1);
    EXPECT_EQ(Text(Part<engine::Text>(*panel, "_scoreText")), "52")
        << "the summary is of the game as it ended";
    // Twelve seconds outlast the continue panel's countdown, so a summary that closed on a similar
    // timer would be caught.
    RunFrames(60 * 12);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "GameOverPanel"}))
        << "the summary waits for its button";
    Part<engine::Button>(*panel, "_newGameBtn")->onClick.Invoke();
    RunFrames(5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    EXPECT_EQ(GameData::GetInstance()->CurrentScore(), 0);
    EXPECT_TRUE(play->CanContinue()) << "a new game has its continue again";
}

TEST_F(GameFlowTest, YesClearsTheUpperHalfOfTheRoomUnderTheDeadLine) {
    GameingPanel* play = Play();
    ObjectPool& pool = *play->ChipPool();
    // Heights are measured from the line's own position, with y growing upwards, so the test holds
    // if the line is moved in the layout.
    const float lineY = Part<engine::SceneObject>(*play, "_deadLine")->GetTransform().Position().y;
    // One chip just under the dead line and one in the middle of the container.
    for (float y : {lineY - 60, lineY - 500}) {
        engine::SceneObject* chip = pool.GetObject();
        chip->GetTransform().SetPosition({0, y, 0});
        // Set up as a resting chip, so that ChipValues counts it. Seven chips lie in the container
        // before YES, and losing the one 60 under the line leaves six.
        chip->GetComponent<GameObjectItem>()->InitGameItem(0, false, "GameObjectItem");
    }
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    // The panel can be found without running a frame, because the event opens it before SendEvent
    // returns.
    Part<engine::Button>(*Find<ContinuePanel>(), "_yesBtn")->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(play->ChipValues().size(), 6u) << "the five starting chips and the low one stay";
}

// The chips go from the game at once, as a save or a replay sees it; their bursts follow one
// after another where they lay, the highest first, over about half a second.
TEST_F(GameFlowTest, YesPopsTheChipsItClearsOneAfterAnother) {
    GameingPanel* play = Play();
    ObjectPool& pool = *play->ChipPool();
    const float lineY = Part<engine::SceneObject>(*play, "_deadLine")->GetTransform().Position().y;
    // Listed from the highest down, the order in which the bursts should come. The differing x
    // values tell which chip a burst belongs to.
    const std::vector<engine::Vec3> places = {
        {-200, lineY - 40, 0}, {0, lineY - 80, 0}, {200, lineY - 120, 0}};
    engine::SceneObject* content = nullptr;
    for (const engine::Vec3& place : places) {
        engine::SceneObject* chip = pool.GetObject();
        chip->GetTransform().SetPosition(place);
        chip->GetComponent<GameObjectItem>()->InitGameItem(0, false, "GameObjectItem");
        // The chips' parent is kept because the bursts are looked for among its children too.
        content = chip->Parent();
    }
    ASSERT_NE(content, nullptr);
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    Part<engine::Button>(*Find<ContinuePanel>(), "_yesBtn")->onClick.Invoke();
    EXPECT_EQ(play->ChipValues().size(), 5u) << "cleared before any frame";

    struct Pop {
        int frame;
        engine::Vec3 at;
    };
    std::vector<Pop> pops;
    // The bursts that were active in the frame before; one that is missing here has just appeared.
    std::vector<const engine::SceneObject*> shown;
    for (int frame = 1; frame <= 60; ++frame) {
        RunFrames(1);
        std::vector<const engine::SceneObject*> now;
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            const engine::SceneObject* child = content->Child(i);
            // Resting chips are children of the same parent, so a child counts only if it is
            // active and carries a BurstEffect.
            if (!child->ActiveSelf() || !child->GetComponent<BurstEffect>()) continue;
            now.push_back(child);
            if (std::find(shown.begin(), shown.end(), child) == shown.end())
                pops.push_back({frame, child->GetTransform().Position()});
        }
        // Replaced each frame, not added to, so a burst object that goes inactive and is later
        // used again counts as a new pop.
        shown = now;
    }
    // The checks below index pops by the places, so a wrong number has to stop the test here.
    ASSERT_EQ(pops.size(), places.size());
    for (std::size_t i = 0; i < pops.size(); ++i) {
        EXPECT_NEAR(pops[i].at.x, places[i].x, 0.01f) << i;
        EXPECT_NEAR(pops[i].at.y, places[i].y, 0.01f) << i;
    }
    EXPECT_LE(pops.front().frame, 2) << "the first at once";
    EXPECT_LT(pops[0].frame, pops[1].frame);
    EXPECT_LT(pops[1].frame, pops[2].frame);
    EXPECT_LE(pops.back().frame, 36) << "all within about half a second";
}

TEST_F(GameFlowTest, NoEndsTheGameAndTheSummaryStartsAFreshOne) {
    GameingPanel* play = Play();
    GameData::GetInstance()->CurrentScore(40);
    GameData::GetInstance()->BestScore(40);
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    // Answering NO opens the summary within a few frames, without waiting for the countdown.
    Part<engine::Button>(*Find<ContinuePanel>(), "_noBtn")->onClick.Invoke();
    RunFrames(5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "GameOverPanel"}));
    EXPECT_EQ(GameData::GetInstance()->CurrentScore(), 40) << "the game stands until NEW GAME";
    Part<engine::Button>(*Find<GameOverPanel>(), "_newGameBtn")->onClick.Invoke();
    RunFrames(5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    EXPECT_EQ(GameData::GetInstance()->CurrentScore(), 0);
    EXPECT_EQ(GameData::GetInstance()->BestScore(), 40) << "the best score is kept";
    EXPECT_EQ(play->ChipValues().size(), 5u);
    EXPECT_TRUE(play->HoldsChip());
}

TEST_F(GameFlowTest, AGameGoesIntoTheRecordOnceAtItsEndAndTheStatsPanelShowsIt) {
    GameingPanel* play = Play();
    GameData::GetInstance()->CurrentScore(52);
    // The game's continue spent first, as a player spends it.
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    Part<engine::Button>(*Find<ContinuePanel>(), "_yesBtn")->onClick.Invoke();
    // With the continue gone this ends the game at 52, and the record is written during the event
    // itself.
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    EXPECT_EQ(PlayerRecordStore::Load().gamesPlayed, 1) << "counted as its summary shows";
    // Ending a game that has already ended must not record it again; a repeat would make the count
    // 3 and put 52 twice in the list below.
    play->EndGame();
    Part<engine::Button>(*Find<GameOverPanel>(), "_newGameBtn")->onClick.Invoke();
    RunFrames(5);
    GameData::GetInstance()->CurrentScore(40);
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    EXPECT_EQ(PlayerRecordStore::Load().gamesPlayed, 1) << "a game at its continue goes on";
    Part<engine::Button>(*Find<ContinuePanel>(), "_noBtn")->onClick.Invoke();
    RunFrames(5);
    const PlayerRecord record = PlayerRecordStore::Load();
    EXPECT_EQ(record.gamesPlayed, 2);
    // The scores stand in the order the games were played, the latest last.
    EXPECT_EQ(record.lastScores, (std::vector<std::int32_t>{52, 40}));

    Part<engine::Button>(*Find<GameOverPanel>(), "_newGameBtn")->onClick.Invoke();
    RunFrames(5);
    // The play panel is closed first, so the start panel is alone at the bottom of the stack when
    // the stats open over it.
    Valtrane::UI::UIMgr::CloseUI();
    Valtrane::UI::UIMgr::OpenUI("NatureInfoPanel");
    Part<engine::Button>(*Find<NatureInfoPanel>(), "_stats")->onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"NatureInfoPanel", "StatsPanel"}));
    StatsPanel* stats = Find<StatsPanel>();
    EXPECT_EQ(Text(Part<engine::Text>(*stats, "_gamesText")), "2");
    const auto& bars = Part<ScoreChart>(*stats, "_chart")->Bars();
    ASSERT_EQ(bars.size(), 2u);
    // Comparing the ratio, here 52 to 40 or 1.3, leaves the chart free to choose its scale.
    EXPECT_FLOAT_EQ(bars[0]->Layout()->Height() / bars[1]->Layout()->Height(), 52.0f / 40.0f)
        << "each bar as tall as its score";
    EXPECT_FALSE(Part<engine::Text>(*Part<ScoreChart>(*stats, "_chart"), "_emptyText")
                     ->Owner()
                     .ActiveSelf());
    Part<engine::Button>(*stats, "_close")->onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"NatureInfoPanel"}));
}

TEST_F(GameFlowTest, SettingSwitchesAreStoredAtOnceAndMuteOnlyTheMusic) {
    GameingPanel* play = Play();
    Part<engine::Button>(*play, "_setting")->onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "SettingPanel"}));
    SettingPanel* settings = Find<SettingPanel>();
    EXPECT_TRUE(Part<engine::Toggle>(*settings, "_audioToggle")->IsOn());
    // Changing the switch is enough to store the setting and mute the music; the checks below run
    // while the panel is still open.
    Part<engine::Toggle>(*settings, "_audioToggle")->SetIsOn(false);
    Part<engine::Toggle>(*settings, "_vibrationToggle")->SetIsOn(false);
    EXPECT_EQ(engine::Preferences::Store().GetString("AudioValueKey"), "off");
    EXPECT_EQ(engine::Preferences::Store().GetString("VibrationValueKey"), "off");
    EXPECT_TRUE(AudioService::MusicSource()->Mute());
    // Muted music keeps running silently and is not stopped.
    EXPECT_TRUE(AudioService::MusicSource()->IsPlaying());
    const std::size_t before = engine::Audio::OneShotCount();
    // Despite its name this call plays a one-shot effect, as the count shows, so the music's mute
    // must not reach it.
    AudioService::PlayMusic_Clip("pop");
    EXPECT_EQ(engine::Audio::OneShotCount(), before + 1) << "effects still sound";
    Part<engine::Button>(*settings, "_close")->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    Part<engine::Button>(*play, "_setting")->onClick.Invoke();
    // The panel is looked up afresh, since the earlier one was closed. Its switch must come up
    // off, and opening it must not unmute the music.
    EXPECT_FALSE(Part<engine::Toggle>(*Find<SettingPanel>(), "_audioToggle")->IsOn());
    EXPECT_TRUE(AudioService::MusicSource()->Mute());
}

}  // namespace
