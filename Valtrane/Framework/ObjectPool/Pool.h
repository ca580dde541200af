/*
 * Forwards each call to the one ObjectPoolService and keeps no state of its own. The usual path is
 * to register a pool, get copies from it, give them back and at last unregister it. Calls that
 * take an object need no pool name, because the service finds the pool that made it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Valtrane/Framework/ObjectPool/ObjectPoolService.h"

// The static face of the pool registry; each call reaches the service (made on first use).
class Pool {
public:
    static bool RegisterPool(const std::string& poolName, const engine::SceneObject* go,
                             std::int32_t poolCount, engine::SceneObject* trans) {
        return Service().RegisterPool(poolName, go, poolCount, trans);
    }
    static bool RegisterPool(const std::string& poolName, const std::string& objName,
                             std::int32_t poolCount, engine::SceneObject* trans) {
        return Service().RegisterPool(poolName, objName, poolCount, trans);
    }
    static bool RegisterPool(const std::string& poolName,
                             std::shared_ptr<const engine::Template> templ, std::int32_t poolCount,
                             engine::SceneObject* trans) {
        return Service().RegisterPool(poolName, std::move(templ), poolCount, trans);
    }
    // The copy comes active and counts as taken until it is deactivated; nullptr for an unknown
    // name or a locked pool with nothing free.
    static engine::SceneObject* GetObject(const std::string& poolName) {
        return Service().GetObject(poolName);
    }
    // The pointer shares no ownership, so it must not be kept past the unregistering of the pool.
    static ObjectPool* GetObjectPool(const std::string& poolName) {
        return Service().GetObjectPool(poolName);
    }
    static ObjectPool* GetObjectPool(const engine::SceneObject* go) {
        return Service().GetObjectPool(go);
    }
    static void SetPoolState(const std::string& poolName, bool locked) {
        Service().SetPoolState(poolName, locked);
    }
    static void SetPoolState(const engine::SceneObject* go, bool locked) {
        Service().SetPoolState(go, locked);
    }
    static void RecycleObject(engine::SceneObject* go) { Service().RecycleObject(go); }
    static void RecycleOrDestroy(engine::SceneObject* go) { Service().RecycleOrDestroy(go); }
    static void RecyclePoolObjs(const std::string& poolName) {
        Service().RecyclePoolObjs(poolName);
    }
    // The copies stay in the scene but belong to no pool afterwards: RecycleObject then ignores
    // them, and RecycleOrDestroy destroys them.
    static void UnRegisterPool(const std::string& poolName) { Service().UnRegisterPool(poolName); }
    static void UnRegisterAllPool() { Service().UnRegisterAllPool(); }

private:
    static ObjectPoolService& Service() { return *ObjectPoolService::GetInstance(); }
};
