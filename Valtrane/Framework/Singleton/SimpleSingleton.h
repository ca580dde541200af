#pragma once

#include <memory>
#include <mutex>

// A lazily made object without registry or lifecycle, made under a lock private to T.
template <class T>
class SimpleSingleton {
public:
    static T& Instance() {
        std::lock_guard lock(mLock);
        if (!mInstance) mInstance = std::make_unique<T>();
        return *mInstance;
    }

    // Forgets the instance, without the lock, as callers rely on it being cheap.
    static void DestroyInstance() { mInstance.reset(); }

private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};
