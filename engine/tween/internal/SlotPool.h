#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// Records in reusable slots, each record with a generation so a stale key finds nothing.
// A removed record stays in place until ReleaseRemoved, so code that is walking the records
// (and calls callbacks that remove some) never sees its record vanish or its slot reused.
// A deque keeps records in place while new ones are added. Internal to the tween module.
template <class Record>
class SlotPool {
public:
    struct Key {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    Key Add(Record record) {
        const Key key = Add();
        slots_[key.slot].record = std::move(record);
        return key;
    }

    // A live slot whose record is as a new one (records that can be cleared keep their room).
    Key Add() {
        std::uint32_t slot;
        if (free_.empty()) {
            slot = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
            ReserveEverySlot();
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        Slot& entry = slots_[slot];
        entry.state = State::Live;
        entry.generation = ++lastGeneration;
        return {slot, entry.generation};
    }

    // The live record with this key, or nullptr.
    Record* Find(std::uint32_t slot, std::uint32_t generation) {
        if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
        return FindLive(slot);
    }

    Record* FindLive(std::uint32_t slot) {
        if (slot >= slots_.size() || slots_[slot].state != State::Live) return nullptr;
        return &slots_[slot].record;
    }

    bool IsLive(std::uint32_t slot) const {
        return slot < slots_.size() && slots_[slot].state == State::Live;
    }

    // The record no longer counts as live; its slot is freed by ReleaseRemoved.
    void Remove(std::uint32_t slot) {
        if (!IsLive(slot)) return;
        slots_[slot].state = State::Removed;
        removed_.push_back(slot);
    }

    void ReleaseRemoved() {
        for (std::uint32_t slot : removed_) {
            Release(slot);
            free_.push_back(slot);
        }
        removed_.clear();
    }

private:
    enum class State : std::uint8_t { Free, Live, Removed };
    struct Slot {
        Record record;
        std::uint32_t generation = 0;
        State state = State::Free;
    };

    // The free and removed lists never hold more slots than there are: grown with the slots,
    // they take no allocation in the frames that only reuse slots.
    void ReserveEverySlot() {
        if (free_.capacity() >= slots_.size()) return;
        free_.reserve(2 * slots_.size());
        removed_.reserve(2 * slots_.size());
    }

    void Release(std::uint32_t slot) {
        Slot& entry = slots_[slot];
        if constexpr (requires { entry.record.Clear(); })
            entry.record.Clear();
        else
            entry.record = Record{};
        entry.state = State::Free;
    }

    // Counted across every pool of the record type in the process, so that a key kept from an
    // engine that has gone finds nothing in the next engine's pool.
    static inline std::uint32_t lastGeneration = 0;

    std::deque<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> removed_;
};

}  // namespace engine
