/*
 * Keeps three lists of schedules, counts each down once per frame and calls the handlers whose
 * time has run out. Adding appends a record, while cancelling just clears its handler. Apart from
 * UnInitialize, records leave the lists only in RemoveDead, after the passes, so positions hold
 * while RunPass walks a list by index. That lets a handler add or cancel schedules, its own
 * included, from inside its call.
 */
#include "Valtrane/Framework/TimerSystem/ScheduleService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Valtrane/Framework/Event/TypeName.h"
#include "Valtrane/Framework/Extensions/ExtString.h"
#include "engine/loop/Time.h"

namespace Valtrane::ScheduleService {
namespace {

using Data = ScheduleService::Data;

// What differs between the three passes.
struct PassKind {
    ScheduleType type;
    // Composite format: {0} the handler's error, {1} the handler's type.
    const char* failure;
    // Time schedules keep the overshoot of a due call; frame schedules start afresh.
    bool carryOver;
};

constexpr PassKind kTimerPass{ScheduleType::Timer,
                              "ScheduleService.Update : timer exception{0} at handler{1}", true};
constexpr PassKind kRealTimerPass{ScheduleType::RealTimer,
                                  "ScheduleService.Update:timer exception {0} at handler{1}", true};
constexpr PassKind kFramePass{ScheduleType::Frame,
                              "ScheduleService.Updata : frame exception{0} at handler{1}", false};

// Seconds to units of 10 microseconds, with the fraction cut off: 0.5 s gives 50000, which equals
// an interval of 500 ms times 100.
std::int32_t InUnits(float seconds) {
    return static_cast<std::int32_t>(seconds * 100000.0f);
}

void Call(const PassKind& kind, const Data& record, IScheduleHandler& handler) {
    // Read before the call, because the handler may destroy itself while it runs; the type
    // information outlives the object, so the error text can still name it.
    const std::type_info& handlerType = typeid(handler);
    std::string error;
    try {
        handler.OnScheduleHandle(kind.type, record.ID);
        return;
    } catch (const std::exception& caught) {
        error = caught.what();
    } catch (...) {
        error = "unknown error";
    }
    // Leaves OnFrame altogether: the later records, the later passes and the sweep are skipped.
    // Records already dead keep their null handler, so a later pass meets them and has them
    // removed.
    throw std::runtime_error(
        ExtString::ToFormat(kind.failure, error, DemangledTypeName(handlerType)));
}

// One pass over a list; true when it met a dead record. The length is read again for every
// record, so schedules added by a handler are visited in the same pass.
bool RunPass(std::vector<Data>& list, std::int32_t delta, const PassKind& kind) {
    bool metDead = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy, not a reference: a handler that adds a schedule can make the vector reallocate,
        // which would leave a reference dangling.
        Data record = list[i];
        IScheduleHandler* handler = record.Handler;
        if (!handler) {
            metDead = true;
            continue;
        }
        record.Remain -= delta;
        if (record.Remain > 0) {
            list[i] = record;
            continue;
        }
        // With an interval of 10 ms (1000 units) and a step of 1600, Remain goes from 1000 to -600
        // and then to 400, so the next call comes 600 units sooner. After a step of 3500 it ends
        // at -1500, still due, and is called again in the next pass. A one-shot record is marked
        // dead here and stays listed until a sweep.
        if (!record.Repeat)
            record.Handler = nullptr;
        else if (kind.carryOver)
            record.Remain += record.Interval;
        else
            record.Remain = record.Interval;
        // Written back before the call, so that a handler's cancel holds.
        list[i] = record;
        // The list is not touched for this record after the call, so the handler may grow it or
        // empty it; the loop then goes by the new size.
        Call(kind, record, *handler);
    }
    return metDead;
}

void RemoveDead(std::vector<Data>& list) {
    std::erase_if(list, [](const Data& record) { return record.Handler == nullptr; });
}

}  // namespace

float ScheduleService::RealTimeNow() {
    return static_cast<float>(engine::Time::RealTimeSinceStartup());
}

std::uint32_t ScheduleService::Add(std::vector<Data>& list, std::int32_t units, bool repeat,
                                   IScheduleHandler* handler) {
    // Counting starts at 1, which keeps 0 free to mean a refused request.
    const std::uint32_t id = mCurrentID++;
    // The units fill both Interval and Remain, so the first call waits a full interval.
    list.push_back({id, units, repeat, units, handler});
    return id;
}

std::uint32_t ScheduleService::AddTimer(std::int32_t interval, bool repeat,
                                        IScheduleHandler* handler) {
    if (interval <= 0 || !handler) return 0;
    return Add(mTimers, interval * 100, repeat, handler);
}

std::uint32_t ScheduleService::AddRealTimer(std::int32_t interval, bool repeat,
                                            IScheduleHandler* handler) {
    if (interval <= 0 || !handler) return 0;
    return Add(mRealTimers, interval * 100, repeat, handler);
}

std::uint32_t ScheduleService::AddFrame(std::int32_t interval, bool repeat,
                                        IScheduleHandler* handler) {
    if (!handler) return 0;
    // Stored unscaled, as the frame pass steps by 1. An interval of 3 fires on the third pass; an
    // interval of 0 falls to -1, fires and is set back to 0.
    return Add(mFrames, interval, repeat, handler);
}

void ScheduleService::Remove(std::vector<Data>& list, std::uint32_t id) {
    auto found = std::find_if(list.begin(), list.end(),
                              [id](const Data& record) { return record.ID == id; });
    // Erasing here would shift the records under a pass that is running. An unknown id is ignored.
    if (found != list.end()) found->Handler = nullptr;
}

// A null handler matches dead records alone, so it changes nothing.
void ScheduleService::Remove(std::vector<Data>& list, const IScheduleHandler* handler) {
    for (Data& record : list)
        if (record.Handler == handler) record.Handler = nullptr;
}

void ScheduleService::RemoveTimer(std::uint32_t id) {
    Remove(mTimers, id);
}
void ScheduleService::RemoveRealTimer(std::uint32_t id) {
    Remove(mRealTimers, id);
}
void ScheduleService::RemoveFrame(std::uint32_t id) {
    Remove(mFrames, id);
}
void ScheduleService::RemoveTimer(const IScheduleHandler* handler) {
    Remove(mTimers, handler);
}
void ScheduleService::RemoveRealTimer(const IScheduleHandler* handler) {
    Remove(mRealTimers, handler);
}
void ScheduleService::RemoveFrame(const IScheduleHandler* handler) {
    Remove(mFrames, handler);
}

void ScheduleService::UnInitialize() {
    mTimers.clear();
    mRealTimers.clear();
    mFrames.clear();
    // Ids handed out before this point can be given out again.
    mCurrentID = 1;
    mLastFrameRealTime = RealTimeNow();
}

void ScheduleService::OnFrame() {
    const bool deadTimers = RunPass(mTimers, InUnits(engine::Time::DeltaTime()), kTimerPass);
    const bool deadRealTimers =
        RunPass(mRealTimers, InUnits(RealTimeNow() - mLastFrameRealTime), kRealTimerPass);
    mLastFrameRealTime = RealTimeNow();
    const bool deadFrames = RunPass(mFrames, 1, kFramePass);
    if (deadTimers) RemoveDead(mTimers);
    if (deadRealTimers) RemoveDead(mRealTimers);
    if (deadFrames) RemoveDead(mFrames);
}

}  // namespace Valtrane::ScheduleService
