/*
 * Keeps object pools in poolDic and routes requests to the right one, found either by pool name or
 * by asking which pool made a given object. The RegisterPool overloads end in Register, which
 * stores the pool through AddPool and logs a refused name. Requests for an unknown name or a
 * foreign object do nothing or return nullptr, except that RecycleOrDestroy destroys the foreign
 * object.
 */
#include "Valtrane/Framework/ObjectPool/ObjectPoolService.h"

#include "Valtrane/Framework/Define/DefaultConst.h"
#include "engine/core/Destroy.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"

bool ObjectPoolService::Register(const std::string& poolName, std::shared_ptr<ObjectPool> pool) {
    const bool added = AddPool(poolName, std::move(pool));
    if (!added) engine::Log::Error("对象池注册失败,该名字: " + poolName + " 已占用!");
    return added;
}

bool ObjectPoolService::RegisterPool(const std::string& poolName, const engine::SceneObject* go,
                                     std::int32_t poolCount, engine::SceneObject* trans) {
    return Register(poolName, std::make_shared<ObjectPool>(poolName, go, poolCount, trans));
}

bool ObjectPoolService::RegisterPool(const std::string& poolName, const std::string& objName,
                                     std::int32_t poolCount, engine::SceneObject* trans) {
    const std::string path = DefaultConst::PrefabPath + objName;
    std::shared_ptr<const engine::Template> loaded =
        engine::ResourceStore::Shared().LoadTemplate(path);
    // A pool without its template would fail, and say so, at every copy it is asked for.
    if (!loaded) {
        engine::Log::Error("object pool " + poolName + " has no template " + path);
        return false;
    }
    // The moved shared_ptr selects the overload taking a loaded template, so the pool becomes an
    // owner of it.
    return RegisterPool(poolName, std::move(loaded), poolCount, trans);
}

bool ObjectPoolService::RegisterPool(const std::string& poolName,
                                     std::shared_ptr<const engine::Template> templ,
                                     std::int32_t poolCount, engine::SceneObject* trans) {
    if (!templ) {
        engine::Log::Error("object pool " + poolName + " has no template");
        return false;
    }
    // The pool copies from this bare pointer; templ, moved in beside it as templateOwner, keeps
    // what it points to alive.
    const engine::SceneObject* root = templ->Root();
    return Register(
        poolName, std::make_shared<ObjectPool>(poolName, root, poolCount, trans, std::move(templ)));
}

bool ObjectPoolService::AddPool(const std::string& poolName, std::shared_ptr<ObjectPool> pool) {
    // For a taken name emplace keeps the existing entry and second is false. The lookups
    // dereference the pools they walk, so pool must not be null.
    return poolDic.emplace(poolName, std::move(pool)).second;
}

ObjectPool* ObjectPoolService::GetObjectPool(const std::string& poolName) {
    // Compares the name each pool was built with, not the map key; RegisterPool gives both the
    // same string.
    for (const auto& [key, pool] : poolDic)
        if (pool->poolName() == poolName) return pool.get();
    return nullptr;
}

ObjectPool* ObjectPoolService::GetObjectPool(const engine::SceneObject* go) {
    // Each pool asked scans its own copies, so the cost grows with the number of copies in all
    // pools. A null go matches none.
    for (const auto& [key, pool] : poolDic)
        if (pool->Contains(go)) return pool.get();
    return nullptr;
}

engine::SceneObject* ObjectPoolService::GetObject(const std::string& poolName) {
    ObjectPool* pool = GetObjectPool(poolName);
    // A nullptr can mean an unknown name, a locked pool with no free copy, or a pool that has lost
    // its template.
    return pool ? pool->GetObject() : nullptr;
}

void ObjectPoolService::SetPoolState(const std::string& poolName, bool locked) {
    if (ObjectPool* pool = GetObjectPool(poolName)) pool->SetLockPool(locked);
}

void ObjectPoolService::SetPoolState(const engine::SceneObject* go, bool locked) {
    if (ObjectPool* pool = GetObjectPool(go)) pool->SetLockPool(locked);
}

void ObjectPoolService::RecycleObject(engine::SceneObject* go) {
    if (ObjectPool* pool = GetObjectPool(go)) pool->RecycleObject(go);
}

void ObjectPoolService::RecycleOrDestroy(engine::SceneObject* go) {
    // A null go finds no pool and fails the second test too, so nothing happens.
    if (ObjectPool* pool = GetObjectPool(go))
        pool->RecycleObject(go);
    else if (go)
        engine::Destroy(go);
}

void ObjectPoolService::RecyclePoolObjs(const std::string& poolName) {
    if (ObjectPool* pool = GetObjectPool(poolName)) pool->RecycleAllObject();
}

void ObjectPoolService::UnRegisterPool(const std::string& poolName) {
    if (ObjectPool* pool = GetObjectPool(poolName)) {
        // Emptied before the erase because the map shares ownership: a pool still held elsewhere
        // lives on, but without template or copies.
        pool->UnInitialize();
        poolDic.erase(poolName);
    }
}

void ObjectPoolService::UnRegisterAllPool() {
    for (const auto& [key, pool] : poolDic) pool->UnInitialize();
    poolDic.clear();
}
