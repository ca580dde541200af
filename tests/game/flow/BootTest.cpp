/*
 * Checks that booting the framework registers its services in a fixed order, that a second boot
 * adds none, and that InitFramework(false) empties both registries. The fixture sets the list of
 * game services first, and InitFramework brings these up ahead of its own.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Boot/Boot.h"
#include "Valtrane/Framework/ObjectPool/ObjectPoolService.h"
#include "Valtrane/Framework/Singleton/SingleManager.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "tests/support/GameTest.h"

namespace {

class BootTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Boot works from this list, so it must be set before InitFramework; its order is the one
        // the registry shows.
        Boot::GameServices = {Boot::ServiceOf<GameData>(), Boot::ServiceOf<Util>(),
                              Boot::ServiceOf<ConfigData>()};
    }
};

TEST_F(BootTest, ServicesComeUpInTheirFixedOrder) {
    Boot::InitFramework(true);
    const auto& plain = SingleManager::Singletons();
    // The three game services from SetUp plus the framework's object pool.
    ASSERT_EQ(plain.size(), 4u);
    // typeid on the dereferenced pointer gives the type of the object itself, not of the base the
    // registry stores.
    EXPECT_EQ(typeid(*plain[0]), typeid(GameData));
    EXPECT_EQ(typeid(*plain[1]), typeid(Util));
    EXPECT_EQ(typeid(*plain[2]), typeid(ConfigData));
    EXPECT_EQ(typeid(*plain[3]), typeid(ObjectPoolService));
    const auto& components = SingleManager::MonoSingletons();
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(typeid(*components[0].Get()), typeid(ResourcesService));
    EXPECT_EQ(typeid(*components[1].Get()), typeid(AudioService));
    EXPECT_EQ(typeid(*components[2].Get()), typeid(Valtrane::UI::UIManager));
}

TEST_F(BootTest, BootingTwiceMakesNothingNewAndTeardownEmptiesTheRegistry) {
    Boot::InitFramework(true);
    GameData* data = GameData::GetInstance();
    Boot::InitFramework(true);
    // The same address proves that the first instance was kept, not replaced.
    EXPECT_EQ(GameData::GetInstance(), data);
    EXPECT_EQ(SingleManager::Singletons().size(), 4u);
    EXPECT_EQ(SingleManager::MonoSingletons().size(), 3u);
    Boot::InitFramework(false);
    EXPECT_TRUE(SingleManager::Singletons().empty());
    EXPECT_TRUE(SingleManager::MonoSingletons().empty());
    EXPECT_FALSE(GameData::IsVaildate());
}

}  // namespace
