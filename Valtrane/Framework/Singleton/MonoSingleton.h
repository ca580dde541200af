#pragma once

#include <type_traits>

#include "Valtrane/Framework/Singleton/CMonoSingleton.h"
#include "Valtrane/Framework/Singleton/SingleManager.h"
#include "engine/core/Destroy.h"
#include "engine/core/Ref.h"

// A component singleton: a new component T on the shared host object, initialised and
// registered on the first GetInstance.
template <class T>
class MonoSingleton : public CMonoSingleton {
public:
    static T* GetInstance() {
        static_assert(std::is_base_of_v<CMonoSingleton, T>);
        if (mInstance.IsSet()) {
            if (T* live = mInstance.Get()) return live;
            // Its host was destroyed under it: a destroyed service is not handed out again.
            SingleManager::ForgetDestroyed();
            mInstance.Reset();
        }
        T* component = SingleManager::MonoSingletonGo().AddComponent<T>();
        mInstance = component;
        if (!SingleManager::Add(component)) {
            engine::Destroy(component);
            mInstance.Reset();
            return nullptr;
        }
        return mInstance.Get();
    }

    static void DestroyInstance() {
        if (T* live = mInstance.Get()) SingleManager::Remove(live);
    }

    static bool IsVaildate() { return mInstance.IsSet(); }

    // The component goes at the end of the frame; the host object stays.
    void InternalUninitialize() override {
        engine::Destroy(mInstance.Get());
        mInstance.Reset();
    }

private:
    static inline engine::Ref<T> mInstance;
};
