#include "Valtrane/Framework/Singleton/SingleManager.h"

#include <algorithm>

#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneManager.h"

namespace {

bool Contains(const std::vector<std::shared_ptr<CSingleton>>& list, const CSingleton* instance) {
    return std::any_of(list.begin(), list.end(),
                       [instance](const auto& entry) { return entry.get() == instance; });
}

bool Contains(const std::vector<engine::Ref<CMonoSingleton>>& list,
              const CMonoSingleton* instance) {
    return std::any_of(list.begin(), list.end(),
                       [instance](const auto& entry) { return entry.Get() == instance; });
}

}  // namespace

engine::SceneObject& SingleManager::MonoSingletonGo() {
    if (!mMonoSingletonGo) {
        engine::SceneObject* host = engine::SceneObject::Create("MonoSingleton");
        engine::SceneManager::KeepAcrossLoads(*host);
        mMonoSingletonGo = host;
    }
    return *mMonoSingletonGo;
}

template <class List, class Instance>
bool SingleManager::Register(List& list, Instance& instance) {
    if (!instance || Contains(list, &*instance)) return false;
    instance->SingletonState = SingletonStateEnum::Creating;
    if (!instance->Initialize()) {
        instance->SingletonState = SingletonStateEnum::Undefine;
        return false;
    }
    instance->SingletonState = SingletonStateEnum::Normal;
    list.push_back(instance);
    return true;
}

template <class Instance>
void SingleManager::TearDown(Instance& instance) {
    instance.SingletonState = SingletonStateEnum::Destroying;
    instance.UnInitialize();
    instance.InternalUninitialize();
    // Still writes to the object after its static instance is gone, so the callers must keep it
    // alive up to here.
    instance.SingletonState = SingletonStateEnum::Undefine;
}

bool SingleManager::Add(const std::shared_ptr<CSingleton>& instance) {
    std::shared_ptr<CSingleton> held = instance;
    return Register(mSingletons, held);
}

bool SingleManager::Add(CMonoSingleton* instance) {
    return Register(mMonoSingletons, instance);
}

void SingleManager::Remove(const std::shared_ptr<CSingleton>& instance) {
    if (!instance) return;
    // Held here: InternalUninitialize drops the static instance, which may be the last owner.
    std::shared_ptr<CSingleton> held = instance;
    // Off the list before the teardown, so a Clear started from UnInitialize does not end it a
    // second time.
    std::erase(mSingletons, held);
    TearDown(*held);
}

void SingleManager::Remove(CMonoSingleton* instance) {
    if (!instance) return;
    std::erase_if(mMonoSingletons,
                  [instance](const auto& entry) { return entry.Get() == instance; });
    // The component itself is destroyed at the end of the frame, so it outlives this call.
    TearDown(*instance);
}

void SingleManager::Clear() {
    // Taken out first: a service that tears down another while the walk runs changes no list
    // being walked.
    std::vector<std::shared_ptr<CSingleton>> plain = std::move(mSingletons);
    mSingletons.clear();
    for (auto it = plain.rbegin(); it != plain.rend(); ++it) TearDown(**it);
    std::vector<engine::Ref<CMonoSingleton>> components = std::move(mMonoSingletons);
    mMonoSingletons.clear();
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (CMonoSingleton* component = it->Get()) TearDown(*component);
    if (mMonoSingletonGo.IsSet()) engine::Destroy(mMonoSingletonGo.Get());
    // The event center is no singleton, yet its listeners are the services' and the scenes'
    // components, called through bare pointers: kept, the next engine's events would reach
    // them freed.
    EventCenter::Clear();
}

void SingleManager::ForgetDestroyed() {
    // These get no teardown, as there is no object left to call; MonoSingleton's GetInstance runs
    // this before it makes a new component.
    std::erase_if(mMonoSingletons, [](const auto& entry) { return !entry.IsAlive(); });
}
