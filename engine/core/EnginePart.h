#pragma once

namespace engine {

// Logs that `part` was used while no engine runs, and aborts: a fault of the program, which
// must make an engine::Engine before it uses the engine's systems.
[[noreturn]] void NoEngineFor(const char* part);
// Logs that a second `part` was made while one runs, and aborts.
[[noreturn]] void SecondEngineFor(const char* part);

// Anything engine::Engine makes and takes down again.
class EnginePart {
public:
    EnginePart() = default;
    EnginePart(const EnginePart&) = delete;
    EnginePart& operator=(const EnginePart&) = delete;
    virtual ~EnginePart() = default;
};

// A part of which the running engine has exactly one, reached through Current() while it
// lives. `T` names itself for the failure line with `static constexpr const char* PartName`.
template <class T>
class RunningPart : public EnginePart {
public:
    static T& Current() {
        if (!current_) [[unlikely]]
            NoEngineFor(T::PartName);
        return static_cast<T&>(*current_);
    }
    static bool IsRunning() { return current_ != nullptr; }

protected:
    RunningPart() {
        if (current_) SecondEngineFor(T::PartName);
        current_ = this;  // not yet a T: cast once it is used
    }
    ~RunningPart() override { current_ = nullptr; }

private:
    static inline RunningPart* current_ = nullptr;
};

}  // namespace engine
