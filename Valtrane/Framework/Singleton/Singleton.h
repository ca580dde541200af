#pragma once

#include <memory>
#include <type_traits>

#include "Valtrane/Framework/Singleton/CSingleton.h"
#include "Valtrane/Framework/Singleton/SingleManager.h"

// A plain singleton: T derives from Singleton<T> and has a default constructor.
// The instance is made, initialised and registered on the first GetInstance.
template <class T>
class Singleton : public CSingleton {
public:
    // The instance, or nullptr when its Initialize refused (the next call tries again).
    // While Initialize runs, a request for the same type returns the instance being made.
    static T* GetInstance() {
        static_assert(std::is_base_of_v<CSingleton, T>);
        if (mInstance) return mInstance.get();
        mInstance = std::make_shared<T>();
        std::shared_ptr<T> made = mInstance;
        if (!SingleManager::Add(made)) {
            mInstance.reset();
            return nullptr;
        }
        return mInstance.get();
    }

    static void DestroyInstance() {
        if (mInstance) SingleManager::Remove(std::shared_ptr<CSingleton>(mInstance));
    }

    static bool IsVaildate() { return mInstance != nullptr; }

    void InternalUninitialize() override { mInstance.reset(); }

private:
    static inline std::shared_ptr<T> mInstance;
};
