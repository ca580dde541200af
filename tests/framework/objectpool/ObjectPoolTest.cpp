/*
 * Checks object pooling on two levels: ObjectPool hands out copies of a template, and the Pool
 * registry finds pools by name or by one of their objects and forwards calls to them. A copy's
 * active flag decides whether it is free, so taking a copy activates it and recycling deactivates
 * it. The copies are placed under one parent, whose child count therefore shows whether a copy was
 * made. Several tests read objPool and mCurrentIndex directly to pin the search order.
 */
#include <gtest/gtest.h>

#include "Valtrane/Framework/ObjectPool/Pool.h"
#include "engine/core/Destroy.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SceneObject;

class ObjectPoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The template is detached and owned by the fixture, so it does not count among the
        // parent's children. Pools receive a plain pointer to it.
        templ = SceneObject::CreateDetached("chip");
        parent = SceneObject::Create("content");
    }
    // Compares by identity. SIZE_MAX stands for an object that is not in the list and equals no
    // index the tests expect.
    std::size_t IndexOf(const ObjectPool& pool, const SceneObject* object) {
        for (std::size_t i = 0; i < pool.objPool.size(); ++i)
            if (pool.objPool[i].Get() == object) return i;
        return SIZE_MAX;
    }
    std::unique_ptr<SceneObject> templ;
    SceneObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, PrefillMakesInactiveCopiesUnderTheParent) {
    ObjectPool pool("a", templ.get(), 3, parent);
    ASSERT_EQ(pool.objPool.size(), 3u);
    EXPECT_EQ(parent->ChildCount(), 3u);
    for (const auto& copy : pool.objPool) EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(ObjectPoolTest, HandsOutRoundTheListFromWhereItLeftOff) {
    ObjectPool pool("a", templ.get(), 3, parent);
    SceneObject* first = pool.GetObject();
    SceneObject* second = pool.GetObject();
    SceneObject* third = pool.GetObject();
    EXPECT_EQ(IndexOf(pool, first), 0u);
    EXPECT_EQ(IndexOf(pool, second), 1u);
    EXPECT_EQ(IndexOf(pool, third), 2u);
    EXPECT_EQ(pool.mCurrentIndex, 0);
    EXPECT_TRUE(first->ActiveSelf());

    // Slot 1 is now the only free one. The search starts at 0, where the third hand-out wrapped
    // the index, passes the taken copy there, returns slot 1 and leaves the index just behind it,
    // at 2.
    pool.RecycleObject(second);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(pool.GetObject(), second);
    EXPECT_EQ(pool.mCurrentIndex, 2);
}

TEST_F(ObjectPoolTest, GrowsByOneWhenFullUnlessLocked) {
    ObjectPool pool("a", templ.get(), 3, parent);
    for (int i = 0; i < 3; ++i) pool.GetObject();
    // Growing appends the copy at slot 3 and hands it out at once without moving the index, so the
    // next search starts where this one did.
    const int index = pool.mCurrentIndex;
    SceneObject* grown = pool.GetObject();
    EXPECT_EQ(IndexOf(pool, grown), 3u);
    EXPECT_TRUE(grown->ActiveSelf());
    EXPECT_EQ(pool.mCurrentIndex, index);

    // All four copies are taken, so a locked pool has nothing to give and must return null without
    // growing.
    pool.SetLockPool(true);
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.objPool.size(), 4u);
}

TEST_F(ObjectPoolTest, EmptyPoolMakesItsFirstCopyOnRequest) {
    // With no copies the search has an empty list to go round, and the request falls through to
    // growing.
    ObjectPool pool("a", templ.get(), 0, parent);
    EXPECT_TRUE(pool.objPool.empty());
    EXPECT_NE(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.objPool.size(), 1u);
}

TEST_F(ObjectPoolTest, FreeMeansInactiveWhoeverDeactivatedIt) {
    ObjectPool pool("a", templ.get(), 1, parent);
    ObjectPool other("b", templ.get(), 1, parent);
    SceneObject* taken = pool.GetObject();
    SceneObject* foreign = other.GetObject();
    // Recycling has to check that the object belongs to the pool before it deactivates anything.
    pool.RecycleObject(foreign);
    EXPECT_TRUE(foreign->ActiveSelf()) << "an object of another pool is ignored";
    // The pool is not told about this, yet it must find the copy free. With a prefill of one,
    // growing instead would return a different pointer.
    taken->SetActive(false);
    EXPECT_EQ(pool.GetObject(), taken);
    pool.RecycleObject(taken);
    pool.RecycleObject(taken);
    EXPECT_FALSE(taken->ActiveSelf());
}

