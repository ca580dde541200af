/*
 * Drives the scene object helpers against a live scene: null tests, destruction, components,
 * copying and parenting, placement, template loading, lookup and timed moves. Objects are created
 * in the active scene, changed through a helper and read back through the engine's own accessors.
 * Anything that takes time advances through RunFrames in steps of 0.1 s, so expectations are
 * counted in frames. The log capture of the fixture is compared as an exact list in many tests,
 * which also catches extra lines. A derived fixture adds a temporary resource folder for the tests
 * that load templates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Valtrane/Framework/Extensions/ExtBehaviour.h"
#include "Valtrane/Framework/Extensions/ExtComponent.h"
#include "Valtrane/Framework/Extensions/ExtObject.h"
#include "Valtrane/Framework/Extensions/ExtSceneObject.h"
#include "Valtrane/Framework/Extensions/ExtTransform.h"
#include "Valtrane/Framework/Extensions/MissingTemplateError.h"
#include "engine/core/Destroy.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogLevel;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using testing_support::RunFrames;

// Two empty component kinds, so that a lookup by type can be seen to hit one and miss the other.
struct Marker : engine::Component {};
struct Other : engine::Component {};

// World and local positions are derived from each other through parent transforms, so they are
// compared with a tolerance instead of exactly.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ExtSceneObjectTest : public testing_support::EngineTest {
protected:
    static SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent);
    }
    // The framework builds a new fixture for each test, so a test sees no messages from the one
    // before it.
    engine::LogCapture log;
};

TEST_F(ExtSceneObjectTest, EnginePresenceAndReferenceTestsDisagreeOnDestroyedObjects) {
    SceneObject* go = Make("chip");
    // Both references are taken while the object lives; after the destruction they still refer to
    // it, and that is where the two null tests part.
    const Ref<SceneObject> object = go;
    const Ref<Marker> component = go->AddComponent<Marker>();
    EXPECT_FALSE(ExtObject::IsNull(object));
    EXPECT_FALSE(ExtBehaviour::IsNull(component));
    engine::DestroyImmediate(go);
    EXPECT_TRUE(ExtObject::IsNull(object));
    EXPECT_FALSE(ExtObject::IsNotNull(object));
    EXPECT_FALSE(ExtBehaviour::IsNull(object)) << "the reference is still there";
    EXPECT_TRUE(ExtBehaviour::IsNull(component)) << "components take the engine test";
    // A reference that was never set is null for ExtBehaviour too, in contrast to the one whose
    // object was destroyed.
    EXPECT_TRUE(ExtBehaviour::IsNull(Ref<SceneObject>()));
    EXPECT_TRUE(ExtBehaviour::IsNull(std::shared_ptr<int>()));
    EXPECT_TRUE(ExtBehaviour::IsNull(std::function<void()>()));
    EXPECT_TRUE(ExtBehaviour::IsNotNull(std::make_shared<int>(1)));
    EXPECT_TRUE(ExtObject::IsNull(std::shared_ptr<const engine::Template>()));
}

TEST_F(ExtSceneObjectTest, DestroySelfWaitsForItsDelayOnGameTime) {
    struct Case {
        float delay;
        int framesAlive;  // frames of 0.1 s after which the object is still there
    };
    // A negative delay counts as none. With 0.5 s the object outlives four frames, since 4 * 0.1 =
    // 0.4, and the two further frames below take the time to 0.6.
    for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{0.5f, 4}}) {
        const Ref<SceneObject> go = Make("fx");
        // The component sits on an object of its own, so its end comes from its own DestroySelf
        // call and not from the destruction of go.
        const Ref<Marker> component = Make("holder")->AddComponent<Marker>();
        ExtObject::DestroySelf(go, c.delay);
        ExtObject::DestroySelf(component, c.delay);
        EXPECT_TRUE(go.IsAlive()) << "at the earliest at the end of the frame";
        RunFrames(c.framesAlive, 0.1f);
        EXPECT_TRUE(go.IsAlive()) << c.delay;
        EXPECT_TRUE(component.IsAlive()) << c.delay;
        RunFrames(2, 0.1f);
        EXPECT_FALSE(go.IsAlive()) << c.delay;
        EXPECT_FALSE(component.IsAlive()) << c.delay;
    }
    const Ref<SceneObject> paused = Make("paused");
    engine::Time::SetTimeScale(0);
    ExtObject::DestroySelf(paused, 0.5f);
    // Twenty frames make 2 s, four times the delay, but a time scale of 0 adds nothing to game
    // time.
    RunFrames(20, 0.1f);
    EXPECT_TRUE(paused.IsAlive());
}

TEST_F(ExtSceneObjectTest, DestroyImmediateAndKeepingAcrossLoads) {
    engine::SceneManager::Define("Next", [](engine::Scene&) {});
    SceneObject* kept = Make("kept");
    SceneObject* child = Make("child", Make("root"));
    const Ref<SceneObject> keptRef = kept, childRef = child;
    ExtObject::DontDestroyOnLoad(kept);
    // The child sits below a root, so the request brings a warning and the child goes away with
    // its scene.
    ExtObject::DontDestroyOnLoad(child);
    EXPECT_EQ(log.CountStartingWith(LogLevel::Warning, "only a root object"), 1u);
    ASSERT_TRUE(engine::SceneManager::Load("Next"));
    EXPECT_TRUE(keptRef.IsAlive());
    EXPECT_FALSE(childRef.IsAlive());
    ExtObject::ExtDestroyImmediate(kept);
    EXPECT_FALSE(keptRef.IsAlive());
    ExtObject::ExtDestroyImmediate(keptRef);  // absent: nothing
}

TEST_F(ExtSceneObjectTest, ComponentsAreGotAndAddedByKind) {
    SceneObject* go = Make("go");
    EXPECT_EQ(ExtComponent::ExtGetComponent<Marker>(go), nullptr);
    // A null object gives a null component for both getting and adding, so callers can pass on a
    // failed lookup.
    EXPECT_EQ(ExtComponent::ExtGetComponent<Marker>(nullptr), nullptr);
    EXPECT_EQ(ExtComponent::ExtAddComponent<Marker>(nullptr), nullptr);
    Marker* first = ExtComponent::ExtAddComponent<Marker>(go);
    // With true as the second argument a component of that kind already present is returned
    // instead of a new one; the count of 1 below confirms that none was added.
    EXPECT_EQ(ExtComponent::ExtAddComponent<Marker>(go, true), first);
    std::vector<Marker*> markers;
    go->GetComponents(markers);
    EXPECT_EQ(markers.size(), 1u);
    // With false a second component of the same kind is added, and the getter keeps returning the
    // first.
    Marker* second = ExtComponent::ExtAddComponent<Marker>(go, false);
    EXPECT_NE(second, first);
    EXPECT_EQ(ExtComponent::ExtGetComponent<Marker>(go), first);

    ExtBehaviour::Disable(*second);
    EXPECT_FALSE(first->Enabled()) << "the first of the kind is switched";
    EXPECT_TRUE(second->Enabled());
    // The call returns the component it was given, although the one it switches is the first of
    // that kind on the object.
    EXPECT_EQ(&ExtBehaviour::Enable(*second), second);
    EXPECT_TRUE(first->Enabled());
}

TEST_F(ExtSceneObjectTest, InstantiateAndParenting) {
    SceneObject* go = Make("chip");
    // This form returns the original for chaining. The copy shows up only as a second root in the
    // scene.
    EXPECT_EQ(&ExtSceneObject::Instantiate(*go), go);
    EXPECT_EQ(engine::SceneManager::Active().RootCount(), 2u);

    SceneObject* parent = Make("parent");
    parent->GetTransform().SetPosition({100, 0, 0});
    go->GetTransform().SetLocalPosition({1, 2, 0});
    go->SetActive(false);
    auto& scene = engine::SceneManager::Active();
    // The copy becomes the last root, which is how it is found again here.
    ExtSceneObject::Instantiate(*go);
    EXPECT_FALSE(scene.Root(scene.RootCount() - 1)->ActiveSelf())
        << "the one-argument form copies and nothing more";
    // The form with a parent returns the copy, and it activates it even though the source is
    // inactive. The local position (1, 2, 0) is kept, so the copy stands at (101, 2, 0) in the
    // world.
    SceneObject* copy = ExtSceneObject::Instantiate(*go, &parent->GetTransform());
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vec3(1, 2, 0));

    SceneObject* moved = Make("moved");
    moved->GetTransform().SetPosition({5, 5, 0});
    // A null parent is reported and the object stays where it was, as a root.
    ExtSceneObject::SetParent(*moved, nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"parent is null"});
    EXPECT_EQ(moved->Parent(), nullptr);
    // The third argument keeps the world position: below a parent at x = 100 the local position
    // becomes (5 - 100, 5, 0) = (-95, 5, 0).
    ExtSceneObject::SetParent(*moved, parent, true);
    ExpectNear(moved->GetTransform().Position(), {5, 5, 0});
    // Without the third argument the local values are kept instead. Keeping the world position
    // would have given (-96, 3, 0) below the copy at (101, 2, 0).
    ExtSceneObject::SetParent(*moved, copy);
    ExpectNear(moved->GetTransform().LocalPosition(), {-95, 5, 0});
    // The parent is returned, not the child, so several children can be added in a chain.
    EXPECT_EQ(&ExtSceneObject::AddChildren(*parent, *moved), parent);
    EXPECT_EQ(moved->Parent(), parent);
}

TEST_F(ExtSceneObjectTest, StateNamesAndPlacement) {
    EXPECT_FALSE(ExtSceneObject::IsActive(nullptr));
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"go is null"});
    SceneObject* parent = Make("parent");
    SceneObject* go = Make("go", parent);
    EXPECT_TRUE(ExtSceneObject::IsActive(go));
    // Hiding the parent is enough to make the child report inactive, though nothing was changed on
    // the child itself.
    ExtSceneObject::Hide(*parent);
    EXPECT_FALSE(ExtSceneObject::IsActive(go)) << "active in the hierarchy";
    ExtSceneObject::Show(*parent);

    EXPECT_EQ(ExtSceneObject::Name(*go, "renamed").Name(), "renamed");
    // The pointer form takes a component, renames the object that owns it and hands the same
    // pointer back; a null pointer is passed through.
    EXPECT_EQ(ExtSceneObject::Name(&go->GetTransform(), "again"), &go->GetTransform());
    EXPECT_EQ(go->Name(), "again");
    EXPECT_EQ(ExtSceneObject::Name(nullptr, "x"), nullptr);

    parent->GetTransform().SetPosition({10, 0, 0});
    // Position0 means the world origin. With the parent at x = 10 the local position therefore
    // becomes -10.
    ExtSceneObject::LocalScale(ExtSceneObject::Position0(*go), 3);
    ExpectNear(go->GetTransform().LocalPosition(), {-10, 0, 0});
    EXPECT_EQ(go->GetTransform().LocalScale(), Vec3(3));
    // LocalPosition0 puts the object on its parent, which is x = 10 in the world.
    ExtSceneObject::LocalScale1(ExtSceneObject::LocalPosition0(*go));
    ExpectNear(go->GetTransform().Position(), {10, 0, 0});
    EXPECT_EQ(go->GetTransform().LocalScale(), Vec3(1));
    ExtSceneObject::LocalScale0(ExtSceneObject::Position(*go, {1, -2.5f, 3}));
    EXPECT_EQ(go->GetTransform().LocalScale(), Vec3(0));
    // The logged position is the one in the world, written with two decimals.
    ExtSceneObject::ToLogSelfPosition(*go);
    EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"(1.00, -2.50, 3.00)"});
}

// Adds a template on disk to the base fixture. The resource root is the temporary folder, so a
// load finds just what a test has written there.
class ExtSceneObjectLoadTest : public ExtSceneObjectTest {
protected:
    void SetUp() override {
        engine::ResourceStore::Shared().SetRoots({resources.Path().string()});
        // Loads name this file without its extension, as Prefabs/Prefab/Chip. The child in the
        // template shows whether whole trees are copied.
        resources.Write("Prefabs/Prefab/Chip.json",
                        R"({"template": {"name": "Chip", "position": [1, 2, 0],
                            "children": [{"name": "Icon"}]}})");
    }
    testing_support::TempFolder resources;
};

TEST_F(ExtSceneObjectLoadTest, CopiesOfTemplatesGoUnderTheParentKeepingTheirLocalValues) {
    SceneObject* parent = Make("parent");
    parent->GetTransform().SetPosition({100, 0, 0});
    SceneObject* self = nullptr;
    // The first argument is an output: it receives the same copy that the call returns.
    SceneObject* copy = ExtSceneObject::LoadResAndInstantiate(self, "Prefabs/Prefab/Chip", parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(self, copy);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_NE(copy->FindChild("Icon"), nullptr);

    // Without a parent the copy becomes a root, and self is overwritten with it.
    SceneObject* top = ExtSceneObject::LoadResAndInstantiate(self, "Prefabs/Prefab/Chip");
    EXPECT_EQ(top->Parent(), nullptr);
    // Here the name comes first and the folder third. They are joined as they stand, so the folder
    // needs its closing slash.
    SceneObject* named =
        ExtSceneObject::LoadRes("Chip", self, "Prefabs/Prefab/", &parent->GetTransform());
    EXPECT_EQ(named->Parent(), parent);

    std::shared_ptr<const engine::Template> tmpl;
    EXPECT_EQ(ExtSceneObject::LoadRes(tmpl, "Prefabs/Prefab/Chip"), tmpl);
    EXPECT_EQ(tmpl->Name(), "Chip");
    // A miss in the form that fetches just the template clears the output and returns null. It
    // neither throws nor logs, which the empty log at the end confirms.
    EXPECT_EQ(ExtSceneObject::LoadRes(tmpl, "Prefabs/Prefab/None"), nullptr);
    EXPECT_EQ(tmpl, nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ExtSceneObjectLoadTest, MissingTemplateIsOneLineAndAnErrorAndLeavesSelf) {
    struct Case {
        std::function<void(SceneObject*&)> load;
        const char* line;
    };
    // Each entry takes a different overload to a missing template. The cast selects the one with a
    // transform as parent. In the last entry the folder lacks its closing slash, so an existing
    // template is missed, and the message names the folder alone.
    const Case cases[] = {
        {[](SceneObject*& self) { ExtSceneObject::LoadResAndInstantiate(self, "Prefabs/None"); },
         "资源路径不存在：Prefabs/None"},
        {[](SceneObject*& self) {
             ExtSceneObject::LoadResAndInstantiate(self, "Prefabs/None",
                                                   static_cast<engine::Transform*>(nullptr));
         },
         "资源路径不存在：Prefabs/None"},
        {[](SceneObject*& self) { ExtSceneObject::LoadRes("Chip", self, "Prefabs/Prefab"); },
         "资源路径不存在：Prefabs/Prefab"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison below proves exactly one line per failed load.
        log.Clear();
        SceneObject* before = Make("before");
        // A real object instead of null, so that an output cleared before the throw would be
        // noticed.
        SceneObject* self = before;
        EXPECT_THROW(c.load(self), MissingTemplateError) << c.line;
        EXPECT_EQ(self, before);
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{c.line});
    }
}

// Without a parent the search covers active objects, by bare name or by path from the root. With a
// parent the path is relative to it and inactive objects are found as well.
TEST_F(ExtSceneObjectTest, FindSelfSeesInactiveObjectsOnlyBelowAParent) {
    SceneObject* root = Make("Canvas");
    SceneObject* panel = Make("Panel", root);
    SceneObject* hidden = Make("Hidden", panel);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    SceneObject* self = root;
    // The output is overwritten on a miss too: self held the root before this call.
    EXPECT_EQ(ExtSceneObject::FindSelf(self, "Hidden"), nullptr);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(ExtSceneObject::FindSelf(self, "Canvas/Panel/Hidden"), nullptr);
    EXPECT_EQ(ExtSceneObject::FindSelf(self, "Canvas/Panel"), panel);
    EXPECT_EQ(ExtSceneObject::FindSelf(self, "Panel"), panel);
    EXPECT_EQ(ExtSceneObject::FindSelf(self, "Panel/Hidden", &root->GetTransform()), hidden);

    engine::Transform* transform = nullptr;
    // The parent may be given as an object, as here, or as a transform, as in the component lookup
    // below.
    EXPECT_EQ(ExtTransform::FindSelf(transform, "Hidden", panel), &hidden->GetTransform());
    EXPECT_EQ(ExtTransform::FindSelf(transform, "Hidden"), nullptr);
    EXPECT_EQ(transform, nullptr);
    Marker* marker = nullptr;
    EXPECT_EQ(ExtTransform::FindSelf(marker, "Panel/Hidden", &root->GetTransform()),
              hidden->GetComponent<Marker>());
    // The output starts with a component that sits on the panel. The object named Hidden is found
    // but carries no Other, so the result is null and the old pointer is gone.
    Other* other = panel->AddComponent<Other>();
    EXPECT_EQ(ExtTransform::FindSelf(other, "Hidden", panel), nullptr);
    EXPECT_EQ(other, nullptr);
}

TEST_F(ExtSceneObjectTest, MovesReachTheirEndOnScaledTimeAndCallBackOnce) {
    using Move = std::function<void(SceneObject&, ExtSceneObject::Callback)>;
    // One row per move: how to start it with a callback, where to read the result and what must
    // stand there. The untouched axes are part of the expected vector.
    struct Case {
        const char* name;
        Move start;
        std::function<Vec3(const SceneObject&)> read;
        Vec3 expected;
    };
    // The object stands at (1, 2, 3) below a parent at x = 10, which is (11, 2, 3) in the world.
    // The two readers thus tell a world move from a local one: y to 7 ends at (11, 7, 3) in one
    // and at (1, 7, 3) in the other.
    auto world = [](const SceneObject& go) { return go.GetTransform().Position(); };
    auto local = [](const SceneObject& go) { return go.GetTransform().LocalPosition(); };
    const Case cases[] = {
        {"DoMoveX",
         [](SceneObject& go, auto cb) { ExtSceneObject::DoMoveX(go, 7, 0.5f, cb); },
         world,
         {7, 2, 3}},
        {"DoMoveY",
         [](SceneObject& go, auto cb) { ExtSceneObject::DoMoveY(go, 7, 0.5f, cb); },
         world,
         {11, 7, 3}},
        {"DoMoveZ",
         [](SceneObject& go, auto cb) { ExtSceneObject::DoMoveZ(go, 7, 0.5f, cb); },
         world,
         {11, 2, 7}},
        {"DoLocalMoveX",
         [](SceneObject& go, auto cb) { ExtSceneObject::DoLocalMoveX(go, 7, 0.5f, cb); },
         local,
         {7, 2, 3}},
        {"DoLocalMoveY",
         [](SceneObject& go, auto cb) { ExtSceneObject::DoLocalMoveY(go, 7, 0.5f, cb); },
         local,
         {1, 7, 3}},
        {"DoLocalMoveZ",
         [](SceneObject& go, auto cb) { ExtSceneObject::DoLocalMoveZ(go, 7, 0.5f, cb); },
         local,
         {1, 2, 7}},
        {"DoMove",
         [](SceneObject& go, auto cb) {
             ExtSceneObject::DoMove(go, {4, 5, 6}, 0.5f, cb);
         },
         world,
         {4, 5, 6}},
        {"DoLocalMove",
         [](SceneObject& go, auto cb) {
             ExtSceneObject::DoLocalMove(go, {4, 5, 6}, 0.5f, cb);
         },
         local,
         {4, 5, 6}},
        {"DoScale",
         [](SceneObject& go, auto cb) { ExtSceneObject::DoScale(go, 2, 0.5f, cb); },
         [](const SceneObject& go) { return go.GetTransform().LocalScale(); },
         {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SceneObject* parent = Make("parent");
        parent->GetTransform().SetPosition({10, 0, 0});
        SceneObject* go = Make("go", parent);
        go->GetTransform().SetLocalPosition({1, 2, 3});
        int calls = 0;
        c.start(*go, [&] { ++calls; });
        // Frozen right after the start. Ten frames are 1 s, twice the length of the move, and must
        // not bring it any further.
        engine::Time::SetTimeScale(0);
        RunFrames(10, 0.1f);
        EXPECT_EQ(calls, 0) << c.name << ": a time scale of 0 freezes it";
        engine::Time::SetTimeScale(1);
        // Four frames make 0.4 s of the 0.5 s, so the callback is still due; the fifth frame
        // completes the move.
        RunFrames(4, 0.1f);
        EXPECT_EQ(calls, 0) << c.name;
        RunFrames(1, 0.1f);
        EXPECT_EQ(calls, 1) << c.name;
        ExpectNear(c.read(*go), c.expected);
        // Frames after the end show that the callback is not repeated.
        RunFrames(5, 0.1f);
        EXPECT_EQ(calls, 1) << c.name;
        // An empty callback must be accepted. Six frames take this move past its end, where the
        // callback would be called.
        c.start(*go, {});
        RunFrames(6, 0.1f);  // without a callback nothing is called
    }
}

}  // namespace
