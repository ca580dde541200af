/*
 * Checks how a game in progress is captured, stored, offered again at launch, resumed and
 * forgotten. Most tests store a game through the fixture, launch, press a button on the start
 * panel and compare the play panel's state, or a fresh capture of it, with what was stored. Others
 * play by scripted touches and watch the store change. The preferences store is the state shared
 * by test and game, so whatever a launch should find must be written before it. Time passes only
 * as frames are run, 60 to the second, which lets the tests place themselves between two
 * deadlines.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Commom/Util.h"
#include "Scripts/ContinuePanel/ContinuePanel.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/PlayableGame.h"
#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/GameOverPanel/GameOverPanel.h"
#include "Scripts/GameingPanel/GameInProgress.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::RunFrames;

// The base game that the tests alter one field at a time. Its three chips differ in value and in
// state (resting, falling, on the line), so a mix-up of order or clocks on resume shows up in the
// comparison.
SavedGame AGame() {
    SavedGame game;
    game.score = 120;
    game.goalChip = 64;
    game.goalReward = 16;
    game.lastMerged = 32;
    game.continueUsed = true;
    // The fields run value, x, y, angle, vx, vy, spin, the seconds since the drop and the
    // dead-line clock. A chip without a running drop has no value for the drop time, which is not
    // the same as 0 s.
    game.held = SavedChip{4, -100, 400, 0, 0, 0, 0, std::nullopt, 0};
    game.next = 16;
    game.chips = {
        // Resting on the floor, turned.
        {32, -200, -405, 0.7f, 0, 0, 0, std::nullopt, 0},
        // Still falling from its drop 0.8 s ago, before the held chip came.
        {8, 150, -200, 0.25f, 40, -300, 2, 0.8f, 0},
        // On the dead line, 1.125 s of its 1.25 s gone.
        {16, 0, 300, 0, 0, 0, 0, std::nullopt, 45},
    };
    return game;
}

// Base of every suite here. It stores a game before launch, plays touch scripts, and waits for the
// save that follows a drop.
class GameInProgressTest : public testing_support::PlayTest {
protected:
    // The platform is stopped after each test, so the one test that starts it need not clean up
    // even when an assertion ends it early.
    void TearDown() override {
        PlayTest::TearDown();
        engine::Platform::Stop();
    }
    // The save has to come before the launch, because the start panel decides then whether to
    // offer a resume. The game goes through the store's own writer; a game that writer would
    // refuse must be put into the preferences directly.
    NatureInfoPanel* LaunchWith(const SavedGame& game) {
        SavedGameStore::Save(game);
        Launch();
        return Find<NatureInfoPanel>();
    }
    // Each script line is a frame, an action and a point. An assertion that fails here leaves only
    // this helper, not the test that called it.
    void PlayScript(const std::string& text) {
        std::string error;
        auto script = engine::InputScript::Parse(text, error);
        ASSERT_TRUE(script) << error;
        engine::Input::PlayScript(std::move(*script));
    }
    // A press on frame 1 and its release on frame 3. The chip leaves the hand on the release, so
    // callers must run at least three frames before they expect it gone.
    void Drop() { PlayScript("1 down 360 900\n3 up 360 900\n"); }
    // Drops the held chip where it is and runs frames until the game is saved with the next
    // hit chip held and `chips` chips in the container.
    int DropAndAwaitTheSave(GameingPanel& play, std::size_t chips) {
        Drop();
        return AwaitTheSaveAtRest(play, chips);
    }
    // The number of chips tells the two saves of a drop apart. With 5 chips in the container, the
    // save at the release still has the dropped chip as held and 5 chips; the save at rest has the
    // next chip held and 6.
    int AwaitTheSaveAtRest(GameingPanel& play, std::size_t chips) {
        int frames = 0;
        const auto savedAtRest = [&] {
            const std::optional<SavedGame> saved = SavedGameStore::Load();
            return saved && saved->held && saved->chips.size() == chips;
        };
        // Waits at most 600 frames, 10 s of play, so a save that does not come ends in a failed
        // check instead of an endless loop.
        while (!savedAtRest() && frames < 600) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_TRUE(play.HoldsChip());
        return frames;
    }
};

// Compares a capture taken right after the resume with the stored game, then runs frames to show
// that both the dead-line clock and the drop clock go on from their saved readings.
TEST_F(GameInProgressTest, ResumePutsEveryChipBackWithItsClocksAndPlayGoesOn) {
    NatureInfoPanel* info = LaunchWith(AGame());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Part<engine::Button>(*info, "_resume")->Owner().ActiveSelf());
    Part<engine::Button>(*info, "_resume")->onClick.Invoke();
    GameingPanel* play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);

    // Captured before any frame has run, so physics has not moved the chips yet and positions and
    // speeds can be compared exactly.
    const SavedGame back = GameInProgress::Capture(*play);
    const SavedGame saved = AGame();
    EXPECT_EQ(back.score, 120);
    EXPECT_EQ(back.goalChip, 64);
    EXPECT_EQ(back.goalReward, 16);
    EXPECT_EQ(Part<engine::Text>(*Part<GameingTop>(*play, "_top"), "_goalText")->GetText(), "+16");
    EXPECT_EQ(back.lastMerged, 32);
    EXPECT_TRUE(back.continueUsed);
    EXPECT_EQ(back.held, saved.held);
    EXPECT_EQ(back.next, 16);
    EXPECT_EQ(
        Part<engine::UiImage>(*Part<GameingTop>(*play, "_top"), "_nextIcon")->GetSprite()->Name(),
        "16");
    ASSERT_EQ(back.chips.size(), saved.chips.size());
    for (std::size_t i = 0; i < saved.chips.size(); ++i) {
        const SavedChip& want = saved.chips[i];
        const SavedChip& got = back.chips[i];
        EXPECT_EQ(got.value, want.value) << i;
        EXPECT_EQ(got.x, want.x) << i;
        EXPECT_EQ(got.y, want.y) << i;
        EXPECT_NEAR(got.angle, want.angle, 1e-5f) << i;
        EXPECT_EQ(got.deadTime, want.deadTime) << i;
        // Only the presence of a drop time is compared in the loop; the single chip that has one
        // gets its value checked below.
        EXPECT_EQ(got.sinceDrop.has_value(), want.sinceDrop.has_value()) << i;
    }
    EXPECT_NEAR(*back.chips[1].sinceDrop, 0.8f, 1e-3f);
    EXPECT_EQ(back.chips[1].vx, 40);
    EXPECT_EQ(back.chips[1].vy, -300);
    EXPECT_EQ(back.chips[1].spin, 2);
    EXPECT_EQ(Part<engine::Text>(
                  *Part<TextAnimation>(*Part<GameingTop>(*play, "_top"), "_scoreText"), "_text")
                  ->GetText(),
              "120");
    EXPECT_TRUE(play->HoldsChip());

    // The line's clock goes on from 45 of 50: game over within a tenth of a second or so, and
    // the continue was used before the save.
    RunFrames(12);
    // The 5 steps left on the line are 0.125 s, about 8 frames, so 12 frames are enough. With the
    // continue already spent, the summary opens directly and no continue panel comes between.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "GameOverPanel"}));
    // The falling chip rests 1.5 s after its drop, not after the resume.
    const std::vector<const GameObjectItem*> chips = play->ContainerChips();
    ASSERT_EQ(chips.size(), 3u);
    // The drop clock stands at 0.8 s + 12 frames = 1.0 s, still short of 1.5 s, so the chip keeps
    // the tag of a dropping one.
    EXPECT_TRUE(chips[1]->Owner().CompareTag(DefaultConst::HitObjectItem));
    // Another 40 frames bring the clock to about 1.67 s. Had it restarted at the resume it would
    // read only 0.87 s, and the tag would not have changed yet.
    RunFrames(40);
    EXPECT_TRUE(chips[1]->Owner().CompareTag(DefaultConst::GameObjectItem));
}

// The summary of a resumed game counts what was done before its save with what came after.
TEST_F(GameInProgressTest, TheSummaryCountsOnFromTheResumedGame) {
    SavedGame game = AGame();
    // With the continue unspent, the game over sent below opens the continue panel, whose No
    // button then leads to the summary.
    game.continueUsed = false;
    game.chips.pop_back();  // nothing on the line
    // In order: drops, merges, longest chain, highest chip and seconds played. The 64 is above any
    // chip in the container, so a highest chip worked out again from the container would give 32
    // and fail.
    game.tally = {30, 12, 3, 64, 95.5f};
    Part<engine::Button>(*LaunchWith(game), "_resume")->onClick.Invoke();
    GameingPanel* play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(GameInProgress::Capture(*play).tally.drops, 30);
    // Two chips are left in the container, so the dropped one makes three. Their values 32, 8 and
    // 4 all differ, so no merge changes the count.
    DropAndAwaitTheSave(*play, 3);
    const std::optional<SavedGame> saved = SavedGameStore::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->tally.drops, 31) << "the drop is counted once it has left the hand";
    EXPECT_EQ(saved->tally.highestChip, 64) << "kept from before, above the container's";
    EXPECT_GT(saved->tally.seconds, 95.5f);
    // The wait above lasts at most 10 s of frames, so 12 s more is a bound that honest counting
    // stays under.
    EXPECT_LT(saved->tally.seconds, 95.5f + 12) << "the time the game lay saved is not counted";

    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    Part<engine::Button>(*Find<ContinuePanel>(), "_noBtn")->onClick.Invoke();
    GameOverPanel* summary = Find<GameOverPanel>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Tally().drops, 31);
    EXPECT_GE(summary->Tally().merges, 12);
    EXPECT_GE(summary->Tally().longestChain, 3);
    EXPECT_EQ(Part<engine::Text>(*summary, "_dropsText")->GetText(), "31");
    EXPECT_EQ(Part<engine::Text>(*summary, "_highestText")->GetText(), "64");
    EXPECT_EQ(Part<engine::Text>(*summary, "_timeText")->GetText(),
              GameOverPanel::Clock(summary->Tally().seconds));
    EXPECT_FALSE(SavedGameStore::Exists()) << "an ended game is not offered again";
    Part<engine::Button>(*summary, "_newGameBtn")->onClick.Invoke();
    RunFrames(1);
    // The same play panel serves the next game, so its tally has to be reset rather than come new
    // with the panel.
    EXPECT_EQ(play->Tally().drops, 0) << "the next game counts afresh";
    EXPECT_LT(play->Tally().seconds, 0.1f);
}

// The score and the best count on from what they show after a resume, never up from 0.
TEST_F(GameInProgressTest, ScoresCountOnFromTheResumedGame) {
    SavedGame game = AGame();
    game.score = 1045;
    // The best equals the saved score, so the same merge raises both counters and both must end at
    // 1045 + 2 = 1047.
    engine::Preferences::Store().SetInt("BestScoreKey", 1045);
    Part<engine::Button>(*LaunchWith(game), "_resume")->onClick.Invoke();
    GameingPanel* play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);
    RunFrames(2);  // the counters start
    Util::GetInstance()->NatureScore(2);
    GameingTop* top = Part<GameingTop>(*play, "_top");
    ASSERT_NE(top, nullptr);
    // Each frame is checked because a counter that ran up from 0 would still end on the right
    // number; only the values in between would give it away.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        for (TextAnimation* counter :
             {Part<TextAnimation>(*top, "_scoreText"), Part<TextAnimation>(*top, "_bestScoreText")})
            ASSERT_GE(std::stoi(Part<engine::Text>(*counter, "_text")->GetText()), 1045)
                << "frame " << frame;
    }
    EXPECT_EQ(Part<engine::Text>(*Part<TextAnimation>(*top, "_scoreText"), "_text")->GetText(),
              "1047");
    EXPECT_EQ(Part<engine::Text>(*Part<TextAnimation>(*top, "_bestScoreText"), "_text")->GetText(),
              "1047");
}

// A game saved in the middle of a drop has no held chip, so the resumed drop clock must bring the
// next one without any touch.
TEST_F(GameInProgressTest, AFinishedDropAsksForTheNextChipAtOnce) {
    SavedGame game = AGame();
    game.held.reset();
    // The 8 frames run below add about 0.13 s, which takes this clock from 0.55 s to about 0.68 s.
    game.chips[1].sinceDrop = 0.55f;
    Part<engine::Button>(*LaunchWith(game), "_resume")->onClick.Invoke();
    GameingPanel* play = Find<GameingPanel>();
    EXPECT_FALSE(play->HoldsChip());
    RunFrames(8);
    EXPECT_TRUE(play->HoldsChip()) << "a new hit chip 0.1 s later";
    // The new hit chip must be the 16 that the save named as next, not a freshly drawn value.
    EXPECT_EQ(play->HitChip()->ChipValue(), 16) << "the one shown next";
}

// The best score the saved game raced, how the store stands at the resume, and whether a merge
// past every best then brings the banner.
struct Race {
    const char* name;
    std::int32_t storedBest;
    // Without a value the save does not say which best it raced, and the best in the store at the
    // resume takes its place.
    std::optional<std::int32_t> bestBefore;
    // Whether the banner had already come before the save; it comes at most once a game, so a
    // resume must not bring it again.
    bool shown;
    bool banner;
};

class NewBestAfterResumeTest : public GameInProgressTest,
                               public ::testing::WithParamInterface<Race> {};

// A merge of 100 takes the score from 120 to 220. Against a best of 200 the banner comes, with or
// without that best in the save. It stays away when it was shown before the save, and when the
// best raced is 0, as in a first game.
TEST_P(NewBestAfterResumeTest, ComesOnceAGameAsIfItWereNeverPutAside) {
    const Race& race = GetParam();
    engine::Preferences::Store().SetInt("BestScoreKey", race.storedBest);
    SavedGame game = AGame();
    game.bestBefore = race.bestBefore;
    game.newBestShown = race.shown;
    Part<engine::Button>(*LaunchWith(game), "_resume")->onClick.Invoke();
    GameingPanel* play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);
    Util::GetInstance()->NatureScore(100);
    const std::vector<std::string> sounds = engine::Audio::PlayingOneShots();
    EXPECT_EQ(Part<engine::SceneObject>(*Part<GameingTop>(*play, "_top"), "_newBest")->ActiveSelf(),
              race.banner);
    // The sound is counted, not just looked for, so a banner that played it twice would fail as
    // well.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "new"), race.banner ? 1 : 0);
    const SavedGame kept = GameInProgress::Capture(*play);
    // The best to race stays the one from before the game, 200 for example, and does not move up
    // to the 220 just scored. Otherwise a second save and resume would lose track of the race.
    EXPECT_EQ(kept.bestBefore, race.bestBefore.value_or(race.storedBest));
    EXPECT_EQ(kept.newBestShown, race.shown || race.banner);
}

// The saved game has scored 120; the merge brings it to 220.
INSTANTIATE_TEST_SUITE_P(, NewBestAfterResumeTest,
                         ::testing::Values(Race{"PassedBeforeTheSave", 120, 100, true, false},
                                           Race{"AFirstGame", 120, 0, false, false},
                                           Race{"NotPassedYet", 200, 200, false, true},
                                           Race{"SavedWithoutTheRace", 200, std::nullopt, false,
                                                true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One state of the store at launch in which there is nothing to resume.
struct Offer {
    const char* name;
    const char* stored;  // the saved game's text, or null for none
    // A missing save is normal and passes in silence; a text that cannot be used costs exactly one
    // warning.
    std::size_t warnings;
};

class StartPanelTest : public GameInProgressTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(StartPanelTest, OffersOnlyPlayInTheMiddleWithoutAGameToResume) {
    const Offer& offer = GetParam();
    engine::Preferences::Store().SetInt("BestScoreKey", 321);
    // Nothing is written for the null case, so the key stays absent rather than holding a text.
    if (offer.stored)
        engine::Preferences::Store().SetString(SavedGameStore::SavedGameKey, offer.stored);
    engine::LogCapture log;
    Launch();
    NatureInfoPanel* info = Find<NatureInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(Part<engine::Button>(*info, "_resume")->Owner().ActiveSelf());
    // Zero is the middle. Beside a resume button the play button sits at a negative x instead.
    EXPECT_EQ(Part<engine::Button>(*info, "_btn")->Owner().Layout()->AnchoredPosition().x, 0);
    EXPECT_EQ(Part<engine::Text>(*info, "_scoreText")->GetText(), "321");
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), offer.warnings);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(, StartPanelTest,
                         ::testing::Values(Offer{"NoneSaved", nullptr, 0},
                                           Offer{"Damaged", "{\"version\":1,\"score\":", 1},
                                           Offer{"OtherVersion", "{\"version\":9}", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A saved game no play could have made: how it is spoiled, and what its one line says.
struct Hostile {
    const char* name;
    std::function<void(SavedGame&)> spoil;
    const char* said;
};

// Each case takes the valid base game and spoils it in one way, so the refusal can be put down to
// that change.
class HostileSaveTest : public GameInProgressTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileSaveTest, IsRefusedInOneLineAndPlayStartsAfresh) {
    // The spoiled game is encoded with the hash of the goal table now in use, so a mismatch of
    // tables cannot be the reason for the refusal. The text expected in the warning then shows
    // that the intended check caught it.
    SavedGame game = AGame();
    GetParam().spoil(game);
    // Written as another program would, past the game's own writer.
    engine::Preferences::Store().SetString(
        SavedGameStore::SavedGameKey,
        SavedGameStore::Encode(
            game, SavedGameStore::GoalTableHash(ConfigData::GetInstance()->instanceData())));
    engine::LogCapture log;
    Launch();
    NatureInfoPanel* info = Find<NatureInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(Part<engine::Button>(*info, "_resume")->Owner().ActiveSelf());
    const std::vector<std::string> warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("the saved game is ignored"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(GetParam().said), std::string::npos) << warnings[0];
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
    // A refused save is not deleted at launch; it only goes unoffered.
    EXPECT_TRUE(SavedGameStore::Exists()) << "left for another version to read";
    Part<engine::Button>(*info, "_btn")->onClick.Invoke();
    // A fresh game starts with five chips in the container, while the spoiled one would bring its
    // own.
    EXPECT_EQ(Find<GameingPanel>()->ChipValues().size(), 5u);
}

// A chip with no turn, speed, drop time or dead-line time, so only its value and place can matter
// to a check.
SavedChip AtRest(std::int32_t value, float x, float y) {
    return {value, x, y, 0, 0, 0, 0, std::nullopt, 0};
}

// The order of the checks shows in the messages: 1000 chips at one point are refused as more than
// the container holds, while 40 chips of value 8 pass that bound and are refused for lying inside
// each other.
INSTANTIATE_TEST_SUITE_P(
    , HostileSaveTest,
    ::testing::Values(
        Hostile{"ChipPastTheWall", [](SavedGame& g) { g.chips[0].x = 5000; }, "\"x\""},
        Hostile{"ChipHighAboveTheContainer", [](SavedGame& g) { g.chips[2].y = 99999; }, "\"y\""},
        Hostile{"EveryChipDroppingNoneHeld",
                [](SavedGame& g) {
                    g.held.reset();
                    g.chips.clear();
                    for (int i = 0; i < 18; ++i) {
                        // Three rows of six, 85 units apart both ways, so the chips do not trip
                        // the check on overlap. For i = 7 the remainder 1 and the quotient 1 give
                        // x = -257.5 + 85 = -172.5 and y = -417.5 + 85 = -332.5. What is
                        // impossible is that all 18 are 0.1 s into a drop.
                        g.chips.push_back(
                            AtRest(2, -257.5f + 85 * (i % 6), -417.5f + 85 * (i / 6)));
                        g.chips.back().sinceDrop = 0.1f;
                    }
                },
                "s into their drops"},
        Hostile{"AThousandChipsAtOnePoint",
                [](SavedGame& g) { g.chips.assign(1000, AtRest(2, 0, 0)); },
                "more than the container's"},
        Hostile{"AThousandLargestAtOnePoint",
                [](SavedGame& g) { g.chips.assign(1000, AtRest(1024, 0, 0)); },
                "more than the container's"},
        Hostile{"FewChipsAtOnePoint", [](SavedGame& g) { g.chips.assign(40, AtRest(8, 0, 0)); },
                "inside each other"},
        Hostile{"SpeedOf99999",
                [](SavedGame& g) {
                    // Both speeds are out of range, but a save gets only one line, and it names
                    // vx.
                    g.chips[1].vx = 99999;
                    g.chips[1].vy = 99999;
                },
                "\"vx\""},
        Hostile{"ChipValueOffTheTable", [](SavedGame& g) { g.chips[0].value = 6; }, "chip value 6"},
        Hostile{"NextOffTheTable", [](SavedGame& g) { g.next = 2048; }, "chip value 2048"},
        Hostile{"GoalChipOffTheTable", [](SavedGame& g) { g.goalChip = 5; }, "\"goalChip\" 5"},
        Hostile{"LastMergedOffTheTable", [](SavedGame& g) { g.lastMerged = 3; },
                "\"lastMerged\" 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The bounds a saved game is held to are the container's of the play panel's template, and the
// fastest chip outruns any fall in it under the scene's gravity.
TEST_F(GameInProgressTest, TheBoundsOfASavedGameAreThoseOfTheContainer) {
    // Ties the constants in the code to the layout of the template. Whoever moves a wall or the
    // floor there must change the constants too, or good saves would be judged by the wrong box.
    GameingPanel* play = Play();
    const auto place = [&](const char* path) {
        const engine::SceneObject* object = play->Owner().FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        // The expectation above does not end the test, so a missing object gives null here and the
        // assertion on all four stops before any is used.
        return object ? object->Layout() : nullptr;
    };
    const engine::LayoutRect* left = place("Box/LeftWall");
    const engine::LayoutRect* right = place("Box/RightWall");
    const engine::LayoutRect* floor = place("Box/Floor");
    const engine::LayoutRect* content = place("Box/Content");
    ASSERT_TRUE(left && right && floor && content);
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vec2{0, 0})) << "chips are placed from here";
    // The position is the wall's centre, so half the width leads to its inner face: added for the
    // left wall, taken away for the right one. The floor's upper face is found the same way from
    // its height.
    EXPECT_EQ(left->AnchoredPosition().x + left->Width() / 2, -PlayableGame::ContainerHalfWidth);
    EXPECT_EQ(right->AnchoredPosition().x - right->Width() / 2, PlayableGame::ContainerHalfWidth);
    EXPECT_EQ(floor->AnchoredPosition().y + floor->Height() / 2, PlayableGame::ContainerFloor);
    EXPECT_EQ(left->AnchoredPosition().y + left->Height() / 2, PlayableGame::ContainerTop);
    const float fall = PlayableGame::ContainerTop - PlayableGame::ContainerFloor;
    const float gravity = -engine::PhysicsWorld::Instance().Gravity().y;
    EXPECT_GT(gravity, 0);
    // A chip falling from rest through a height h reaches sqrt(2gh). The speed limit must lie
    // above that for the whole height of the container, or a save made during a long fall would be
    // refused.
    EXPECT_GT(PlayableGame::FastestChip, std::sqrt(2 * gravity * fall));
}

// Choosing a new game drops the saved one at the press of the button, not only when the new game
// makes its first save.
TEST_F(GameInProgressTest, PlayBesideResumeStartsAFreshGameAndForgetsTheSavedOne) {
    NatureInfoPanel* info = LaunchWith(AGame());
    EXPECT_LT(Part<engine::Button>(*info, "_btn")->Owner().Layout()->AnchoredPosition().x, 0)
        << "beside RESUME";
    Part<engine::Button>(*info, "_btn")->onClick.Invoke();
    EXPECT_FALSE(SavedGameStore::Exists());
    GameingPanel* play = Find<GameingPanel>();
    EXPECT_EQ(play->ChipValues().size(), 5u);
    EXPECT_EQ(Part<engine::Text>(
                  *Part<TextAnimation>(*Part<GameingTop>(*play, "_top"), "_scoreText"), "_text")
                  ->GetText(),
              "0");
}

// Follows the store through a whole game: empty until the first drop, written at the release,
// written again at rest, and cleared by a new game or by the final game over.
TEST_F(GameInProgressTest, ADropIsSavedAsItLeavesTheHandAndAgainAtRestAndGameOverForgetsIt) {
    GameingPanel* play = Play();
    RunFrames(120);
    EXPECT_FALSE(SavedGameStore::Exists()) << "nothing to keep before the first drop";
    // A capture reads the play panel and needs no save, so it can serve as the state to compare
    // with while the store is still empty.
    const SavedGame beforeTheDrop = GameInProgress::Capture(*play);
    Drop();
    RunFrames(3);
    ASSERT_FALSE(play->HoldsChip());
    const std::optional<SavedGame> dropped = SavedGameStore::Load();
    // Resuming from this save gives the chip back to the hand, so a game closed in the middle of
    // the drop loses nothing: the container still counts its five.
    ASSERT_TRUE(dropped && dropped->held) << "saved with the chip still in the hand";
    EXPECT_EQ(dropped->held->value, beforeTheDrop.held->value);
    EXPECT_EQ(dropped->chips.size(), 5u);
    AwaitTheSaveAtRest(*play, 6);
    const std::optional<SavedGame> saved = SavedGameStore::Load();
    ASSERT_TRUE(saved);
    const SavedGame now = GameInProgress::Capture(*play);
    EXPECT_EQ(saved->held, now.held);
    ASSERT_EQ(saved->chips.size(), now.chips.size());
    EXPECT_EQ(saved->chips.size(), 6u);
    for (std::size_t i = 0; i < now.chips.size(); ++i) {
        EXPECT_EQ(saved->chips[i].value, now.chips[i].value);
        // A pile may still shift a little between the save and the capture, so places may differ
        // by up to one unit, while values must match exactly.
        EXPECT_NEAR(saved->chips[i].x, now.chips[i].x, 1);
        EXPECT_NEAR(saved->chips[i].y, now.chips[i].y, 1);
    }
    play->NewGame();
    EXPECT_FALSE(SavedGameStore::Exists());

    // The second game over of a game, its continue spent, is its end too.
    RunFrames(30);
    // Five chips of the new game and the dropped one. The store has to be filled again here, or
    // its being empty after the game over would prove nothing.
    DropAndAwaitTheSave(*play, 6);
    ASSERT_TRUE(SavedGameStore::Exists());
    // The game's continue spent first, as a player spends it.
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    Part<engine::Button>(*Find<ContinuePanel>(), "_yesBtn")->onClick.Invoke();
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    EXPECT_FALSE(SavedGameStore::Exists());
    // Once the game has ended, even a direct request to save must not bring it back.
    play->SaveGame();
    EXPECT_FALSE(SavedGameStore::Exists());
}

// How deep the deepest of the saved chips lies in another, the held one among them.
float DeepestSunk(const SavedGame& game) {
    std::vector<SavedChip> chips = game.chips;
    if (game.held) chips.push_back(*game.held);
    const auto size = [](std::int32_t value) {
        for (const ItemRadius& step : GameData::GetInstance()->itemRadii)
            if (step.chipValue == value) return step.size;
        // A value missing from the table counts as having no size.
        return 0.0f;
    };
    // Starting from 0 keeps the gaps between chips that do not touch from counting as negative
    // depths.
    float deepest = 0;
    for (std::size_t i = 0; i < chips.size(); ++i)
        for (std::size_t j = i + 1; j < chips.size(); ++j)
            deepest =
                std::max(deepest, (size(chips[i].value) + size(chips[j].value)) / 2 -
                                      std::hypot(chips[i].x - chips[j].x, chips[i].y - chips[j].y));
    return deepest;
}

// Drops faster than the pile can settle, and looks at every save made on the way instead of only
// the last.
TEST_F(GameInProgressTest, QuickPlayIsSavedThroughoutAndNeverWithAChipSunkIntoAnother) {
    GameingPanel* play = Play();
    // A drop every 0.75 s, across the container.
    std::string script;
    constexpr int kDrops = 24;
    for (int i = 0; i < kDrops; ++i) {
        // Drops start on frames 1, 46, 91 and so on, and each press is released 3 frames later.
        const int frame = 1 + 45 * i;
        // Steps of 137 wrapped at 480 scatter the drops between x = 120 and 599: 120, 257, 394,
        // 531, then 188. No two of the 24 fall on the same x.
        const int x = 120 + (i * 137) % 480;
        script += std::to_string(frame) + " down " + std::to_string(x) + " 900\n" +
                  std::to_string(frame + 3) + " up " + std::to_string(x) + " 900\n";
    }
    PlayScript(script);
    engine::LogCapture log;
    std::string last;
    int saves = 0;
    float deepest = 0;
    // 2 s after the last drop.
    for (int frame = 0; frame < 45 * kDrops + 120 && !play->IsGameOver(); ++frame) {
        RunFrames(1);
        const std::string text =
            engine::Preferences::Store().GetString(SavedGameStore::SavedGameKey);
        // A changed text marks a new save, so each one is loaded and measured once, in the frame
        // it was made.
        if (text == last) continue;
        last = text;
        ++saves;
        const std::optional<SavedGame> game = SavedGameStore::Load();
        ASSERT_TRUE(game) << "frame " << frame;
        deepest = std::max(deepest, DeepestSunk(*game));
    }
    // A drop is saved at the release and may be saved again at rest, so there must be more saves
    // than drops.
    EXPECT_GT(saves, kDrops);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "the writer refused no save";
    // The slop of the shapes' outlines beside the bound of a resting pile.
    EXPECT_LE(deepest, 2.5f);
    const std::optional<SavedGame> saved = SavedGameStore::Load();
    ASSERT_TRUE(saved);
    // The last save must already hold the score of the last merge; a save made only at the release
    // would lag behind it.
    EXPECT_EQ(saved->score, GameData::GetInstance()->CurrentScore()) << "every merge is kept";
    EXPECT_EQ(saved->chips.size(), play->ContainerChips().size());
}

struct Ending {
    const char* name;
    // What ends the continue panel, a game over of a game that has had a drop.
    std::function<void(GameingPanel&, ContinuePanel&)> end;
    // Whether a saved game should be in the store right after the ending.
    bool saved;
};

class ContinuePanelEndingTest : public GameInProgressTest,
                                public ::testing::WithParamInterface<Ending> {};

// The continue panel opens over a game that has a save. Going on must rewrite that save with the
// continue spent, and each other ending must leave the store empty.
TEST_P(ContinuePanelEndingTest, LeavesTheSaveOfWhatComesAfter) {
    GameingPanel* play = Play();
    DropAndAwaitTheSave(*play, 6);
    EventCenter::SendEvent(UIEvent::EventType::GameOver);
    ContinuePanel* panel = Find<ContinuePanel>();
    ASSERT_NE(panel, nullptr);
    // Shows that the flag checked after the ending was set by the ending itself and was not there
    // before.
    ASSERT_FALSE(SavedGameStore::Load()->continueUsed);
    GetParam().end(*play, *panel);
    const std::optional<SavedGame> saved = SavedGameStore::Load();
    ASSERT_EQ(saved.has_value(), GetParam().saved);
    if (saved) {
        EXPECT_TRUE(saved->continueUsed) << "a kill now gives no second continue";
    }
    RunFrames(30);
    // The whole save is compared, so neither a rewrite with other contents nor a save appearing in
    // an empty store passes.
    EXPECT_EQ(SavedGameStore::Load(), saved) << "nothing is saved before the next drop";
}

// Shared by the plain Yes case and by the one that needs the continue spent before its second game
// over.
void PressYes(GameingPanel&, ContinuePanel& panel) {
    Part<engine::Button>(panel, "_yesBtn")->onClick.Invoke();
}

// The countdown case runs 660 frames, 11 s, without a touch. The last case checks that the store
// is already empty before the new game starts, so the clearing is due to the game's end and not to
// the button.
INSTANTIATE_TEST_SUITE_P(
    , ContinuePanelEndingTest,
    ::testing::Values(Ending{"Yes", PressYes, true},
                      Ending{"No",
                             [](GameingPanel&, ContinuePanel& panel) {
                                 Part<engine::Button>(panel, "_noBtn")->onClick.Invoke();
                             },
                             false},
                      Ending{"CountdownRunsOut",
                             [](GameingPanel&, ContinuePanel&) { RunFrames(11 * 60); }, false},
                      Ending{"NewGameOnceTheContinueIsSpent",
                             [](GameingPanel& play, ContinuePanel& panel) {
                                 PressYes(play, panel);
                                 EventCenter::SendEvent(UIEvent::EventType::GameOver);
                                 GameOverPanel* summary =
                                     Valtrane::UI::UIMgr::OpenPanel<GameOverPanel>();
                                 ASSERT_NE(summary, nullptr);
                                 EXPECT_FALSE(SavedGameStore::Exists()) << "the game has ended";
                                 Part<engine::Button>(*summary, "_newGameBtn")->onClick.Invoke();
                             },
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

// Speed alone does not show rest: these chips barely move while the physics still pushes them
// apart. A game saved at that moment would hold one chip sunk into another.
TEST_F(GameInProgressTest, AStillChipSunkIntoAnotherHasNotComeToRestUntilPushedOut) {
    // Side by side on the floor, 11 units into each other, and barely moving: the physics pushes
    // them apart over the next steps without giving them speed.
    SavedGame game = AGame();
    // The centres are 74 apart and chips of these two values touch at 85, which gives the 11
    // units. Both lie at the same height, so the push goes sideways and can be read from x alone.
    game.chips = {{2, -200, -418, 0, 0, -7, 0, std::nullopt, 0},
                  {4, -126, -418, 0, 0, -7, 0, std::nullopt, 0}};
    Part<engine::Button>(*LaunchWith(game), "_resume")->onClick.Invoke();
    GameingPanel* play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);
    RunFrames(1);
    const std::vector<const GameObjectItem*> chips = play->ContainerChips();
    ASSERT_EQ(chips.size(), 2u);
    for (const GameObjectItem* chip : chips) {
        // Sets up the very case in question: slow enough to pass for resting, yet still more than
        // 5 units deep.
        EXPECT_LT(glm::length(chip->Body()->Velocity()), 1);
        EXPECT_GT(chip->Body()->DeepestOverlap(), 5);
    }
    EXPECT_FALSE(GameInProgress::HasSettled(*play));
    int frames = 0;
    // At most one second of frames for the push; the check after the loop fails if the chips have
    // not settled by then.
    while (!GameInProgress::HasSettled(*play) && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(GameInProgress::HasSettled(*play));
    EXPECT_NEAR(chips[1]->Rect()->AnchoredPosition().x - chips[0]->Rect()->AnchoredPosition().x, 85,
                2)
        << "one chip's width apart";
}

// Two more occasions to save, apart from the drops: another panel opening over the game, and the
// app going to the background.
TEST_F(GameInProgressTest, APanelInFrontAndTheAppLeavingSaveTheGame) {
    // The platform must be running for the event pushed below to be pumped; the fixture stops it
    // again.
    ASSERT_TRUE(engine::Platform::Start(true));
    GameingPanel* play = Play();
    Part<engine::Button>(*play, "_setting")->onClick.Invoke();
    EXPECT_FALSE(SavedGameStore::Exists()) << "nothing to keep before the first drop";
    Valtrane::UI::UIMgr::CloseUI();
    RunFrames(1);
    PlayScript("1 down 360 900\n3 up 360 900\n");
    RunFrames(4);
    // The release came on frame 3 of the 4 run, so the chip is falling and no new one has been
    // handed out.
    ASSERT_FALSE(play->HoldsChip());
    Part<engine::Button>(*play, "_setting")->onClick.Invoke();
    ASSERT_TRUE(SavedGameStore::Exists());
    // The save made at the release still had a held chip. Its absence shows that opening the panel
    // wrote a newer one.
    EXPECT_FALSE(SavedGameStore::Load()->held) << "saved in the middle of the drop";
    // Emptied so that the save found at the end can only come from the background event.
    SavedGameStore::Clear();
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
    engine::Platform::PumpEvents();
    EXPECT_TRUE(SavedGameStore::Exists());
}

TEST_F(GameInProgressTest, OutsideNatureModeNothingIsSaved) {
    // With this setting the launch leads straight to the play panel, with no start panel to press
    // through.
    engine::Preferences::Store().SetString("IsNatureKey", "n");
    Launch();
    GameingPanel* play = Find<GameingPanel>();
    ASSERT_NE(play, nullptr);
    RunFrames(30);
    PlayScript("1 down 360 900\n3 up 360 900\n");
    // Five seconds cover both the release and the time to come to rest, the two moments at which
    // nature mode would save. The direct call after them must do nothing either.
    RunFrames(300);
    play->SaveGame();
    EXPECT_FALSE(SavedGameStore::Exists());
}

}  // namespace
