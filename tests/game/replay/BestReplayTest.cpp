/*
 * Checks that a game which raises the best score leaves a replay in the preferences store, and
 * that the start screen offers a stored replay only if it can be played. The first test records a
 * game and ends it with NewGame; the others write replay text into the store before Launch and
 * look at the watch button. Pressing that button leaves a request, which TakeAskedToWatch hands
 * over. The request outlives the panel, so TearDown takes it too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Replays.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Valtrane/Framework/Tool/Replay.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

class BestReplayTest : public testing_support::PlayTest {
protected:
    void TearDown() override {
        Replays::TakeAskedToWatch();
        PlayTest::TearDown();
    }
    // False both when the screen has no such button and when the button is hidden; the pointer is
    // tested first because the second half uses it.
    static bool Offered(const NatureInfoPanel& start) {
        return Part<engine::Button>(start, "_watch") &&
               Part<engine::Button>(start, "_watch")->Owner().ActiveSelf();
    }
};

// A game that raises the best score leaves its replay, to be watched from where it began; one
// that does not leaves the one kept before.
TEST_F(BestReplayTest, AGameThatSetsTheBestSavesItsReplayFromItsStart) {
    // Recording starts before the panel opens, so the replay also holds ticks from before the
    // game, and `from` marks where in it the game begins.
    Replays::StartRecording(7);
    GameingPanel* play = Play();
    ASSERT_NE(play, nullptr);
    // Read once the panel is open, so the game's first tick has to lie before it.
    const std::uint32_t began = Replays::Now();
    testing_support::RunFrames(12);
    GameData::GetInstance()->CurrentScore(40);
    // Raising both scores by hand makes this game the best without a single drop. NewGame then
    // ends it, which is when its replay is kept.
    GameData::GetInstance()->BestScore(40);
    play->NewGame();
    const std::optional<Replay> best = Replays::Best();
    ASSERT_TRUE(best.has_value());
    ASSERT_TRUE(best->from.has_value());
    EXPECT_LT(*best->from, began) << "from the tick the game began, before the frames after it";
    EXPECT_GT(best->input.ticks, *best->from);
    EXPECT_EQ(best->seed, std::optional<std::uint64_t>(7));

    // The whole text is compared, so a replay written anew by the second game would show.
    const std::string kept = engine::Preferences::Store().GetString(Replays::BestReplayKey);
    testing_support::RunFrames(30);
    play->NewGame();  // scored nothing over the best
    EXPECT_EQ(engine::Preferences::Store().GetString(Replays::BestReplayKey), kept);
}

// WATCH BEST is offered for a replay this build can play, and asks for it to be watched.
TEST_F(BestReplayTest, TheStartScreenOffersAPlayableBestReplayAndAsksToWatchIt) {
    engine::Preferences::Store().SetString("IsNatureKey", "y");
    Replay best;
    // Version and goals are taken from this build, since a replay that differs in them is not
    // offered.
    best.version = TUMBRELIX_VERSION;
    best.goals = Replays::GoalsHash();
    best.width = 720;
    best.height = 1280;
    best.input.ticks = 10;
    best.from = 4;
    engine::Preferences::Store().SetString(Replays::BestReplayKey, best.ToText());
    Launch();
    NatureInfoPanel* start = Find<NatureInfoPanel>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(Offered(*start));
    Part<engine::Button>(*start, "_watch")->onClick.Invoke();
    const std::optional<Replay> asked = Replays::TakeAskedToWatch();
    ASSERT_TRUE(asked.has_value());
    // The request carries the whole replay, not just the wish to watch one, so nothing may be lost
    // on the way from the store.
    EXPECT_EQ(asked->ToText(), best.ToText());
}

struct Unplayable {
    const char* name;
    std::string text;
};

class UnplayableBestTest : public BestReplayTest,
                           public ::testing::WithParamInterface<Unplayable> {};

TEST_P(UnplayableBestTest, IsNotOffered) {
    engine::Preferences::Store().SetString("IsNatureKey", "y");
    engine::Preferences::Store().SetString(Replays::BestReplayKey, GetParam().text);
    Launch();
    NatureInfoPanel* start = Find<NatureInfoPanel>();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(Offered(*start));
}

// Gives a complete replay in which only the version and the goals vary, so that a refusal can be
// put down to one of these.
std::string ReplayOf(const std::string& version, const std::string& goals) {
    return "tumbrelix replay 1\nversion " + version + "\ngoals " + goals +
           "\nseed 1\nscreen 720 1280\ninput T5\n";
}

// The damaged text breaks off before the version has a value, so it tests the reading itself and
// not the comparison with this build.
INSTANTIATE_TEST_SUITE_P(
    , UnplayableBestTest,
    ::testing::Values(Unplayable{"Damaged", "tumbrelix replay 1\nversion"},
                      Unplayable{"OtherVersion", ReplayOf("0.0.1", "ffffffffffffffff")},
                      Unplayable{"OtherGoals", ReplayOf(TUMBRELIX_VERSION, "0000000000000000")},
                      Unplayable{"None", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
