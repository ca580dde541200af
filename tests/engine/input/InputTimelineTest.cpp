/*
 * Checks that input recorded as an InputTimeline plays back the same at another frame rate, and
 * that its text form reads back exactly or is refused with the word at fault. InputProbe copies
 * what each tick sees, so two runs can be compared entry by entry. The recording cases need a
 * running engine; the text cases work on the timeline alone and use none.
 */
#include "engine/input/InputTimeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::InputTimeline;
using engine::Time;
using engine::Vec2;
using namespace testing_support;

// What the step calls of one tick saw of the input.
struct TickInput {
    std::vector<engine::Touch> touches;
    bool back = false;
    Vec2 pointer{0, 0};
};

// Compares the floats with no tolerance: playback must give the very same values, not close ones.
bool SameTouch(const engine::Touch& a, const engine::Touch& b) {
    return a.fingerId == b.fingerId && a.position == b.position &&
           a.deltaPosition == b.deltaPosition && a.phase == b.phase;
}

// The sizes are compared first, so the loop's index is good for both lists. The order of the
// touches counts too.
bool operator==(const TickInput& a, const TickInput& b) {
    if (a.touches.size() != b.touches.size()) return false;
    for (std::size_t i = 0; i < a.touches.size(); ++i)
        if (!SameTouch(a.touches[i], b.touches[i])) return false;
    return a.back == b.back && a.pointer == b.pointer;
}

// Notes the input of every tick.
class InputProbe : public engine::Component {
public:
    // Takes copies, because Input shows only the present tick and the next one changes it.
    void OnStep() override {
        TickInput input;
        for (int i = 0; i < Input::TouchCount(); ++i) input.touches.push_back(Input::GetTouch(i));
        input.back = Input::BackPressed();
        input.pointer = Input::PointerPosition();
        ticks.push_back(input);
    }
    std::vector<TickInput> ticks;
};

// Compares the bytes, so 0 and -0 differ, which == would take for equal.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The ASSERT on the sizes keeps the loop inside both lists. When it fails it leaves only this
// function, and the calling test goes on.
void ExpectSameTimeline(const InputTimeline& read, const InputTimeline& written) {
    EXPECT_EQ(read.ticks, written.ticks);
    ASSERT_EQ(read.events.size(), written.events.size());
    for (std::size_t i = 0; i < read.events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        const InputEvent& a = read.events[i];
        const InputEvent& b = written.events[i];
        EXPECT_EQ(a.tick, b.tick);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.source, b.source);
        EXPECT_EQ(a.sourceId, b.sourceId);
        EXPECT_TRUE(SameBits(a.position.x, b.position.x)) << a.position.x << " " << b.position.x;
        EXPECT_TRUE(SameBits(a.position.y, b.position.y)) << a.position.y << " " << b.position.y;
    }
}

class InputTimelineTest : public EngineTest {};

