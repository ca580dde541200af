#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "Valtrane/Framework/Singleton/Singleton.h"

namespace engine {
class Template;
}

// Object pools kept under unique names; reached through the Pool facade.
class ObjectPoolService : public Singleton<ObjectPoolService> {
public:
    bool Initialize() override { return true; }
    void UnInitialize() override { UnRegisterAllPool(); }

    // Builds a pool of copies of `go` and registers it; false (one error line) for a taken name.
    bool RegisterPool(const std::string& poolName, const engine::SceneObject* go,
                      std::int32_t poolCount, engine::SceneObject* trans);
    // The same with the template "Prefabs/Prefab/" + objName from the resource store; false
    // (one error line naming it) when the template cannot be loaded.
    bool RegisterPool(const std::string& poolName, const std::string& objName,
                      std::int32_t poolCount, engine::SceneObject* trans);
    // The same with a loaded template, which the pool keeps alive; false for none.
    bool RegisterPool(const std::string& poolName, std::shared_ptr<const engine::Template> templ,
                      std::int32_t poolCount, engine::SceneObject* trans);
    bool AddPool(const std::string& poolName, std::shared_ptr<ObjectPool> pool);

    engine::SceneObject* GetObject(const std::string& poolName);
    ObjectPool* GetObjectPool(const std::string& poolName);
    ObjectPool* GetObjectPool(const engine::SceneObject* go);
    void SetPoolState(const std::string& poolName, bool locked);
    void SetPoolState(const engine::SceneObject* go, bool locked);
    void RecycleObject(engine::SceneObject* go);
    // Gives a pool's copy back to its pool; destroys any other object.
    void RecycleOrDestroy(engine::SceneObject* go);
    void RecyclePoolObjs(const std::string& poolName);
    void UnRegisterPool(const std::string& poolName);
    void UnRegisterAllPool();

    std::map<std::string, std::shared_ptr<ObjectPool>> poolDic;

private:
    bool Register(const std::string& poolName, std::shared_ptr<ObjectPool> pool);
};
