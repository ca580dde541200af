#include "Valtrane/Framework/TimerSystem/TimerCenter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/loop/Time.h"

namespace {

std::string Formatted(const char* pattern, std::string_view name) {
    std::string message = pattern;
    // The pattern must contain {0}: without it find returns npos and replace throws out_of_range.
    message.replace(message.find("{0}"), 3, name);
    return message;
}

}  // namespace

void TimerCenter::ReserveTimeTasks(std::size_t tasks) {
    sTimeTaskRoom = std::max(sTimeTaskRoom, tasks);
    if (IsVaildate())
        if (TimerCenter* center = GetInstance()) center->mTimeTasks.reserve(sTimeTaskRoom);
}

bool TimerCenter::Initialize() {
    mTimeTasks.reserve(sTimeTaskRoom);
    return true;
}

std::int32_t TimerCenter::GetTaskID() {
    std::lock_guard lock(obj);
    // Incremented before use, so the first id is 1 and 0 stays free for a refused task.
    return ++mCurrentTaskID;
}

std::int32_t TimerCenter::AddTimeTask(std::int64_t interval, CallBack<> handler,
                                      std::int32_t times) {
    if (handler.Empty()) return 0;
    const std::int32_t id = GetTaskID();
    mTimeTasks.push_back({id, interval * 100, times, interval * 100, std::move(handler)});
    return id;
}

std::int32_t TimerCenter::AddFrameTask(std::int32_t interval, CallBack<> handler,
                                       std::int32_t times) {
    if (handler.Empty()) return 0;
    const std::int32_t id = GetTaskID();
    mFrameTasks.push_back({id, interval, times, interval, std::move(handler)});
    return id;
}

bool TimerCenter::Remove(std::vector<TimerData>& list, std::int32_t id) {
    auto it =
        std::find_if(list.begin(), list.end(), [id](const TimerData& t) { return t.ID == id; });
    if (it == list.end()) return false;
    // Only emptied, to keep positions stable during a pass. A finished task that has not been
    // erased yet is still found and gives true.
    it->Handler = {};
    return true;
}

bool TimerCenter::RemoveTimerTask(std::int32_t id) {
    if (id == 0) return false;
    // Both lists draw ids from one counter, so an id found among the time tasks need not be looked
    // for among the frame tasks.
    return Remove(mTimeTasks, id) || Remove(mFrameTasks, id);
}

void TimerCenter::UnInitialize() {
    mTimeTasks.clear();
    mFrameTasks.clear();
    mCurrentTaskID = 0;
    ++mClears;
}

bool TimerCenter::Pass(std::vector<TimerData>& list, std::int64_t delta, const char* failure) {
    bool metDead = false;
    const std::uint32_t clears = mClears;
    // The length is read again for every record: tasks added by a call run in the same pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        TimerData task = list[i];
        if (task.Handler.Empty()) {
            metDead = true;
            continue;
        }
        task.Remain -= delta;
        if (task.Remain <= 0) {
            try {
                task.Handler();
            } catch (...) {
                // The record is not written back: the failing frame did not happen for it.
                throw std::runtime_error(Formatted(failure, CallBack<>::Signature().name));
            }
            // The call emptied the lists: the record and everything after it are gone.
            if (clears != mClears) return false;
            // Two calls at 10 ms (1000 units) with steps of 1600: Remain goes to -600, the call
            // runs, Times becomes 1 and Remain 400. The next step gives -1200, the last call runs
            // and the callback is emptied.
            if (task.Times >= 2) {
                --task.Times;
                task.Remain += task.Interval;
            } else if (task.Times == 1) {
                task.Handler = {};
            } else {
                task.Remain += task.Interval;
            }
            // A task cancelled from inside its own call stays cancelled.
            if (list[i].Handler.Empty()) task.Handler = {};
        }
        list[i] = std::move(task);
    }
    return metDead;
}

// Time tasks count the ticks' steps: a drop's timeline then ends on the same physics step at
// any frame rate.
void TimerCenter::OnStep() {
    const auto delta = static_cast<std::int32_t>(engine::Time::DeltaTime() * 100000.0f);
    if (!Pass(mTimeTasks, delta, "计时器(时间定时)方法{0}调用错误")) return;
    auto it = std::find_if(mTimeTasks.begin(), mTimeTasks.end(),
                           [](const TimerData& t) { return t.Handler.Empty(); });
    if (it != mTimeTasks.end()) mTimeTasks.erase(it);
}

void TimerCenter::OnFrame() {
    if (Pass(mFrameTasks, 1, "计时器(帧定时)方法{0}调用错误"))
        std::erase_if(mFrameTasks, [](const TimerData& t) { return t.Handler.Empty(); });
}
