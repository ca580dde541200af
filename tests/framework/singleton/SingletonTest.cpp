/*
 * Checks how singletons are made, found again and torn down, for plain objects, for components on
 * a shared scene object and for a bare value made on first use. Small services append a line to
 * one global list when they start or stop, so a test can compare a whole sequence of calls, order
 * included. Other services ask for themselves, refuse to start or start another service, which
 * covers the awkward paths through GetInstance. The last tests cover SingleManager::Clear, which
 * tears down what is registered and also empties the event center.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/Singleton/MonoSingleton.h"
#include "Valtrane/Framework/Singleton/SimpleSingleton.h"
#include "Valtrane/Framework/Singleton/Singleton.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

// Global because the services outlive single statements and are made by GetInstance, which leaves
// no way to hand them a list. The fixture empties it before a test.
std::vector<std::string> events;

template <class Self>
class PlainService : public Singleton<Self> {
public:
    bool Initialize() override {
        events.push_back(Name() + ".Initialize");
        return true;
    }
    void UnInitialize() override { events.push_back(Name() + ".UnInitialize"); }
    void InternalUninitialize() override {
        events.push_back(Name() + ".InternalUninitialize");
        // The override hides the base version, so it has to be called by hand; without it only the
        // log line would remain of this step.
        Singleton<Self>::InternalUninitialize();
    }
    // Resolved in the derived class, so it works only once the object is fully constructed.
    // Initialize may use it because it runs after the constructor.
    virtual std::string Name() const = 0;
};

class ServiceA : public PlainService<ServiceA> {
    std::string Name() const override { return "A"; }
};
class ServiceB : public PlainService<ServiceB> {
    std::string Name() const override { return "B"; }
};

// Reads the name from a static member of Self, so a derived class must have a public kName. Only
// the stop is logged: the tests of these services compare teardown order, not starts.
template <class Self>
class ComponentService : public MonoSingleton<Self> {
public:
    bool Initialize() override { return true; }
    void UnInitialize() override { events.push_back(Self::kName + std::string(".UnInitialize")); }
};
class ServiceC : public ComponentService<ServiceC> {
public:
    static constexpr const char* kName = "C";
};
class ServiceD : public ComponentService<ServiceD> {
public:
    static constexpr const char* kName = "D";
};

// Asks for itself while it is being made.
class Reentrant : public Singleton<Reentrant> {
public:
    // Starts at -1 so that a state never recorded can't pass for the state seen during creation.
    int seenState = -1;
    Reentrant* seenInstance = nullptr;
    bool Initialize() override {
        seenInstance = GetInstance();
        seenState = seenInstance->SingletonState;
        return true;
    }
    void UnInitialize() override {}
};

// Refuses to start; counts its attempts.
class Refusing : public Singleton<Refusing> {
public:
    // Static, because a refused instance is not kept and a counter inside it would be lost between
    // two attempts.
    static inline int attempts = 0;
    bool Initialize() override {
        ++attempts;
        return false;
    }
    void UnInitialize() override {}
};

class RefusingComponent : public MonoSingleton<RefusingComponent> {
public:
    bool Initialize() override { return false; }
    void UnInitialize() override {}
};

// A plain singleton made inside another's Initialize is listed first.
class Outer : public Singleton<Outer> {
public:
    bool Initialize() override { return ServiceA::GetInstance() != nullptr; }
    void UnInitialize() override {}
};

// Empties the list first, as it is a global and still holds what an earlier test logged.
class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override { events.clear(); }
};

TEST_F(SingletonTest, GetInstanceMakesOneInstanceAndInitialisesOnce) {
    ServiceA* first = ServiceA::GetInstance();
    EXPECT_EQ(ServiceA::GetInstance(), first);
    EXPECT_EQ(events, (std::vector<std::string>{"A.Initialize"}));
    EXPECT_EQ(first->SingletonState, SingletonStateEnum::Normal);
    EXPECT_TRUE(ServiceA::IsVaildate());
}

TEST_F(SingletonTest, RequestDuringInitializeReturnsTheInstanceBeingMade) {
    Reentrant* instance = Reentrant::GetInstance();
    EXPECT_EQ(instance->seenInstance, instance);
    EXPECT_EQ(instance->seenState, SingletonStateEnum::Creating);
    // The nested request found the instance in progress, so there is one entry and not a second
    // one for the inner call.
    EXPECT_EQ(SingleManager::Singletons().size(), 1u);
}

TEST_F(SingletonTest, RefusedInitializeRegistersNothingAndRetries) {
    EXPECT_EQ(Refusing::GetInstance(), nullptr);
    EXPECT_EQ(Refusing::GetInstance(), nullptr);
    EXPECT_EQ(Refusing::attempts, 2);
    EXPECT_FALSE(Refusing::IsVaildate());
    EXPECT_TRUE(SingleManager::Singletons().empty());

    EXPECT_EQ(RefusingComponent::GetInstance(), nullptr);
    EXPECT_TRUE(SingleManager::MonoSingletons().empty());
    // The refused component leaves the list at once, but its removal from the host is checked only
    // after a frame has run.
    testing_support::RunFrames(1);
    EXPECT_TRUE(SingleManager::MonoSingletonGo().Components().empty())
        << "the refused component is destroyed";
}

TEST_F(SingletonTest, DestroyInstanceTearsDownOnceAndAllowsANewOne) {
    ServiceA::DestroyInstance();  // nothing yet: nothing happens
    ServiceA* first = ServiceA::GetInstance();
    ServiceA::DestroyInstance();
    EXPECT_EQ(events, (std::vector<std::string>{"A.Initialize", "A.UnInitialize",
                                                "A.InternalUninitialize"}));
    EXPECT_FALSE(ServiceA::IsVaildate());
    EXPECT_TRUE(SingleManager::Singletons().empty());
    (void)first;
    ServiceA::GetInstance();
    // Only the last entry matters here: the list still holds the three lines of the first
    // instance.
    EXPECT_EQ(events.back(), "A.Initialize");
}

// Outer is listed only after its Initialize has succeeded, and by then ServiceA is complete and
// listed. Teardown runs backwards through the list, so Outer goes before the service it asked for.
TEST_F(SingletonTest, SingletonMadeInsideAnotherIsListedFirst) {
    Outer::GetInstance();
    ASSERT_EQ(SingleManager::Singletons().size(), 2u);
    EXPECT_EQ(SingleManager::Singletons()[0].get(), ServiceA::GetInstance());
    EXPECT_EQ(SingleManager::Singletons()[1].get(), Outer::GetInstance());
}

TEST_F(SingletonTest, ComponentSingletonsShareOneHostThatSurvivesSceneLoads) {
    engine::SceneManager::Define("Next", [](engine::Scene&) {});
    ServiceC* c = ServiceC::GetInstance();
    ServiceD* d = ServiceD::GetInstance();
    EXPECT_EQ(&c->Owner(), &d->Owner());
    EXPECT_EQ(c->Owner().Name(), "MonoSingleton");
    ASSERT_TRUE(engine::SceneManager::Load("Next"));
    EXPECT_EQ(ServiceC::GetInstance(), c);
}

TEST_F(SingletonTest, DestroyedHostIsMadeAgainForTheNextService) {
    // The host is destroyed behind the manager's back, taking ServiceC with it. Asking for D makes
    // a new host, and asking for C again makes a new component there. The final count of 2 shows
    // that the old C left no entry behind.
    ServiceC* c = ServiceC::GetInstance();
    engine::DestroyImmediate(&c->Owner());
    ServiceD* d = ServiceD::GetInstance();
    EXPECT_EQ(d->Owner().Name(), "MonoSingleton");
    ServiceC* again = ServiceC::GetInstance();
    EXPECT_EQ(&again->Owner(), &d->Owner()) << "a destroyed service is made afresh on the new host";
    EXPECT_EQ(SingleManager::MonoSingletons().size(), 2u);
}

TEST_F(SingletonTest, ClearTearsDownInReverseOrderPlainFirstThenHost) {
    ServiceA::GetInstance();
    ServiceB::GetInstance();
    ServiceC* c = ServiceC::GetInstance();
    ServiceD::GetInstance();
    // A Ref can be asked whether its object is still alive, which a raw pointer to the destroyed
    // host could not answer.
    engine::Ref<engine::SceneObject> host(&c->Owner());
    // Drops the Initialize lines of A and B, so the comparison below holds teardown alone.
    events.clear();
    SingleManager::Clear();
    EXPECT_EQ(events, (std::vector<std::string>{"B.UnInitialize", "B.InternalUninitialize",
                                                "A.UnInitialize", "A.InternalUninitialize",
                                                "D.UnInitialize", "C.UnInitialize"}));
    EXPECT_TRUE(SingleManager::Singletons().empty());
    EXPECT_TRUE(SingleManager::MonoSingletons().empty());
    testing_support::RunFrames(1);
    EXPECT_FALSE(host.IsAlive());
}

// The program clears the services as it stops an engine; a listener left would be called in
// the next one on a component of the old.
TEST_F(SingletonTest, ClearDropsEveryListenerOfTheEventCenter) {
    int heard = 0;
    EventCenter::AddEvent(UIEvent::EventType::SprayFinish, CallBack<>([&heard] { ++heard; }));
    SingleManager::Clear();
    EventCenter::SendEvent(UIEvent::EventType::SprayFinish);
    EXPECT_EQ(heard, 0);
}

TEST_F(SingletonTest, SimpleSingletonIsMadeOnceUntilForgotten) {
    struct Counter {
        int value = 0;
    };
    SimpleSingleton<Counter>::Instance().value = 7;
    EXPECT_EQ(SimpleSingleton<Counter>::Instance().value, 7);
    SimpleSingleton<Counter>::DestroyInstance();
    // A new Counter starts from its default of 0, so reading 0 and not 7 shows that the value was
    // really made again.
    EXPECT_EQ(SimpleSingleton<Counter>::Instance().value, 0);
}

}  // namespace