// A drag, a tap, a back press and a press let go in the tick it began, at 60 Hz (with frames
// that have no tick) and played back at 30 Hz (with frames of two).
TEST_F(InputTimelineTest, ARecordedTimelinePlayedBackGivesTheSameTouchesTickByTick) {
    auto* recorded = engine::SceneObject::Create("probe")->AddComponent<InputProbe>();
    // Starts before the first frame, so that the press of frame 1 is in the recording and its
    // ticks match the probe's one for one.
    Input::StartRecording();
    PlayScript(R"(
        1 down 100.25 200.5
        3 move 110.75 201
        4 move 130 190.125
        5 back
        7 up 130 190.125
        9 tap 42.5 17
        12 down 300 300
        12 up 300 300
        @0.3 down 5 6
        @0.36 up 5 6
    )");
    // 30 frames of 1/60 s make 0.5 s, which is 25 ticks of 0.02 s, so some frames run no tick.
    // Playback covers the same 25 ticks in 15 frames of 1/30 s, some of them with two.
    for (int i = 0; i < 30; ++i) engine::FrameLoop::RunFrame(1.0 / 60);
    const InputTimeline timeline = Input::Recording();
    ASSERT_EQ(timeline.ticks, Time::TickCount()) << "every tick since the recording began";
    ASSERT_EQ(recorded->ticks.size(), timeline.ticks);
    // A copy, since the probe belongs to the engine that is ended below.
    const std::vector<TickInput> first = recorded->ticks;
    int began = 0;
    int backs = 0;
    for (const TickInput& tick : first) {
        // A bool adds 0 or 1, so this counts the ticks that saw the back press; one that lasted
        // two ticks would give 2.
        backs += tick.back;
        for (const engine::Touch& touch : tick.touches)
            began += touch.phase == engine::TouchPhase::Began;
    }
    ASSERT_EQ(began, 4) << "the recording holds the script's four presses";
    ASSERT_EQ(backs, 1);

    // Ends the first engine before the second is made, so playback starts from tick 0 with nothing
    // left over. From here `recorded` must not be used; only the copies `timeline` and `first`
    // remain.
    theEngine.reset();
    theEngine.emplace();
    auto* played = engine::SceneObject::Create("probe")->AddComponent<InputProbe>();
    Input::PlayTimeline(timeline);
    EXPECT_TRUE(Input::PlaysTimeline());
    EXPECT_FALSE(Input::TimelineEnded());
    while (played->ticks.size() < timeline.ticks) engine::FrameLoop::RunFrame(1.0 / 30);
    EXPECT_TRUE(Input::TimelineEnded());
    ASSERT_EQ(played->ticks.size(), first.size()) << "frames of 1/30 s end on a tick of 1/60 s";
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(played->ticks[i] == first[i]) << "tick " << i + 1;
}

// A mouse sends many moves between two ticks: the tick sees where they end, and the recording
// keeps that one move, not one a motion event.
TEST_F(InputTimelineTest, MovesBetweenTwoTicksAreKeptAsTheLastOne) {
    auto* probe = engine::SceneObject::Create("probe")->AddComponent<InputProbe>();
    Input::StartRecording();
    std::string script = "1 down 100 200\n";
    // Forty moves, x from 101 to 140, all fall on frame 3, so one tick takes them all.
    for (int x = 101; x <= 140; ++x) script += "3 move " + std::to_string(x) + " 200\n";
    PlayScript(script);
    for (int i = 0; i < 6; ++i) engine::FrameLoop::RunFrame(Time::FixedDeltaTime);
    int moves = 0;
    for (const InputEvent& event : Input::Recording().events)
        moves += event.kind == InputEvent::Kind::Move;
    EXPECT_EQ(moves, 1);
    ASSERT_FALSE(probe->ticks.empty());
    // The script never lets go, so the touch is still there in the last tick and shows where the
    // moves ended.
    ASSERT_EQ(probe->ticks.back().touches.size(), 1u);
    EXPECT_EQ(probe->ticks.back().touches[0].position, Vec2(140, 200));
}

TEST_F(InputTimelineTest, WhileATimelinePlaysTheScriptIsNotHeard) {
    InputTimeline timeline;
    timeline.ticks = 3;
    // Event ticks count from 0: tick 1 is the probe's second entry, ticks[1].
    timeline.events = {{1, InputEvent::Kind::Down, 0, 0, {7, 8}}};
    auto* probe = engine::SceneObject::Create("probe")->AddComponent<InputProbe>();
    Input::PlayTimeline(timeline);
    PlayScript("1 down 500 500\n1 back");
    RunFrames(3, kTick);
    ASSERT_EQ(probe->ticks.size(), 3u);
    // The script's press would show here, in the first tick, if it were heard.
    EXPECT_TRUE(probe->ticks[0].touches.empty());
    ASSERT_EQ(probe->ticks[1].touches.size(), 1u);
    EXPECT_EQ(probe->ticks[1].touches[0].position, Vec2(7, 8));
    for (const TickInput& tick : probe->ticks) EXPECT_FALSE(tick.back);
    EXPECT_TRUE(Input::TimelineEnded());
}

