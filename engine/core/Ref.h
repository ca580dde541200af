#pragma once

#include <cassert>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A non-owning handle to an engine object, with the two presence tests of the engine:
//  - IsSet(): the reference test; true once a non-null object was assigned, even if it is gone.
//  - IsAlive() / operator bool: the engine presence test; false once the object is destroyed.
// Get() gives the object while it is alive and nullptr otherwise, so a stale handle is
// detected rather than followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), id_(object ? object->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.Raw()), id_(other.Id()) {}

    bool IsSet() const { return object_ != nullptr; }
    bool IsAlive() const { return object_ != nullptr && Object::IsAlive(id_); }
    explicit operator bool() const { return IsAlive(); }

    T* Get() const { return IsAlive() ? object_ : nullptr; }
    T* operator->() const {
        assert(IsAlive() && "use of a destroyed object");
        return object_;
    }
    T& operator*() const { return *operator->(); }

    // The pointer as it was assigned, alive or not; for identity comparisons only.
    T* Raw() const { return object_; }
    ObjectId Id() const { return id_; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.object_ == b.object_ && a.id_ == b.id_;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

// A handle of a derived type, or an unset handle when the object is of another type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine
