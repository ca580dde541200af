/*
 * Destroys scene objects and components, either at once or through a queue that RunRequests
 * empties. Both ways end in Destruction::Now, which marks the target, runs its lifecycle teardown
 * and then frees it by taking it from its owner. The queue belongs to the running engine, so
 * queuing with no engine running aborts.
 */
#include "engine/core/Destroy.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/shared/Destruction.h"
#include "engine/core/shared/Lifecycle.h"
#include "engine/core/shared/SceneVersion.h"

namespace engine {
namespace {

// The id is checked before the pointer is followed, as the object may be gone by then; the flag
// picks the cast back.
struct Request {
    ObjectId id;
    Object* object;
    bool isSceneObject;
};

struct Requests final : RunningPart<Requests> {
    static constexpr const char* PartName = "the destruction requests";
    std::vector<Request> list;
};

std::vector<Request>& TheRequests() {
    return Requests::Current().list;
}

}  // namespace

void Destruction::Request(SceneObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    // Freed takes this back, going by the same flag, so each object counts once.
    ++objectsAskedToGo_;
    SceneVersion::Advance();
    TheRequests().push_back({object.Id(), &object, true});
}

void Destruction::Request(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    SceneVersion::Advance();
    TheRequests().push_back({component.Id(), &component, false});
}

void Destruction::Now(SceneObject& object) {
    // A lifecycle call may destroy the same object again; the flag turns that into a no-op.
    if (object.tearingDown_ || (object.IsDetached() && !object.Parent())) return;
    object.tearingDown_ = true;
    Lifecycle::TearDown(object);
    // Lifecycle calls may have moved the object; it is freed from wherever it is now.
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
}

void Destruction::Now(Component& component) {
    if (component.tearingDown_) return;
    component.tearingDown_ = true;
    Lifecycle::TearDown(component);
    std::unique_ptr<Component> owned = component.Owner().DetachComponent(component);
}

void Destruction::RunRequests() {
    auto& requests = TheRequests();
    // Lifecycle calls may ask for more; those are taken in the same pass.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // A copy, with an index instead of an iterator, because a new request may reallocate the
        // list.
        const auto request = requests[i];
        // If a parent and then its child were asked for, the child is freed with the parent and
        // its entry is skipped here.
        if (!Object::IsAlive(request.id)) continue;
        if (request.isSceneObject)
            Now(*static_cast<SceneObject*>(request.object));
        else
            Now(*static_cast<Component*>(request.object));
    }
    requests.clear();
}

std::unique_ptr<EnginePart> Destruction::MakeState() {
    return std::make_unique<Requests>();
}

void Destruction::Freed(const SceneObject& object) {
    if (object.destroyRequested_) --objectsAskedToGo_;
}

void Destroy(SceneObject* object) {
    if (object) Destruction::Request(*object);
}

void Destroy(Component* component) {
    if (component) Destruction::Request(*component);
}

void DestroyImmediate(SceneObject* object) {
    if (object) Destruction::Now(*object);
}

void DestroyImmediate(Component* component) {
    if (component) Destruction::Now(*component);
}

}  // namespace engine
