/*
 * Keeps suspended coroutines in a list and resumes each when its wait is over. Start runs a
 * routine up to its first wait; every co_await stores a ResumeCondition in the promise, which
 * ResumeDue later tests against the clock given to SetClock. Stopping only marks an entry, and
 * RemoveStopped frees the marked ones once no pass is running. The state belongs to the current
 * engine's Routines, while ids are counted across engines.
 */
#include "engine/core/shared/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/shared/RecycledBlocks.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// A small slack so that waits summed from float frame steps end on the frame they should.
constexpr double kClockSlack = 1e-6;

// Copying an entry copies only the raw handle, so the frame is freed by explicit destroy() calls:
// in Start, in RemoveStopped or when Routines goes. Each frame must meet exactly one of them.
struct Entry {
    std::uint32_t id;
    ObjectId owner;
    StepRoutine::Handle handle;
    bool stopped = false;
};

struct Routines final : RunningPart<Routines> {
    static constexpr const char* PartName = "the routine scheduler";
    ~Routines() override {
        for (Entry& entry : entries) entry.handle.destroy();
    }
    std::vector<Entry> entries;
    bool resuming = false;  // while true, entries are only appended, never erased
    RoutineClock clock;
};

// Counted across engines, so that a handle kept from one that has gone stops nothing in the next.
std::uint32_t lastId = 0;

Routines& TheRoutines() {
    return Routines::Current();
}

// Game-time waits match only Pass::Tick and the other kinds only Pass::Frame. A wait of 0.5 begun
// at game time 2.0 has until = 2.5; a clock that has summed to 2.4999995 already counts as due,
// because the slack lifts it to 2.5000005.
bool IsDue(const ResumeCondition& condition, RoutineScheduler::Pass pass) {
    const bool gameTime = condition.kind == ResumeCondition::Kind::GameTime;
    if (gameTime != (pass == RoutineScheduler::Pass::Tick)) return false;
    switch (condition.kind) {
        case ResumeCondition::Kind::NextFrame:
            return true;
        case ResumeCondition::Kind::GameTime:
            return TheRoutines().clock.gameTime + kClockSlack >= condition.until;
        case ResumeCondition::Kind::RealTime:
            return TheRoutines().clock.realTime + kClockSlack >= condition.until;
        case ResumeCondition::Kind::Predicate:
            return condition.predicate();
    }
    return true;
}

// Resumes one step; false when the routine has ended.
bool Step(StepRoutine::Handle handle) {
    handle.resume();
    // The promise is read after the resume, even when the routine has just ended, so the frame
    // must outlive its last step; the caller destroys it after a false result.
    std::exception_ptr failure = handle.promise().failure;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Log::Error(std::string("step routine failed: ") + error.what());
        } catch (...) {
            Log::Error("step routine failed");
        }
        return false;
    }
    return !handle.done();
}

void RemoveStopped() {
    // During a pass, erasing would shift the entries under ResumeDue's index, and destroy() could
    // hit the very routine whose step asked for the stop. The marks stay until the pass ends.
    if (TheRoutines().resuming) return;
    auto& entries = TheRoutines().entries;
    std::erase_if(entries, [](Entry& entry) {
        if (!entry.stopped) return false;
        entry.handle.destroy();
        return true;
    });
}

}  // namespace

void* StepRoutine::promise_type::operator new(std::size_t size) {
    return RecycledBlocks::Take(size);
}

void StepRoutine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    // The size must be the one given to Take, since it selects the shelf the block returns to.
    RecycledBlocks::GiveBack(frame, size);
}

std::suspend_always StepRoutine::promise_type::await_transform(Wait wait) {
    // The deadline is absolute and counts from the clock at this co_await, not from the previous
    // deadline, so a late resume pushes the following waits back too.
    condition = {ResumeCondition::Kind::GameTime, TheRoutines().clock.gameTime + wait.seconds, {}};
    return {};
}

std::suspend_always StepRoutine::promise_type::await_transform(WaitRealtime wait) {
    condition = {ResumeCondition::Kind::RealTime, TheRoutines().clock.realTime + wait.seconds, {}};
    return {};
}

std::suspend_always StepRoutine::promise_type::await_transform(NextFrame) {
    condition = {ResumeCondition::Kind::NextFrame, 0, {}};
    return {};
}

std::suspend_always StepRoutine::promise_type::await_transform(const WaitUntil& wait) {
    condition = {ResumeCondition::Kind::Predicate, 0, wait.done};
    return {};
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, StepRoutine routine) {
    Routines& routines = TheRoutines();
    Entry entry{++lastId, owner, routine.Release()};
    RoutineHandle handle{entry.id};
    // The first step runs at once; a routine that ends there is never listed.
    if (!Step(entry.handle)) {
        entry.handle.destroy();
        return handle;
    }
    routines.entries.push_back(entry);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& entry : TheRoutines().entries)
        if (entry.id == handle.id) entry.stopped = true;
    RemoveStopped();
}

void RoutineScheduler::StopAllOf(ObjectId owner) {
    for (Entry& entry : TheRoutines().entries)
        if (entry.owner == owner) entry.stopped = true;
    RemoveStopped();
}

void RoutineScheduler::SetClock(RoutineClock clock) {
    TheRoutines().clock = clock;
}

void RoutineScheduler::ResumeDue(Pass pass) {
    Routines& routines = TheRoutines();
    auto& entries = routines.entries;
    routines.resuming = true;
    // Routines started during this pass wait for the next one.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].stopped) continue;
        // Tested before IsDue, so that a predicate is not called once its owner is gone.
        if (!Object::IsAlive(entries[i].owner)) {
            entries[i].stopped = true;
            continue;
        }
        if (!IsDue(entries[i].handle.promise().condition, pass)) continue;
        bool goesOn = Step(entries[i].handle);
        // The step may have started routines and grown the list: index again.
        if (!goesOn) entries[i].stopped = true;
    }
    routines.resuming = false;
    RemoveStopped();
}

std::unique_ptr<EnginePart> RoutineScheduler::MakeState() {
    return std::make_unique<Routines>();
}

}  // namespace engine
