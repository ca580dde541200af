#pragma once

#include <memory>
#include <vector>

#include "Valtrane/Framework/Singleton/CMonoSingleton.h"
#include "Valtrane/Framework/Singleton/CSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The registry of live singletons: it initialises each new one, lists them in order of
// registration and tears them down. Main thread only.
class SingleManager {
public:
    // Plain singletons in order of successful registration; the list shares ownership.
    static const std::vector<std::shared_ptr<CSingleton>>& Singletons() { return mSingletons; }
    // Component singletons in order of successful registration.
    static const std::vector<engine::Ref<CMonoSingleton>>& MonoSingletons() {
        return mMonoSingletons;
    }
    // The host of every component singleton, made on first need and kept across scene loads.
    static engine::SceneObject& MonoSingletonGo();

    // Initialises and registers; false (state untouched) for none or an instance already listed.
    static bool Add(const std::shared_ptr<CSingleton>& instance);
    static bool Add(CMonoSingleton* instance);
    // Unregisters and tears down one instance.
    static void Remove(const std::shared_ptr<CSingleton>& instance);
    static void Remove(CMonoSingleton* instance);
    // Tears everything down, plain singletons first, each list from its last entry; then the
    // host object, and every listener of the event center.
    static void Clear();
    // Drops component singletons that were destroyed with their host from the list.
    static void ForgetDestroyed();

private:
    template <class List, class Instance>
    static bool Register(List& list, Instance& instance);
    template <class Instance>
    static void TearDown(Instance& instance);

    static inline std::vector<std::shared_ptr<CSingleton>> mSingletons;
    static inline std::vector<engine::Ref<CMonoSingleton>> mMonoSingletons;
    static inline engine::Ref<engine::SceneObject> mMonoSingletonGo;
};
