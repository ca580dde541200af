#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Valtrane/Framework/Event/CallBackSignature.h"
#include "Valtrane/Framework/Event/CallBackTarget.h"
#include "Valtrane/Framework/Event/TypeName.h"

template <class... Args>
class CallBack;

// A method the callback can call on the receiver.
template <class Method, class Receiver, class... Args>
concept CallBackMethod = std::is_member_function_pointer_v<Method> &&
    std::is_invocable_v<Method, Receiver*, const Args&...>;

// A function or other callable a callback can own as a target; a callback itself is copied,
// not wrapped.
template <class Callable, class... Args>
concept CallBackCallable = !std::is_same_v<std::remove_cvref_t<Callable>, CallBack<Args...>> &&
                           std::is_invocable_v<std::decay_t<Callable>&, const Args&...>;

// A multicast callback taking Args and returning nothing: an ordered list of targets, each a
// receiver with one of its methods, a free function or an owned callable. CallBack<> takes no
// argument. Values are cheap to copy: the target list is shared and never changed in place, so
// a copy taken before a call keeps the list as it stood.
template <class... Args>
class CallBack {
public:
    CallBack() = default;

    // CallBack<int>(this, &Panel::OnScore). Equal to any later one made from the same pair.
    template <class Receiver, CallBackMethod<Receiver, Args...> Method>
    CallBack(Receiver* receiver, Method method)
        : CallBack(Single(Target::Member(receiver, method))) {}

    // A free function (equal by function) or any other callable (equal only to copies of this
    // callback's target).
    template <CallBackCallable<Args...> Callable>
    explicit CallBack(Callable&& callable)
        : CallBack(Single(TargetFor(std::forward<Callable>(callable)))) {}

    // Appends the other callback's targets.
    CallBack& operator+=(const CallBack& other) {
        if (Empty()) return *this = other;
        if (other.Empty()) return *this;
        auto combined = std::make_shared<Targets>(*targets_);
        combined->insert(combined->end(), other.targets_->begin(), other.targets_->end());
        targets_ = std::move(combined);
        return *this;
    }

    // Removes the last occurrence of the other callback's target sequence, if any.
    CallBack& operator-=(const CallBack& other) {
        if (Empty() || other.Empty()) return *this;
        const auto found = std::find_end(targets_->begin(), targets_->end(),
                                         other.targets_->begin(), other.targets_->end());
        if (found == targets_->end()) return *this;
        auto remaining = std::make_shared<Targets>(targets_->begin(), found);
        remaining->insert(remaining->end(), found + other.TargetCount(), targets_->end());
        targets_ = remaining->empty() ? nullptr : std::move(remaining);
        return *this;
    }

    // Calls the targets in order; targets added or removed meanwhile do not change this call.
    void operator()(const Args&... args) const {
        const std::shared_ptr<const Targets> targets = targets_;
        if (!targets) return;
        for (const Target& target : *targets) target(args...);
    }

    bool Empty() const { return targets_ == nullptr; }
    std::size_t TargetCount() const { return targets_ ? targets_->size() : 0; }

    static CallBackSignature Signature() {
        static const std::string name = CallBackSignature::NameFor({TypeName<Args>::Name()...});
        return {&typeid(CallBack), name};
    }

private:
    using Target = CallBackTarget<Args...>;
    using Targets = std::vector<Target>;

    explicit CallBack(std::shared_ptr<const Targets> targets) : targets_(std::move(targets)) {}

    static std::shared_ptr<const Targets> Single(Target target) {
        return std::make_shared<const Targets>(1, std::move(target));
    }

    template <class Callable>
    static Target TargetFor(Callable&& callable) {
        using Stored = std::decay_t<Callable>;
        if constexpr (std::is_pointer_v<Stored>) {
            return Target::Free(callable);
        } else {
            return Target::Owned(Stored(std::forward<Callable>(callable)));
        }
    }

    // Null when there is no target, so that Empty() needs no other state.
    std::shared_ptr<const Targets> targets_;
};

namespace callback_deduction {
// The callback type fitting a method or function: its parameter types, decayed. Declared only,
// for decltype; noexcept methods deduce through the function pointer conversion.
template <class Class, class... Params>
CallBack<std::decay_t<Params>...> For(void (Class::*)(Params...));
template <class Class, class... Params>
CallBack<std::decay_t<Params>...> For(void (Class::*)(Params...) const);
template <class... Params>
CallBack<std::decay_t<Params>...> For(void (*)(Params...));
}  // namespace callback_deduction

// MakeCallBack(this, &Panel::OnScore) is CallBack<int> when OnScore takes an int (or const int&).
template <class Receiver, class Method>
auto MakeCallBack(Receiver* receiver, Method method) {
    return decltype(callback_deduction::For(method))(receiver, method);
}

// MakeCallBack(&OnGameOver) is CallBack<> for a free function taking nothing.
template <class Function>
auto MakeCallBack(Function* function) {
    return decltype(callback_deduction::For(function))(function);
}
