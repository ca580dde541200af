/*
 * Checks which engine calls a component takes, and when it gets them. A type takes the calls it
 * defines or inherits, SetTakes can switch those off and on again, and the owning object answers
 * for its components together through AnyComponentTakes. Small component types with different
 * overrides feed a table that is run over both an original and its copy. Further tests cover frame
 * order, the single start call and GetComponent lookups after components come and go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::RunFrames;

namespace {

// Names of the objects whose Framed component got a frame call, in call order. The tests share it,
// so SetUp empties it.
std::vector<std::string> frames;

// Defines no calls, which makes it the case where nothing is taken.
class Plain : public Component {};

class Framed : public Component {
public:
    void OnFrame() override { frames.push_back(Owner().Name()); }
};

// The empty body is enough: taking a call depends on the type defining it, not on what the
// definition does.
class Touching : public Component {
public:
    void OnContactStay(const Contact&) override {}
};

// Takes what its base defines, without defining it again.
class Inheriting : public Touching {};

class Triggered : public Component {
public:
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerStay(Collider&) override {}
};

// Counts its starts so that a missing start and a repeated one can be told apart.
class Starter : public Component {
public:
    void OnStart() override { ++starts; }
    int starts = 0;
};

// The calls each type in the table is tested against, so calls it should not take are checked as
// well as those it should.
constexpr ComponentCall kCalls[] = {ComponentCall::Frame, ComponentCall::ContactStay,
                                    ComponentCall::TriggerEnter, ComponentCall::TriggerStay};

// One row of the table. The type is held as a function that adds it, because a template argument
// cannot be picked from a run-time value.
struct TypeCase {
    const char* type;
    Component* (*add)(SceneObject&);
    std::vector<ComponentCall> taken;
};

// Gives AddComponent one signature for all types, so its instances fit the function pointer in
// TypeCase.
template <class T>
Component* Add(SceneObject& object) {
    return object.AddComponent<T>();
}

const TypeCase kTypes[] = {
    {"Plain", Add<Plain>, {}},
    {"Framed", Add<Framed>, {ComponentCall::Frame}},
    {"Touching", Add<Touching>, {ComponentCall::ContactStay}},
    {"Inheriting", Add<Inheriting>, {ComponentCall::ContactStay}},
    {"Triggered", Add<Triggered>, {ComponentCall::TriggerEnter, ComponentCall::TriggerStay}},
};

bool Listed(const std::vector<ComponentCall>& calls, ComponentCall call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class ComponentCallsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        frames.clear();
        ComponentRegistry::Register<Plain>("Plain");
        ComponentRegistry::Register<Framed>("Framed");
        ComponentRegistry::Register<Touching>("Touching");
        ComponentRegistry::Register<Inheriting>("Inheriting");
        ComponentRegistry::Register<Triggered>("Triggered");
    }
};

TEST_F(ComponentCallsTest, AComponentTakesTheCallsItsTypeDefinesAddedOrCopied) {
    for (const TypeCase& each : kTypes) {
        // The original is detached, like a template, while Instantiate makes the copy; the calls
        // taken must be the same for both.
        auto original = SceneObject::CreateDetached("original");
        each.add(*original);
        const SceneObject* copy = Instantiate(*original);
        // The cast gives both list elements one type, without which the braced list could not be
        // deduced.
        for (const SceneObject* object : {static_cast<const SceneObject*>(original.get()), copy})
            for (ComponentCall call : kCalls) {
                const bool expected = Listed(each.taken, call);
                // The object has one component, so its own answer and the object's combined answer
                // must agree.
                EXPECT_EQ(object->Components()[0]->Takes(call), expected)
                    << each.type << " call " << static_cast<int>(call);
                EXPECT_EQ(object->AnyComponentTakes(call), expected) << each.type;
            }
    }
}

TEST_F(ComponentCallsTest, AComponentAttachedAsMadeElsewhereTakesEveryCall) {
    SceneObject* object = SceneObject::Create("object");
    // Attach receives a finished component through its base type, unlike AddComponent, which is
    // told the concrete type. Here even Plain, which defines none of these calls, takes them all.
    Component* plain = object->Attach(std::make_unique<Plain>());
    for (ComponentCall call : kCalls) EXPECT_TRUE(plain->Takes(call));
}

TEST_F(ComponentCallsTest, FrameCallsStopWhileTurnedOffAndComeInOrderOfCreation) {
    SceneObject* first = SceneObject::Create("first");
    Framed* firstFramed = first->AddComponent<Framed>();
    // An object that takes no frame calls sits between the two that do, and must leave no trace in
    // the recorded order.
    SceneObject::Create("plain")->AddComponent<Plain>();
    SceneObject::Create("second")->AddComponent<Framed>();
    RunFrames(1);
    EXPECT_EQ(frames, (std::vector<std::string>{"first", "second"}));

    firstFramed->SetTakes(ComponentCall::Frame, false);
    frames.clear();
    RunFrames(2);
    // Two frames with the first one turned off give the second object's name twice.
    EXPECT_EQ(frames, (std::vector<std::string>{"second", "second"}));

    // Turning the call on again must restore the place given by creation order, not append the
    // component at the end.
    firstFramed->SetTakes(ComponentCall::Frame, true);
    frames.clear();
    RunFrames(1);
    EXPECT_EQ(frames, (std::vector<std::string>{"first", "second"})) << "back in its place";
}

TEST_F(ComponentCallsTest, ACallTheTypeDoesNotDefineCannotBeTurnedOn) {
    SceneObject* object = SceneObject::Create("object");
    Touching* touching = object->AddComponent<Touching>();
    // Touching has no frame method, so this request has no effect; SetTakes can only give back
    // what the type defines.
    touching->SetTakes(ComponentCall::Frame, true);
    EXPECT_FALSE(touching->Takes(ComponentCall::Frame));
    touching->SetTakes(ComponentCall::ContactStay, false);
    EXPECT_FALSE(touching->Takes(ComponentCall::ContactStay));
    // The object's combined answer follows each switch of its component, in both directions.
    EXPECT_FALSE(object->AnyComponentTakes(ComponentCall::ContactStay));
    touching->SetTakes(ComponentCall::ContactStay, true);
    EXPECT_TRUE(object->AnyComponentTakes(ComponentCall::ContactStay));
}

TEST_F(ComponentCallsTest, RemovingTheLastTakerClearsTheObjectsCalls) {
    SceneObject* object = SceneObject::Create("object");
    // Plain stays behind after the removal, so the object is not empty when its calls are worked
    // out again.
    object->AddComponent<Plain>();
    Touching* touching = object->AddComponent<Touching>();
    ASSERT_TRUE(object->AnyComponentTakes(ComponentCall::ContactStay));
    DestroyImmediate(touching);
    EXPECT_FALSE(object->AnyComponentTakes(ComponentCall::ContactStay));
}

TEST_F(ComponentCallsTest, AComponentStartsInTheFirstFrameItIsLiveHoweverLateThatIs) {
    SceneObject* later = SceneObject::Create("later");
    later->SetActive(false);
    Starter* waiting = later->AddComponent<Starter>();
    Starter* disabled = SceneObject::Create("disabled")->AddComponent<Starter>();
    // One component is held back by its inactive object, the other by its own enabled flag. Both
    // must delay the start in the same way.
    disabled->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(waiting->starts, 0);
    EXPECT_EQ(disabled->starts, 0);

    later->SetActive(true);
    disabled->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(waiting->starts, 1);
    EXPECT_EQ(disabled->starts, 1);
    // Going inactive and active again must not start the component a second time.
    later->SetActive(false);
    later->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(waiting->starts, 1) << "once only";
}

TEST_F(ComponentCallsTest, GetComponentAnswersForTheComponentsThereAreNow) {
    SceneObject* object = SceneObject::Create("object");
    // Asking before anything is added matters: a remembered miss must not hide the component that
    // comes next.
    EXPECT_EQ(object->GetComponent<Touching>(), nullptr);
    Touching* base = object->AddComponent<Touching>();
    EXPECT_EQ(object->GetComponent<Touching>(), base) << "asked again after a component came";
    Inheriting* derived = object->AddComponent<Inheriting>();
    // Both components match Touching now, since Inheriting derives from it, and the one added
    // first wins.
    EXPECT_EQ(object->GetComponent<Touching>(), base) << "the first of the type";
    EXPECT_EQ(object->GetComponent<Inheriting>(), derived);
    DestroyImmediate(base);
    // With the base gone, the lookup by base type falls through to the derived component.
    EXPECT_EQ(object->GetComponent<Touching>(), derived) << "asked again after one went";
    DestroyImmediate(derived);
    EXPECT_EQ(object->GetComponent<Touching>(), nullptr);
    EXPECT_EQ(object->GetComponent<Inheriting>(), nullptr);
}

}  // namespace
