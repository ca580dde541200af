/*
 * Covers the scene tree as a whole: object lifetime, component lifecycle order, lookup by path,
 * instantiation, scene loading, layout and reparenting. Recorder components append their calls to
 * one shared list, which the tests compare in full, so an extra or misplaced call fails as surely
 * as a missing one. Frames advance only through RunFrames, which lets a test look at the state
 * between an action and its deferred effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/CoreComponents.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::RunFrames;

namespace {

// Lifecycle calls in the order they happened, as "object:call". SetUp empties it because the tests
// share it.
std::vector<std::string> calls;

// Records its lifecycle calls under its object's name.
class Recorder : public Component {
public:
    // Registered as a field in SetUp, so Instantiate can copy it and repoint it within the copied
    // tree.
    Ref<SceneObject> target;
    void OnCreated() override { Note("created"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }

private:
    void Note(const char* what) { calls.push_back(Owner().Name() + ":" + what); }
};

class SceneTreeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        calls.clear();
        ComponentRegistry::Register<Recorder>("Recorder").Field("target", &Recorder::target);
        engine::RegisterCoreComponents();
    }
};

TEST_F(SceneTreeTest, RefTellsSetFromAliveAfterDestruction) {
    SceneObject* object = SceneObject::Create("a");
    Ref<SceneObject> ref(object);
    Ref<SceneObject> never;
    EXPECT_TRUE(ref.IsSet());
    EXPECT_TRUE(ref.IsAlive());
    EXPECT_FALSE(never.IsSet());

    Destroy(object);
    EXPECT_TRUE(ref.IsAlive()) << "deferred destruction waits for the end of the frame";
    RunFrames(1);
    // A destroyed target leaves the reference set but not alive, which separates it from one that
    // never pointed anywhere.
    EXPECT_TRUE(ref.IsSet());
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(ref.Get(), nullptr);

    // A new object in the freed slot is not mistaken for the old one.
    SceneObject* next = SceneObject::Create("b");
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_TRUE(Ref<SceneObject>(next).IsAlive());
}

TEST_F(SceneTreeTest, LifecycleCallsComeInTreeOrder) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    // Two frames show that the start call comes once, before the first frame call, while frame
    // calls repeat.
    RunFrames(2);
    DestroyImmediate(parent);
    // Creation and enabling happen as each component is added. In a frame the parent comes before
    // the child, but destruction runs the other way: the child is disabled and destroyed before
    // its parent.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent:created", "parent:enable", "child:created",
                                               "child:enable", "parent:start", "child:start",
                                               "parent:frame", "child:frame", "parent:frame",
                                               "child:frame", "child:disable", "child:destroyed",
                                               "parent:disable", "parent:destroyed"}));
}

TEST_F(SceneTreeTest, InactiveObjectsAreCreatedWhenFirstActivated) {
    SceneObject* object = SceneObject::Create("late");
    object->SetActive(false);
    // Adding a component to an inactive object calls nothing yet; creation waits for the first
    // activation.
    object->AddComponent<Recorder>();
    RunFrames(1);
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    RunFrames(1);
    object->SetActive(false);
    RunFrames(1);
    // The last frame adds nothing, since the object is inactive, and there is no destroyed call
    // because the object still exists.
    EXPECT_EQ(calls, (std::vector<std::string>{"late:created", "late:enable", "late:start",
                                               "late:frame", "late:disable"}));
}

TEST_F(SceneTreeTest, FindsChildrenByNameAndPath) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* panel = SceneObject::Create("Panel", canvas);
    SceneObject* deep = SceneObject::Create("Deep", panel);
    EXPECT_EQ(canvas->FindChild("Panel"), panel);
    EXPECT_EQ(canvas->FindChild("Panel/Deep"), deep);
    EXPECT_EQ(canvas->FindChild("Deep"), nullptr) << "a name looks at direct children only";
    EXPECT_EQ(canvas->FindChild("Panel/Nope"), nullptr);
    EXPECT_EQ(SceneManager::Find("Canvas/Panel"), panel);
    // Scene lookup starts at the root objects, so a nested object needs its full path.
    EXPECT_EQ(SceneManager::Find("Panel"), nullptr);
}

TEST_F(SceneTreeTest, InstantiateCopiesTreeAndRepointsInnerReferences) {
    SceneObject* outside = SceneObject::Create("outside");
    // A detached object is outside the live scene and serves as a template. Its child joins the
    // same tree, so the child's components stay uncreated too.
    auto templ = SceneObject::CreateDetached("chip");
    templ->SetTag("GameObjectItem");
    SceneObject* icon = SceneObject::Create("icon", templ.get());
    auto* inner = templ->AddComponent<Recorder>();
    // Points inside the template, so the copy must point to its own icon instead.
    inner->target = icon;
    auto* outer = icon->AddComponent<Recorder>();
    // Points outside the template, so the copy must keep the very same target.
    outer->target = outside;
    EXPECT_TRUE(calls.empty()) << "template components are never created";

    SceneObject* copy = Instantiate(*templ, nullptr);
    SceneObject* copiedIcon = copy->FindChild("icon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_EQ(copy->Tag(), "GameObjectItem");
    EXPECT_EQ(copy->GetComponent<Recorder>()->target.Get(), copiedIcon);
    EXPECT_EQ(copiedIcon->GetComponent<Recorder>()->target.Get(), outside);
    // The copy is live at once, parent before child, but no frame has run and so nothing has
    // started.
    EXPECT_EQ(calls, (std::vector<std::string>{"chip:created", "chip:enable", "icon:created",
                                               "icon:enable"}));
}

TEST_F(SceneTreeTest, KeptObjectsSurviveSceneLoads) {
    // Defining a scene only stores its builder; the fresh object appears when the scene is loaded.
    SceneManager::Define("Next", [](Scene&) { SceneObject::Create("fresh"); });
    SceneObject* kept = SceneObject::Create("MonoSingleton");
    SceneManager::KeepAcrossLoads(*kept);
    // References are used rather than plain pointers because the load destroys one of these
    // objects.
    Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> lost(SceneObject::Create("lost"));

    ASSERT_TRUE(SceneManager::Load("Next"));
    EXPECT_TRUE(keptRef.IsAlive());
    EXPECT_FALSE(lost.IsAlive());
    EXPECT_NE(SceneManager::Find("fresh"), nullptr);
    EXPECT_EQ(SceneManager::Find("MonoSingleton"), kept);
    // Loading a name that was not defined reports failure instead of throwing.
    EXPECT_FALSE(SceneManager::Load("Unknown"));
}

TEST_F(SceneTreeTest, AsyncLoadWaitsAtNinetyPercentUntilAllowed) {
    SceneManager::Define("Main",
                         [](Scene&) { SceneObject::Create("entry")->AddComponent<Recorder>(); });
    auto load = SceneManager::LoadAsync("Main");
    load->SetAllowActivation(false);
    // However many frames pass, the load stops short of completion while activation is held back.
    RunFrames(3);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(calls.empty()) << "a scene being loaded is not live";
    load->SetAllowActivation(true);
    // One frame is enough to finish the load and give the new scene's component its start and
    // first frame.
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"entry:created", "entry:enable", "entry:start",
                                               "entry:frame"}));
}

TEST_F(SceneTreeTest, LayoutRectPlacesByAnchorsAndPivot) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    auto* canvasRect = canvas->AddComponent<LayoutRect>();
    // The canvas is centred on the origin, so a size of 720 by 1280 puts its lower right corner at
    // (360, -640).
    canvasRect->SetSizeDelta({720, 1280});
    SceneObject* child = SceneObject::Create("corner", canvas);
    auto* rect = child->AddComponent<LayoutRect>();
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetSizeDelta({100, 50});
    // The pivot is the same corner as the anchors, so the position is that corner itself and the
    // child's own size does not shift it.
    rect->SetPivot({1, 0});
    EXPECT_EQ(child->GetTransform().Position(), Vec3(360, -640, 0));

    // Stretching anchors follow the parent's size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors apart, the size delta is added to the parent's span: 720 - 20 = 700 and
    // 1280 - 20 = 1260.
    rect->SetSizeDelta({-20, -20});
    EXPECT_EQ(rect->Size(), Vec2(700, 1260));
    // The child's size follows without being set again: 1000 - 20 = 980 both ways.
    canvasRect->SetSizeDelta({1000, 1000});
    EXPECT_EQ(rect->Size(), Vec2(980, 980));

    // Setting a world position must read back unchanged even though anchors take part in the
    // placement.
    child->GetTransform().SetPosition({10, 20, 0});
    EXPECT_EQ(child->GetTransform().Position(), Vec3(10, 20, 0));
}

TEST_F(SceneTreeTest, ReparentingKeepsWorldPlacementUnlessAsked) {
    SceneObject* a = SceneObject::Create("a");
    a->GetTransform().SetLocalPosition({100, 0, 0});
    SceneObject* b = SceneObject::Create("b");
    b->GetTransform().SetLocalPosition({10, 10, 0});
    // Keeping the world position means recomputing the local one: 10 - 100 = -90 along x.
    b->SetParent(a, true);
    EXPECT_EQ(b->GetTransform().Position(), Vec3(10, 10, 0));
    EXPECT_EQ(b->GetTransform().LocalPosition(), Vec3(-90, 10, 0));
    SceneObject* c = SceneObject::Create("c");
    c->GetTransform().SetLocalPosition({10, 10, 0});
    // Here the local position is kept, so the parent's offset moves the object in the world to 100
    // + 10 = 110.
    c->SetParent(a, false);
    EXPECT_EQ(c->GetTransform().Position(), Vec3(110, 10, 0));
    EXPECT_EQ(a->ChildCount(), 2u);
}

TEST_F(SceneTreeTest, ReparentingIntoItsOwnSubtreeIsRefusedWithOneLine) {
    SceneObject* top = SceneObject::Create("top");
    SceneObject* middle = SceneObject::Create("middle", top);
    SceneObject* leaf = SceneObject::Create("leaf", middle);
    // Tries the object itself, its child and its grandchild, so the check has to look at the whole
    // chain of parents.
    for (SceneObject* below : {top, middle, leaf}) {
        // A new capture for each attempt makes the count of one apply to that attempt alone.
        LogCapture capture;
        top->SetParent(below);
        EXPECT_EQ(
            capture.CountStartingWith(LogLevel::Warning, "SetParent: \"top\" cannot go under"), 1u)
            << below->Name();
        EXPECT_EQ(top->Parent(), nullptr);
    }
    // The refused calls must leave the rest of the tree as it was.
    EXPECT_EQ(leaf->Parent(), middle);
    EXPECT_EQ(middle->Parent(), top);
}

}  // namespace
