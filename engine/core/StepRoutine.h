#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

// What a step routine waits for: `co_await engine::Wait{0.1f}` (seconds of game time, which the
// time scale stretches), `co_await engine::WaitRealtime{1}`, `co_await engine::NextFrame{}` or
// a named `engine::WaitUntil until{[&] { return done; }}; co_await until;` (checked once per
// frame).
struct Wait {
    float seconds;
};
struct WaitRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> done;
};

// When a suspended routine may go on.
struct ResumeCondition {
    enum class Kind { NextFrame, GameTime, RealTime, Predicate } kind = Kind::NextFrame;
    double until = 0;  // seconds since start-up, on the clock of the kind
    std::function<bool()> predicate;
};

// The return type of a step routine: a C++20 coroutine resumed by the frame loop after the
// components' frame calls. Start it with Component::StartRoutine.
class StepRoutine {
public:
    struct promise_type {
        ResumeCondition condition;
        std::exception_ptr failure;

        // A routine started at each drop would otherwise allocate its frame each time.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        StepRoutine get_return_object() {
            return StepRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(WaitRealtime wait);
        std::suspend_always await_transform(NextFrame);
        // Pass a named WaitUntil: GCC 12 destroys a temporary of a suspended co_await twice.
        std::suspend_always await_transform(const WaitUntil& wait);
    };
    using Handle = std::coroutine_handle<promise_type>;

    StepRoutine(StepRoutine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    StepRoutine& operator=(StepRoutine&&) = delete;
    ~StepRoutine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle handle = handle_;
        handle_ = {};
        return handle;
    }

private:
    explicit StepRoutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started routine; 0 is none. A finished or stopped routine's handle stays
// harmless: stopping it again does nothing.
struct RoutineHandle {
    std::uint32_t id = 0;
    bool IsSet() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
