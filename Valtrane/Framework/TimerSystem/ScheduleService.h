#pragma once

#include <cstdint>
#include <vector>

#include "Valtrane/Framework/Singleton/MonoSingleton.h"
#include "Valtrane/Framework/TimerSystem/IScheduleHandler.h"

namespace Valtrane::ScheduleService {

// Calls handler objects back after an interval, once or until cancelled, on game time
// (timers), real time (real timers) or frames. Called once per frame by the frame loop:
// due timers first, then real timers, then frames, each list in the order of adding. A
// schedule runs at most once a frame; one that fell behind catches up one call per frame.
class ScheduleService : public MonoSingleton<ScheduleService> {
public:
    // One schedule; the lists hold copies, changed on a copy that is written back.
    struct Data {
        std::uint32_t ID = 0;
        // Timers and real timers: milliseconds x 100 (units of 10 microseconds). Frames: frames.
        std::int32_t Interval = 0;
        bool Repeat = false;
        // Left until the next call, in the unit of Interval; may become negative.
        std::int32_t Remain = 0;
        // Null marks the record dead: finished or cancelled.
        IScheduleHandler* Handler = nullptr;
    };

    // The id of the new schedule (ids are shared by the three kinds), or 0 when refused: a null
    // handler, or for timers an interval of 0 or less. A frame interval of 0 or less fires
    // every frame. Timer intervals must stay below 2^31 / 100 ms.
    std::uint32_t AddTimer(std::int32_t interval, bool repeat, IScheduleHandler* handler);
    std::uint32_t AddRealTimer(std::int32_t interval, bool repeat, IScheduleHandler* handler);
    std::uint32_t AddFrame(std::int32_t interval, bool repeat, IScheduleHandler* handler);

    // Cancel the first schedule of the kind with that id, or every one of that handler.
    // A cancelled schedule is never called again, even when cancelled from inside a call.
    void RemoveTimer(std::uint32_t id);
    void RemoveRealTimer(std::uint32_t id);
    void RemoveFrame(std::uint32_t id);
    void RemoveTimer(const IScheduleHandler* handler);
    void RemoveRealTimer(const IScheduleHandler* handler);
    void RemoveFrame(const IScheduleHandler* handler);

    bool Initialize() override { return true; }
    // Drops every schedule; ids start again at 1 and real time is counted from now.
    void UnInitialize() override;
    // An error raised by a handler ends the step for this frame and comes out as a
    // std::runtime_error naming the pass, the error and the handler's type.
    void OnFrame() override;

    const std::vector<Data>& Timers() const { return mTimers; }
    const std::vector<Data>& RealTimers() const { return mRealTimers; }
    const std::vector<Data>& Frames() const { return mFrames; }

private:
    std::uint32_t Add(std::vector<Data>& list, std::int32_t units, bool repeat,
                      IScheduleHandler* handler);
    static void Remove(std::vector<Data>& list, std::uint32_t id);
    static void Remove(std::vector<Data>& list, const IScheduleHandler* handler);
    static float RealTimeNow();

    std::uint32_t mCurrentID = 1;
    std::vector<Data> mTimers;
    std::vector<Data> mRealTimers;
    std::vector<Data> mFrames;
    // Real time since start-up at the end of the last real-timer pass. Starts at the time the
    // service is made, so time that passed before it existed does not fire real timers.
    float mLastFrameRealTime = RealTimeNow();
};

}  // namespace Valtrane::ScheduleService