TEST(InputTimelineTextTest, TextReadsBackToTheSameTimelineBitForBit) {
    InputTimeline timeline;
    timeline.ticks = 400;
    // Picked to strain the text form: several events in one tick, two equal back presses in a row,
    // moves that change one coordinate only, a negative source id, very small and large values,
    // and thirds, which no short decimal gives exactly. The last event is at 399, the last tick of
    // 400.
    timeline.events = {
        {0, InputEvent::Kind::Down, 0, 0, {100.1f, 200.7f}},
        {0, InputEvent::Kind::Down, 1, 9001, {-3.3f, 0.1f}},
        {2, InputEvent::Kind::Move, 0, 0, {100.1f, 250.3f}},
        {2, InputEvent::Kind::Move, 1, 9001, {1e-7f, 0.1f}},
        {3, InputEvent::Kind::Back, 0, 0, {0, 0}},
        {3, InputEvent::Kind::Back, 0, 0, {0, 0}},
        {17, InputEvent::Kind::Move, 1, -5, {719.999f, 1279.5f}},
        {17, InputEvent::Kind::Up, 0, 0, {101.2f, 250.3f}},
        {250, InputEvent::Kind::Up, 1, 9001, {0.30000001f, 16777216.0f}},
        {399, InputEvent::Kind::Down, 2, 0, {1.0f / 3.0f, 2.0f / 3.0f}},
    };
    const std::string text = timeline.ToText();
    std::string error;
    const std::optional<InputTimeline> read = InputTimeline::FromText(text, error);
    ASSERT_TRUE(read) << error << "\n" << text;
    ExpectSameTimeline(*read, timeline);
    // Writing the read timeline again must give the same text, so no detail shifts from one round
    // to the next.
    EXPECT_EQ(read->ToText(), text);

    // A timeline with no ticks and no events still writes text that can be read; only text without
    // words is refused as empty.
    const std::optional<InputTimeline> empty =
        InputTimeline::FromText(InputTimeline{}.ToText(), error);
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(empty->ticks, 0u);
    EXPECT_TRUE(empty->events.empty());
}

struct DamagedCase {
    const char* text;
    const char* word;  // the word the error names
    // As a friend it is found through the type of its argument, and failures show the text itself.
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class DamagedTimelineTest : public testing::TestWithParam<DamagedCase> {};

// Compares the whole message, so a change in its wording or in the word it names fails here.
TEST_P(DamagedTimelineTest, DamagedTextIsRefusedNamingTheWord) {
    std::string error;
    EXPECT_FALSE(InputTimeline::FromText(GetParam().text, error));
    EXPECT_EQ(error, std::string("input timeline: cannot read \"") + GetParam().word + "\"");
}

// The words before the named one are accepted, so each case shows that reading stops at the first
// bad word: in "T5 0d[1/2 1u" that is the second word, not the third. In "T3 1d 2u" the last word
// is well formed; it is refused for what stands before it.
INSTANTIATE_TEST_SUITE_P(
    Words, DamagedTimelineTest,
    testing::Values(DamagedCase{"X5 0d1,2", "X5"}, DamagedCase{"T5x 0d", "T5x"},
                    DamagedCase{"T5 0d1,2 1z3", "1z3"}, DamagedCase{"T5 0d 2m1,", "2m1,"},
                    DamagedCase{"T5 0d[1/2 1u", "0d[1/2"}, DamagedCase{"T5 0d[1 1u", "0d[1"},
                    DamagedCase{"T5 0b7", "0b7"}, DamagedCase{"T5 d", "d"},
                    DamagedCase{"T5 0d 1", "1"}, DamagedCase{"T3 1d 2u", "2u"},
                    DamagedCase{"T5 0d1,x", "0d1,x"}));

// With no word to name, the message is a different one. Spaces alone count as no text.
TEST(InputTimelineTextTest, EmptyTextIsRefused) {
    std::string error;
    EXPECT_FALSE(InputTimeline::FromText("", error));
    EXPECT_EQ(error, "input timeline: empty");
    EXPECT_FALSE(InputTimeline::FromText("   ", error));
    EXPECT_EQ(error, "input timeline: empty");
}

}  // namespace