TEST_F(ObjectPoolTest, ForgottenCopiesStayInTheSceneUntouched) {
    ObjectPool pool("a", templ.get(), 2, parent);
    SceneObject* taken = pool.GetObject();
    // Drops the list and the template but leaves the copies in the scene. Recycling everything
    // afterwards finds nothing, so the taken copy stays active.
    pool.UnInitialize();
    pool.RecycleAllObject();
    EXPECT_TRUE(taken->ActiveSelf());
    EXPECT_EQ(parent->ChildCount(), 2u);
    engine::LogCapture log;
    // Unlocking first rules out a lock as the reason for the null result below.
    pool.SetLockPool(false);
    EXPECT_EQ(pool.GetObject(), nullptr) << "nothing to copy once the template is forgotten";
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ObjectPoolTest, CopiesDestroyedFromOutsideAreNeverHandedOut) {
    ObjectPool pool("a", templ.get(), 2, parent);
    // Slot 0 is where the first search begins. The dead entry keeps its place in the list and is
    // passed over, which is why the copy handed out is still at index 1.
    engine::DestroyImmediate(pool.objPool[0].Get());
    SceneObject* handed = pool.GetObject();
    EXPECT_EQ(IndexOf(pool, handed), 1u);
}

TEST_F(ObjectPoolTest, RegistryKeepsPoolsByUniqueCaseSensitiveName) {
    engine::LogCapture log;
    EXPECT_TRUE(Pool::RegisterPool("a", templ.get(), 2, parent));
    ObjectPool* first = Pool::GetObjectPool("a");
    // A second registration under a taken name is refused and must leave the first pool in place,
    // which the pointer comparison below confirms.
    EXPECT_FALSE(Pool::RegisterPool("a", templ.get(), 2, parent));
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"对象池注册失败,该名字: a 已占用!"}));
    EXPECT_EQ(Pool::GetObjectPool("a"), first);
    EXPECT_EQ(Pool::GetObjectPool("A"), nullptr);
    EXPECT_EQ(Pool::GetObject("missing"), nullptr);
}

TEST_F(ObjectPoolTest, RegistryFindsThePoolOfAnObjectAndForwards) {
    Pool::RegisterPool("a", templ.get(), 1, parent);
    SceneObject* taken = Pool::GetObject("a");
    // The pool was prefilled with one copy, so this request makes it grow. Looking the pool up by
    // this object shows that later copies are found as well.
    SceneObject* grown = Pool::GetObject("a");
    EXPECT_EQ(Pool::GetObjectPool(grown), Pool::GetObjectPool("a"));
    Pool::RecycleObject(taken);
    EXPECT_FALSE(taken->ActiveSelf());
    Pool::RecyclePoolObjs("a");
    EXPECT_FALSE(grown->ActiveSelf());

    // Takes both copies again, so that the request after locking meets a full pool. The unchanged
    // child count shows that no copy was made and then withheld.
    Pool::GetObject("a");
    Pool::GetObject("a");
    Pool::SetPoolState("a", true);
    const std::size_t children = parent->ChildCount();
    EXPECT_EQ(Pool::GetObject("a"), nullptr);
    EXPECT_EQ(parent->ChildCount(), children);
}

TEST_F(ObjectPoolTest, UnregisteredNameCanBeRegisteredAgain) {
    Pool::RegisterPool("a", templ.get(), 1, parent);
    SceneObject* old = Pool::GetObject("a");
    Pool::UnRegisterPool("a");
    EXPECT_EQ(Pool::GetObjectPool("a"), nullptr);
    EXPECT_TRUE(Pool::RegisterPool("a", templ.get(), 1, parent));
    // The new pool has the same name but its own copies, so the search by object finds no owner
    // and leaves this one active.
    Pool::RecycleObject(old);
    EXPECT_TRUE(old->ActiveSelf()) << "the old pool's objects belong to no pool";
}

TEST_F(ObjectPoolTest, ATemplateThatDoesNotLoadRegistersNoPoolWithOneLineNamingIt) {
    testing_support::TempFolder assets;
    // The JSON is well formed; the test relies on its content being refused, so the key "postion"
    // must keep its spelling.
    assets.Write("Prefabs/Prefab/Broken.json", R"({ "template": { "postion": [0, 0, 0] } })");
    engine::ResourceStore::Shared().SetRoots({assets.Path().string()});
    // The broken file has its own line from the store.
    for (const auto& [name, lines] : {std::pair{"Broken", 2u}, std::pair{"Missing", 1u}}) {
        engine::LogCapture log;
        // The name serves both as the pool's name and as the template's file name. The prefill of
        // 100 would leave children under the parent if copying began before the template was
        // checked.
        EXPECT_FALSE(Pool::RegisterPool(name, name, 100, parent));
        EXPECT_EQ(Pool::GetObjectPool(name), nullptr);
        const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), lines) << testing::PrintToString(errors);
        EXPECT_EQ(errors.back(),
                  "object pool " + std::string(name) + " has no template Prefabs/Prefab/" + name);
    }
    EXPECT_EQ(parent->ChildCount(), 0u);
    // The store is shared, so its roots are set back before the temporary folder goes away.
    engine::ResourceStore::Shared().SetRoots({engine::ResourceStore::BuiltInRoot()});
}

}  // namespace
