/*
 * Signals gather in queued_ between ticks; BeginFrame drops the touches that ended in the last
 * tick, applies the signals that may count now and then works out phases and movement. touches_
 * and tracked_ are parallel arrays, so whatever adds, moves or removes an entry in one has to do
 * the same in the other. Forget removes older touches at once and remembers their pointers, so
 * that what those still send starts no touch until a new press.
 */
#include "engine/input/internal/TouchTracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::BeginFrame() {
    DropEnded();
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        tracked_[i].startOfFrame = touches_[i].position;
        tracked_[i].began = false;
    }
    // After the swap, queued_ can collect the signals that must wait again, in their order, while
    // applying_ is walked.
    applying_.swap(queued_);
    queued_.clear();
    for (const PointerSignal& signal : applying_) {
        if (MustWait(signal))
            queued_.push_back(signal);
        else
            Apply(signal);
    }
    applying_.clear();
    UpdatePhases();
}

void TouchTracker::UpdatePhases() {
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& touch = touches_[i];
        const Tracked& tracked = tracked_[i];
        // A touch pressed at (10, 10) and moved to (14, 10) within one tick shows position (14,
        // 10) and no movement; the next tick measures from (14, 10).
        touch.deltaPosition = tracked.began ? Vec2(0, 0) : touch.position - tracked.startOfFrame;
        if (tracked.ended)
            touch.phase = TouchPhase::Ended;
        else if (tracked.began)
            touch.phase = TouchPhase::Began;
        else if (touch.deltaPosition != Vec2(0, 0))
            touch.phase = TouchPhase::Moved;
        else
            touch.phase = TouchPhase::Stationary;
    }
}

bool TouchTracker::MustWait(const PointerSignal& signal) const {
    // Later signals of a source keep their order behind one that waits.
    for (const PointerSignal& waiting : queued_)
        if (waiting.source == signal.source && waiting.sourceId == signal.sourceId) return true;
    const int index = Find(signal);
    if (index < 0) return false;
    const Tracked& tracked = tracked_[index];
    // For a press, a move and a lift in one tick, the first two apply and the lift waits: the
    // touch is Began now and Ended in the next tick.
    return tracked.ended || (tracked.began && signal.change == PointerChange::Up);
}

void TouchTracker::Forget() {
    // A touch that begins in this tick came after what forgets: it stays.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (!tracked_[i].began) {
            forgotten_.emplace_back(tracked_[i].source, tracked_[i].sourceId);
            continue;
        }
        touches_[kept] = touches_[i];
        tracked_[kept++] = tracked_[i];
    }
    touches_.resize(kept);
    tracked_.resize(kept);
    std::erase_if(queued_, [this](const PointerSignal& waiting) {
        return Find(waiting) < 0 && waiting.change != PointerChange::Down;
    });
}

bool TouchTracker::IsForgotten(const PointerSignal& signal) {
    const auto it =
        std::find(forgotten_.begin(), forgotten_.end(), std::pair(signal.source, signal.sourceId));
    if (it == forgotten_.end()) return false;
    if (signal.change != PointerChange::Down) return true;
    forgotten_.erase(it);
    return false;
}

void TouchTracker::Apply(const PointerSignal& signal) {
    // Set before the checks below, so the position also follows signals that belong to no touch or
    // to a forgotten pointer.
    pointer_ = signal.position;
    if (IsForgotten(signal)) return;
    const int index = Find(signal);
    if (index >= 0) {
        touches_[index].position = signal.position;
        tracked_[index].ended = signal.change == PointerChange::Up;
        return;
    }
    if (signal.change != PointerChange::Down) return;
    touches_.push_back({FreeFingerId(), signal.position, {0, 0}, TouchPhase::Began});
    tracked_.push_back({signal.source, signal.sourceId, signal.position, true, false});
}

// Gives the lowest id not in use: with 0 and 2 taken, 1. An ended touch holds its id until
// DropEnded removes it.
int TouchTracker::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool taken = false;
        for (const Touch& touch : touches_) taken = taken || touch.fingerId == id;
        if (!taken) return id;
    }
}

int TouchTracker::Find(const PointerSignal& signal) const {
    for (std::size_t i = 0; i < tracked_.size(); ++i)
        if (tracked_[i].source == signal.source && tracked_[i].sourceId == signal.sourceId)
            return static_cast<int>(i);
    return -1;
}

void TouchTracker::DropEnded() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (tracked_[i].ended) continue;
        touches_[kept] = touches_[i];
        tracked_[kept] = tracked_[i];
        ++kept;
    }
    touches_.resize(kept);
    tracked_.resize(kept);
}

}  // namespace engine
