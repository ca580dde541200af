#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

// One thing a CallBack calls: a receiver with one of its methods, a free function, or a callable
// the target owns. Targets compare by what they call, so a target built afresh from the same
// receiver and method (or the same function) equals the earlier one; an owned callable equals
// only copies of its own target.
template <class... Args>
class CallBackTarget {
public:
    template <class Receiver, class Method>
    static CallBackTarget Member(Receiver* receiver, Method method) {
        CallBackTarget target(&CallMember<Receiver, Method>,
                              typeid(MemberKind<std::remove_cv_t<Receiver>, Method>));
        target.receiver_ = const_cast<void*>(static_cast<const void*>(receiver));
        target.StoreCode(method);
        return target;
    }

    template <class Function>
    static CallBackTarget Free(Function* function) {
        CallBackTarget target(&CallFree<Function>, typeid(Function*));
        target.StoreCode(function);
        return target;
    }

    template <class Callable>
    static CallBackTarget Owned(Callable callable) {
        auto owned = std::make_shared<Callable>(std::move(callable));
        CallBackTarget target(&CallOwned<Callable>, typeid(Callable));
        target.receiver_ = owned.get();
        target.owned_ = std::move(owned);
        return target;
    }

    void operator()(const Args&... args) const { call_(*this, args...); }

    // The kind holds the receiver's class and the method's exact type: member pointers of
    // different classes may share their bytes (e.g. the first virtual method of each).
    friend bool operator==(const CallBackTarget& a, const CallBackTarget& b) {
        return a.receiver_ == b.receiver_ && a.code_ == b.code_ && *a.kind_ == *b.kind_;
    }

private:
    using Caller = void (*)(const CallBackTarget&, const Args&...);
    template <class Receiver, class Method>
    struct MemberKind {};
    // Room for the widest member pointers (classes with virtual bases on any common ABI).
    static constexpr std::size_t kCodeSize = 3 * sizeof(void*);

    CallBackTarget(Caller call, const std::type_info& kind) : call_(call), kind_(&kind) {}

    template <class Code>
    void StoreCode(Code code) {
        static_assert(sizeof(Code) <= kCodeSize && std::is_trivially_copyable_v<Code>);
        std::memcpy(code_.data(), &code, sizeof code);
    }

    template <class Code>
    Code LoadCode() const {
        Code code;
        std::memcpy(&code, code_.data(), sizeof code);
        return code;
    }

    template <class Receiver, class Method>
    static void CallMember(const CallBackTarget& target, const Args&... args) {
        std::invoke(target.LoadCode<Method>(), static_cast<Receiver*>(target.receiver_), args...);
    }

    template <class Function>
    static void CallFree(const CallBackTarget& target, const Args&... args) {
        std::invoke(target.LoadCode<Function*>(), args...);
    }

    template <class Callable>
    static void CallOwned(const CallBackTarget& target, const Args&... args) {
        std::invoke(*static_cast<Callable*>(target.receiver_), args...);
    }

    Caller call_;
    const std::type_info* kind_;
    void* receiver_ = nullptr;
    std::array<std::byte, kCodeSize> code_{};
    std::shared_ptr<void> owned_;
};
