#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

// Small scenes for the physics cases: frames of exactly one fixed step, shapes in layout units,
// and a log of every report the components of an object receive.
namespace physics_scene {

using namespace engine;

// Frames as long as one step, so that frame counts are step counts.
inline void RunSteps(int steps) {
    testing_support::RunFrames(steps, Time::FixedDeltaTime);
}

inline SceneObject* Place(SceneObject* object, Vec3 position) {
    object->GetTransform().SetPosition(position);
    return object;
}

// A body without gravity unless asked, so that only what the case does moves it.
inline SceneObject* Circle(const std::string& name, Vec3 position, float radius,
                           bool gravity = false) {
    SceneObject* object = Place(SceneObject::Create(name), position);
    object->AddComponent<PhysicsBody>()->SetUseGravity(gravity);
    object->AddComponent<SphereCollider>()->SetRadius(radius);
    return object;
}

inline SceneObject* StaticBox(const std::string& name, Vec3 position, Vec3 size) {
    SceneObject* object = Place(SceneObject::Create(name), position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

// A floor whose top is at height top, wide enough for every case.
inline SceneObject* Floor(float top = 0) {
    return StaticBox("floor", {0, top - 10, 0}, {2000, 20, 20});
}

inline float Height(const SceneObject* object) {
    return object->GetTransform().Position().y;
}

struct Report {
    std::string kind;  // "contact", "enter" or "stay"
    std::string receiver;
    std::string other;
    std::uint64_t frame;
    friend bool operator==(const Report&, const Report&) = default;
};

inline std::vector<Report>& Reports() {
    static std::vector<Report> reports;
    return reports;
}

inline std::size_t Count(const std::string& kind, const std::string& receiver,
                         const std::string& other, std::uint64_t frame) {
    std::size_t count = 0;
    for (const Report& report : Reports()) count += report == Report{kind, receiver, other, frame};
    return count;
}

// Writes every report its object receives to Reports().
class ReportLog : public Component {
public:
    void OnContactStay(const Contact& contact) override {
        Note("contact", *contact.other);
        lastContact = contact;
    }
    void OnTriggerEnter(Collider& other) override { Note("enter", other.Owner()); }
    void OnTriggerStay(Collider& other) override { Note("stay", other.Owner()); }

    Contact lastContact;

private:
    void Note(const char* kind, const SceneObject& other) {
        Reports().push_back({kind, Owner().Name(), other.Name(), Time::FrameCount()});
    }
};

inline ReportLog* AddLog(SceneObject* object) {
    return object->AddComponent<ReportLog>();
}

class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override { Reports().clear(); }
};

}  // namespace physics_scene
