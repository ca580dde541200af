/*
 * Gathers input between ticks and hands it out once a tick. SDL events and script steps land in
 * the intake; BeforeStep then lets a playing timeline replace them, records what is left, and
 * passes it to the touch tracker and the back key before the UI hears of it. Timelines count ticks
 * from the moment they were started, so playing and recording each keep their own start.
 */
#include "engine/input/internal/InputSystem.h"

#include <utility>

#include "engine/input/internal/SdlPointerEvents.h"
#include "engine/loop/Time.h"
#include "engine/platform/shared/PlatformHooks.h"

namespace engine {

// Record and TakeFromTimeline cast between the two enums by value. Back has no counterpart, as it
// travels as a count of presses.
static_assert(static_cast<int>(InputEvent::Kind::Down) == static_cast<int>(PointerChange::Down) &&
              static_cast<int>(InputEvent::Kind::Move) == static_cast<int>(PointerChange::Move) &&
              static_cast<int>(InputEvent::Kind::Up) == static_cast<int>(PointerChange::Up));

InputSystem::InputSystem() {
    // Process-wide, like the platform's hooks: one hook hands SDL's events to whichever engine
    // runs.
    static const bool hooked = [] {
        KeepMouseAndFingersApart();
        TakeTheBackKey();
        PlatformHooks::OnEvent([](const SDL_Event& event) {
            if (IsRunning()) Current().Take(event);
        });
        return true;
    }();
    (void)hooked;
}

void InputSystem::Take(const SDL_Event& event) {
    if (std::optional<PointerSignal> signal = PointerSignalOf(event)) intake_.Queue(*signal);
    // One event can count twice: Escape is both a back press and a tool key.
    if (IsBackPress(event)) intake_.Press();
    pendingKeys_ |= ToolKeyOf(event);
}

void InputSystem::BeforeFrame() {
    // Presses since the last frame show for this one frame only.
    keys_ = std::exchange(pendingKeys_, 0u);
    script_.BeginFrame(intake_);
}

// The order matters: recording after the timeline step keeps what the game really gets, and the UI
// report needs the phases that the tracker works out in BeginFrame. Clearing the intake stops a
// second tick in the same frame from taking the input again.
void InputSystem::BeforeStep() {
    script_.BeginTick(intake_);
    if (playing_) TakeFromTimeline();
    if (recording_) Record();
    for (const PointerSignal& signal : intake_.signals) tracker_.Queue(signal);
    for (int i = 0; i < intake_.backPresses; ++i) back_.Press();
    intake_.Clear();
    tracker_.BeginFrame();
    back_.BeginFrame();
    ReportToUi();
}

std::uint32_t InputSystem::TicksSince(std::uint64_t start) const {
    return static_cast<std::uint32_t>(Time::TickCount() - start);
}

// While a timeline plays it is the only input: what the platform or a script sends is dropped.
void InputSystem::TakeFromTimeline() {
    intake_.Clear();
    // TicksSince counts the current tick, so the first tick played is 1 there and 0 in the events.
    const std::uint32_t tick = TicksSince(playingStart_) - 1;
    const std::vector<InputEvent>& events = playing_->events;
    for (; nextPlayed_ < events.size() && events[nextPlayed_].tick <= tick; ++nextPlayed_) {
        const InputEvent& event = events[nextPlayed_];
        if (event.kind == InputEvent::Kind::Back) {
            intake_.Press();
            continue;
        }
        intake_.Queue({static_cast<PointerSource>(event.source), event.sourceId,
                       static_cast<PointerChange>(event.kind), event.position});
    }
}

void InputSystem::Record() {
    const std::uint32_t tick = TicksSince(recordingStart_) - 1;
    // Set in quiet ticks too, so the recording also covers time without input.
    recording_->ticks = tick + 1;
    for (const PointerSignal& signal : intake_.signals)
        recording_->events.push_back({tick, static_cast<InputEvent::Kind>(signal.change),
                                      static_cast<std::uint8_t>(signal.source), signal.sourceId,
                                      signal.position});
    for (int i = 0; i < intake_.backPresses; ++i)
        recording_->events.push_back({tick, InputEvent::Kind::Back, 0, 0, {0, 0}});
}

// The tracker goes first, because the test given to the dispatcher looks through the touches that
// remain.
void InputSystem::Forget() {
    tracker_.Forget();
    // The touches left began in this tick: their presses stand.
    dispatcher_.Forget([this](int pointerId) {
        for (const Touch& touch : tracker_.Touches())
            if (touch.fingerId == pointerId) return true;
        return false;
    });
}

void InputSystem::StartRecording() {
    recording_.emplace();
    recordingStart_ = Time::TickCount();
}

const InputTimeline& InputSystem::Recording() {
    // The first call starts a recording, so there is one to return, with no ticks yet.
    if (!recording_) StartRecording();
    return *recording_;
}

void InputSystem::PlayTimeline(InputTimeline timeline) {
    playing_ = std::move(timeline);
    playingStart_ = Time::TickCount();
    nextPlayed_ = 0;
}

bool InputSystem::TimelineEnded() const {
    // For 10 ticks this turns true during the tenth, the one that plays events of tick 9. Without
    // a timeline it is false.
    return playing_ && TicksSince(playingStart_) >= playing_->ticks;
}

void InputSystem::ReportToUi() {
    // A report may open a panel that forgets the touches: walk a copy.
    reported_.assign(tracker_.Touches().begin(), tracker_.Touches().end());
    for (const Touch& touch : reported_) {
        if (touch.phase == TouchPhase::Began)
            dispatcher_.Press(touch.fingerId, touch.position);
        else if (touch.phase == TouchPhase::Ended)
            dispatcher_.Release(touch.fingerId, touch.position);
    }
}

}  // namespace engine
