#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "Valtrane/Framework/Singleton/MonoSingleton.h"
#include "Valtrane/Framework/TimerSystem/TimerData.h"

// Runs callbacks after a delay, once or again and again: time tasks count milliseconds of game
// time, frame tasks count frames. Called once per frame by the frame loop. A task is called at
// most once a frame; one that fell behind stays due and catches up one call per frame.
class TimerCenter : public MonoSingleton<TimerCenter> {
public:
    // The id of the new task, or 0 (nothing added) for an empty handler.
    std::int32_t AddTimeTask(std::int64_t interval, CallBack<> handler, std::int32_t times = 1);
    std::int32_t AddFrameTask(std::int32_t interval, CallBack<> handler, std::int32_t times = 1);
    // Cancels the task with that id, of either kind; true when a record with it was found.
    bool RemoveTimerTask(std::int32_t id);
    // Room for that many time tasks at once, in the center and in one made later, so that
    // adding them takes no allocation. It does not make the center: when the center is made
    // decides where its frame call comes among the others.
    static void ReserveTimeTasks(std::size_t tasks);

    bool Initialize() override;
    void UnInitialize() override;
    void OnStep() override;
    void OnFrame() override;

    const std::vector<TimerData>& TimeTasks() const { return mTimeTasks; }
    const std::vector<TimerData>& FrameTasks() const { return mFrameTasks; }

private:
    std::int32_t GetTaskID();
    static bool Remove(std::vector<TimerData>& list, std::int32_t id);
    // One pass over a list; true when it met a dead record.
    bool Pass(std::vector<TimerData>& list, std::int64_t delta, const char* failure);

    std::int32_t mCurrentTaskID = 0;
    // Counts UnInitialize calls, so that a pass notices its list was emptied by a callback.
    std::uint32_t mClears = 0;
    std::mutex obj;
    std::vector<TimerData> mTimeTasks;
    std::vector<TimerData> mFrameTasks;
    static inline std::size_t sTimeTaskRoom = 0;
};
