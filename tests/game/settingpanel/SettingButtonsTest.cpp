/*
 * Presses the buttons and switches of the settings panel over a running game and checks what they
 * change: the open panels, the scores, the stored preferences, the sound effects and the motion.
 * OpenSettings opens the play panel, invokes its settings button and returns the panel that
 * appears; from there the tests find further panels by type and reach their fields through Part.
 * Preferences written by hand are set before the game is launched, so that it starts with them.
 * ReducedMotionTest uses the same fixture to compare effects with full and reduced motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Commom/DeadLine.h"
#include "Scripts/Commom/DragScroll.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/SettingPanel/ContactPanel.h"
#include "Scripts/SettingPanel/NewGamePanel.h"
#include "Scripts/SettingPanel/SettingPanel.h"
#include "Scripts/SettingPanel/TermsPanel.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "engine/audio/Audio.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::RunFrames;

class SettingButtonsTest : public testing_support::PlayTest {
protected:
    // The play panel with the setting panel open over it.
    SettingPanel* OpenSettings() {
        // Also fills the member that tests go back to once the settings are closed, so this has to
        // run before they use it.
        play = Play();
        Part<engine::Button>(*play, "_setting")->onClick.Invoke();
        return Find<SettingPanel>();
    }
    void PlayScript(const std::string& text) {
        std::string error;
        std::optional<engine::InputScript> script = engine::InputScript::Parse(text, error);
        ASSERT_TRUE(script) << error;
        engine::Input::PlayScript(std::move(*script));
    }

    GameingPanel* play = nullptr;
};

TEST_F(SettingButtonsTest, NewAsksFirstAndNoKeepsTheGame) {
    Part<engine::Button>(*OpenSettings(), "_new")->onClick.Invoke();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "SettingPanel", "NewGamePanel"}));
    // Set after the question is open, so that a game started in spite of the NO would show as a
    // score of 0.
    GameData::GetInstance()->CurrentScore(30);
    Part<engine::Button>(*Find<NewGamePanel>(), "_noBtn")->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "SettingPanel"}));
    EXPECT_EQ(GameData::GetInstance()->CurrentScore(), 30);
}

TEST_F(SettingButtonsTest, NewThenYesStartsAFreshGameWithTheBestScoreKept) {
    Part<engine::Button>(*OpenSettings(), "_new")->onClick.Invoke();
    // Both scores are set to 30, so the checks below can tell the one that is cleared from the one
    // that is kept.
    GameData::GetInstance()->CurrentScore(30);
    GameData::GetInstance()->BestScore(30);
    Part<engine::Button>(*Find<NewGamePanel>(), "_yesBtn")->onClick.Invoke();
    RunFrames(5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    EXPECT_EQ(GameData::GetInstance()->CurrentScore(), 0);
    EXPECT_EQ(GameData::GetInstance()->BestScore(), 30);
    // A fresh game again has five chips in the pile and one held above it.
    EXPECT_EQ(play->ChipValues().size(), 5u);
    EXPECT_TRUE(play->HoldsChip());
}

TEST_F(SettingButtonsTest, TermsShowTheVersionAndEveryNoticeAndScrollByDrag) {
    Part<engine::Button>(*OpenSettings(), "_term")->onClick.Invoke();
    TermsPanel* terms = Find<TermsPanel>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(Part<engine::Text>(*terms, "_versionText")->GetText(),
              std::string("Tumbrelix ") + TUMBRELIX_VERSION);
    // Each name is searched with a line break on both sides, so it counts only as a line of its
    // own and not inside a sentence. For the same reason a name on the very first line of the text
    // would not be found.
    const std::string notices = *engine::ResourceStore::Shared().LoadText(TermsPanel::NoticesPath);
    for (const char* shipped :
         {"SDL2_image", "SDL2_mixer", "SDL2_ttf", "Box2D", "SQLite", "libcurl", "nlohmann-json",
          "spdlog", "glm", "FreeType", "libpng", "zlib", "libogg", "libvorbis", "DejaVu fonts"})
        EXPECT_NE(notices.find("\n" + std::string(shipped) + "\n"), std::string::npos) << shipped;

    DragScroll* scroll = Part<DragScroll>(*terms, "_notices");
    EXPECT_GT(scroll->LineCount(), 1000u);
    EXPECT_EQ(scroll->FirstLine(), 0u);
    // A finger drawn 400 pixels up over the text, on a screen of 720 pixels: 400 layout units.
    PlayScript(
        "1 down 360 900\n2 move 360 800\n3 move 360 700\n4 move 360 600\n5 move 360 500\n"
        "6 up 360 500\n");
    RunFrames(8);
    const std::size_t lines = static_cast<std::size_t>(400 / scroll->LineHeight());
    EXPECT_EQ(scroll->FirstLine(), lines);
    const std::string shown = Part<engine::Text>(*scroll, "_text")->GetText();
    // The text object holds just the window of visible lines, and n lines are joined by n - 1 line
    // breaks.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n') + 1, scroll->VisibleLines());
    // Draws 700 units down after 400 up, so without a stop at the start the first line would fall
    // below zero.
    PlayScript("1 down 360 500\n2 move 360 1200\n3 up 360 1200\n");
    RunFrames(5);
    EXPECT_EQ(scroll->FirstLine(), 0u) << "dragging down goes back to the start and no further";
}

TEST_F(SettingButtonsTest, DragScrollCutsLongLinesAtSpacesAndStopsAtTheLastWindow) {
    GameingPanel* panel = Play();
    engine::SceneObject& holder = *engine::SceneObject::Create("Scroll", &panel->Owner());
    DragScroll* scroll = holder.AddComponent<DragScroll>();
    // A width of ten characters and a window of two lines keep the cuts small enough to count by
    // hand.
    testing_support::SetField(*scroll, "lineChars", 10);
    testing_support::SetField(*scroll, "visibleLines", 2);
    scroll->SetText("one two three four\n\nabcdefghijklmno\nééééééééééé");
    // "three four" is exactly ten characters and stays whole, while "one two three" would be 13
    // and is cut at the space. The 15 letters have no space and split into ten and five. The last
    // line splits in two as well, which holds only if characters are counted: in UTF-8 each é
    // takes two bytes.
    EXPECT_EQ(scroll->LineCount(), 7u);  // "one two", "three four", "", 2 cut words, 2 more
    scroll->ScrollTo(100);
    EXPECT_EQ(scroll->FirstLine(), 5u);
}

TEST_F(SettingButtonsTest, ContactShowsTheSaveAndCopiesTheDetails) {
    Part<engine::Button>(*OpenSettings(), "_contact")->onClick.Invoke();
    ContactPanel* contact = Find<ContactPanel>();
    ASSERT_NE(contact, nullptr);
    std::string shownPath = Part<engine::Text>(*contact, "_saveText")->GetText();
    // The panel breaks the path to fit its width, so the breaks are taken out before the
    // comparison.
    std::erase(shownPath, '\n');
    EXPECT_EQ(shownPath, engine::Preferences::Store().Path());
    for (int i = 0; i < 60; ++i) engine::Log::Info("line " + std::to_string(i));
    Part<engine::Button>(*contact, "_copy")->onClick.Invoke();
    const std::string copied = engine::Clipboard::GetText();
    EXPECT_TRUE(copied.starts_with(std::string("Tumbrelix ") + TUMBRELIX_VERSION + "\n"));
    // Ties this test to a run on Linux.
    EXPECT_NE(copied.find("Platform: Linux\n"), std::string::npos);
    EXPECT_NE(copied.find("Save: " + engine::Preferences::Store().Path()), std::string::npos);
    EXPECT_NE(copied.find("[info] line 59\n"), std::string::npos);
    EXPECT_EQ(copied.find("[info] line 9\n"), std::string::npos) << "only the last 50 lines";
    EXPECT_NE(copied.find("[info] line 10\n"), std::string::npos);
    EXPECT_FALSE(Part<engine::Text>(*contact, "_copiedText")->GetText().empty());
}

TEST_F(SettingButtonsTest, TheSoundsSwitchSilencesEffectsOnlyAndIsStored) {
    SettingPanel* settings = OpenSettings();
    EXPECT_TRUE(Part<engine::Toggle>(*settings, "_soundToggle")->IsOn())
        << "on when nothing is stored";
    Part<engine::Toggle>(*settings, "_soundToggle")->SetIsOn(false);
    EXPECT_EQ(engine::Preferences::Store().GetString("SoundValueKey"), "off");
    // Counted after the switch is off, so a sound made by the switching itself does not matter.
    // PlayMusic_Clip, in spite of its name, plays an effect and is counted as a one-shot; the
    // music has a source of its own.
    const std::size_t before = engine::Audio::OneShotCount();
    AudioService::PlayMusic_Clip("pop");
    EXPECT_EQ(engine::Audio::OneShotCount(), before);
    EXPECT_FALSE(AudioService::MusicSource()->Mute()) << "the music is the other switch's";
    // Closing and opening the panel again shows that the switch takes its state from the store and
    // not from the panel that was just used.
    Part<engine::Button>(*settings, "_close")->onClick.Invoke();
    RunFrames(1);
    Part<engine::Button>(*play, "_setting")->onClick.Invoke();
    EXPECT_FALSE(Part<engine::Toggle>(*Find<SettingPanel>(), "_soundToggle")->IsOn());
    Part<engine::Toggle>(*Find<SettingPanel>(), "_soundToggle")->SetIsOn(true);
    AudioService::PlayMusic_Clip("pop");
    // Exactly one more than before: the effect asked for while the switch was off is not made up
    // for later.
    EXPECT_EQ(engine::Audio::OneShotCount(), before + 1);
}

TEST_F(SettingButtonsTest, AStoredOffSilencesEffectsFromTheStart) {
    engine::Preferences::Store().SetString("SoundValueKey", "off");
    Launch();
    // Read from the service itself, with no settings panel opened, so the stored value has to be
    // applied at the start.
    EXPECT_FALSE(AudioService::GetInstance()->Sound);
}

TEST_F(SettingButtonsTest, TheOtherModeHidesTheFourBottomButtons) {
    engine::Preferences::Store().SetString("IsNatureKey", "n");
    Launch();
    GameingBottom* bottom = Part<GameingBottom>(*Find<GameingPanel>(), "_bottom");
    // ActiveInHierarchy also counts a button as hidden when it is one of its parents that is
    // switched off.
    for (const char* button : {"_wild", "_amazon", "_paypal", "_phone"})
        EXPECT_FALSE(Part<engine::Button>(*bottom, button)->Owner().ActiveInHierarchy()) << button;
}

class ReducedMotionTest : public SettingButtonsTest {
protected:
    // The pieces of one merge burst that show: its ring and its sparks.
    std::size_t BurstPieces() {
        // Loads a new burst on each call, so the count reflects the switch as it stands at that
        // moment.
        engine::SceneObject* burst = ResourcesService::GetInstance()->LoadEffect("FX_Boom");
        std::size_t pieces = 0;
        for (std::size_t i = 0; i < burst->ChildCount(); ++i)
            pieces += burst->Child(i)->ActiveSelf() ? 1 : 0;
        // Destroyed at once, so that no burst is left in the scene for the next call or the
        // following frames.
        engine::DestroyImmediate(burst);
        return pieces;
    }
};

TEST_F(ReducedMotionTest, TheSwitchIsStoredAndOffWhenAbsent) {
    SettingPanel* settings = OpenSettings();
    EXPECT_FALSE(Part<engine::Toggle>(*settings, "_motionToggle")->IsOn());
    EXPECT_EQ(BurstPieces(), 15u) << "the ring and fourteen sparks";
    Part<engine::Toggle>(*settings, "_motionToggle")->SetIsOn(true);
    EXPECT_EQ(engine::Preferences::Store().GetString("ReducedMotionKey"), "on");
    EXPECT_EQ(BurstPieces(), 1u) << "the ring alone";
}

TEST_F(ReducedMotionTest, TheGoalIconChangesWithoutABounceAndTheScoreStillCounts) {
    engine::Preferences::Store().SetString("ReducedMotionKey", "on");
    play = Play();
    // The icon is read before a frame has run, so it has to change within this call and not at the
    // end of an animation.
    Util::GetInstance()->SetGoalChip(16);
    EXPECT_EQ(
        Part<engine::UiImage>(*Part<GameingTop>(*play, "_top"), "_goalIcon")->GetSprite()->Name(),
        "16")
        << "at once";
    // Two frames give a bounce the time to begin; the scale would then no longer be 1.
    RunFrames(2);
    EXPECT_FLOAT_EQ(Part<engine::LayoutRect>(*Part<GameingTop>(*play, "_top"), "_goalIconRect")
                        ->Owner()
                        .GetTransform()
                        .LocalScale()
                        .x,
                    1.0f);
    Util::GetInstance()->NatureScore(8);
    // Half a second lets the score text count up to 8, since reduced motion leaves that animation
    // in place.
    RunFrames(30);
    EXPECT_EQ(Part<engine::Text>(
                  *Part<TextAnimation>(*Part<GameingTop>(*play, "_top"), "_scoreText"), "_text")
                  ->GetText(),
              "8");
    engine::UiImage* next = Part<engine::UiImage>(*Part<GameingTop>(*play, "_top"), "_nextIcon");
    ASSERT_NE(next, nullptr);
    Part<GameingTop>(*play, "_top")->NextChip(4);
    // Read right after the call, before any frame, so even the starting scale of a pop would show.
    EXPECT_FLOAT_EQ(next->Owner().GetTransform().LocalScale().x, 1.0f) << "no pop";
}

TEST_F(ReducedMotionTest, TheDeadLineGlowsSteadilyInsteadOfFlashing) {
    engine::Preferences::Store().SetString("ReducedMotionKey", "on");
    play = Play();
    DeadLine* line = Part<engine::SceneObject>(*play, "_deadLine")->GetComponent<DeadLine>();
    ASSERT_NE(line, nullptr);
    engine::UiImage* warning = Part<engine::UiImage>(*play->HitChip(), "_warning");
    float last = 0;
    for (int i = 0; i < 40; ++i) {
        // The second argument climbs from 0.2 to 0.98 over the 40 frames, and a steady glow has to
        // follow it upwards.
        line->Linger(*warning, 0.2f + 0.02f * static_cast<float>(i));
        RunFrames(1);
        const float glow = Part<engine::UiImage>(*line, "_glow")->GetColor().a;
        // A flash would dip between its peaks, so a single frame darker than the one before it
        // fails here.
        EXPECT_GE(glow, last) << "frame " << i << ": it only brightens";
        EXPECT_FLOAT_EQ(Part<engine::UiImage>(*line, "_glow")->GetTransform().LocalScale().y, 1.0f);
        last = glow;
    }
    EXPECT_GT(last, 0.8f);
}

}  // namespace
