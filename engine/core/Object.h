#pragma once

#include <cstdint>

namespace engine {

// Identity of a live engine object: a slot and the generation it had when the object took it.
// A slot's generation moves on when its object goes, so a stale id is detected, not followed.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Base of everything that can be destroyed: scene objects and components.
// Not copyable; owned by the scene tree (or by a template), reached through Ref<T> elsewhere.
// Objects are made and destroyed on the main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // True once Destroy() was asked for; the object still exists until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Whether the object with this id still exists.
    static bool IsAlive(ObjectId id);

private:
    friend class Destruction;
    bool destroyRequested_ = false;
    bool tearingDown_ = false;
    ObjectId id_;
};

}  // namespace engine
