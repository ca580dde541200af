/*
 * Checks how component types get into ComponentRegistry and which errors are logged on the way.
 * Types are registered directly, through RegisterOnce, or by ComponentRegistrar objects whose
 * functions run at the first lookup. Direct registration needs a base to be registered before a
 * type that inherits from it, whereas registrars may be declared in either order. Each test
 * captures the log and compares the exact error messages, then looks up types and their fields.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

class Base : public Component {
public:
    int power = 0;
};

class Derived : public Base {
public:
    float reach = 0;
};

// Registered before Base is, to bring about the inheritance error.
class Orphan : public Base {};

// For the registrars: a base whose registrar comes after that of the type inheriting from it.
class LateBase : public Component {
public:
    int power = 0;
};

class EarlyDerived : public LateBase {
public:
    float reach = 0;
};

class Doubled : public Component {};

class Namesake : public Component {};

class Twice : public Component {
public:
    int first = 0;
    int second = 0;
};

// Counts the runs of RegisterCounted, which is a plain function so that its address can identify
// it to RegisterOnce.
int registrations = 0;

void RegisterCounted() {
    ++registrations;
    ComponentRegistry::Register<Twice>("Counted");
}

}  // namespace

TEST(ComponentRegistryTest, RegisteringATypeTwiceIsOneErrorAndStartsItAfresh) {
    LogCapture log;
    ComponentRegistry::Register<Twice>("Twice").Field("first", &Twice::first);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    // Registering the type again discards its earlier description, so only the field named here is
    // found afterwards.
    ComponentRegistry::Register<Twice>("Twice").Field("second", &Twice::second);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"component type Twice is registered twice"});
    const ComponentType* type = ComponentRegistry::Find(typeid(Twice));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->FindField("first"), nullptr);
    EXPECT_NE(type->FindField("second"), nullptr);
}

TEST(ComponentRegistryTest, InheritingFromATypeNotRegisteredYetIsOneError) {
    LogCapture log;
    ComponentRegistry::Register<Orphan>("Orphan").Inherit<Base>();
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        std::vector<std::string>{"component type Orphan inherits from a type not registered yet"});

    // Drops the expected error, so the check below sees only what the properly ordered
    // registrations log.
    log.Clear();
    ComponentRegistry::Register<Base>("Base").Field("power", &Base::power);
    ComponentRegistry::Register<Derived>("Derived").Inherit<Base>().Field("reach", &Derived::reach);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    const ComponentType* derived = ComponentRegistry::Find("Derived");
    ASSERT_NE(derived, nullptr);
    // Derived registers only reach itself; power is found because Inherit brings in the fields of
    // Base.
    EXPECT_NE(derived->FindField("power"), nullptr) << "the base's fields come first";
    EXPECT_NE(derived->FindField("reach"), nullptr);
}

TEST(ComponentRegistryTest, RegisterOnceRunsARegistrationOnlyTheFirstTime) {
    LogCapture log;
    ComponentRegistry::RegisterOnce(&RegisterCounted);
    ComponentRegistry::RegisterOnce(&RegisterCounted);
    EXPECT_EQ(registrations, 1);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST(ComponentRegistryTest, RegistrarsRunAtTheFirstLookUpWithBasesFirst) {
    LogCapture log;
    // The derived type's registrar is deliberately first. Run in this order, Inherit would log
    // that LateBase is not registered yet.
    const ComponentRegistrar<EarlyDerived> derived([] {
        ComponentRegistry::Register<EarlyDerived>("EarlyDerived")
            .Inherit<LateBase>()
            .Field("reach", &EarlyDerived::reach);
    });
    const ComponentRegistrar<LateBase> base(
        [] { ComponentRegistry::Register<LateBase>("LateBase").Field("power", &LateBase::power); });

    // This lookup sets off the waiting registrars, which must run LateBase before EarlyDerived for
    // both fields to be found.
    const ComponentType* type = ComponentRegistry::Find("EarlyDerived");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("power"), nullptr);
    EXPECT_NE(type->FindField("reach"), nullptr);
    EXPECT_NE(ComponentRegistry::Find(typeid(LateBase)), nullptr);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST(ComponentRegistryTest, TwoRegistrarsOfATypeOrOfANameAreErrors) {
    LogCapture log;
    const auto registerDoubled = [] { ComponentRegistry::Register<Doubled>("Doubled"); };
    const ComponentRegistrar<Doubled> first(registerDoubled);
    const ComponentRegistrar<Doubled> second(registerDoubled);
    // A different type claiming the same name, which is a separate error from one type having two
    // registrars.
    const ComponentRegistrar<Namesake> namesake(
        [] { ComponentRegistry::Register<Namesake>("Doubled"); });

    // Despite the clashes the name still finds a type, and each clash is reported once.
    EXPECT_NE(ComponentRegistry::Find("Doubled"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"component type Doubled is registered twice",
                                        "component name Doubled is taken by another type"}));
}
