#pragma once

#include <cstdint>

#include "Valtrane/Framework/Singleton/SingletonStateEnum.h"

// Base of the plain singletons: ordinary objects made with their default constructor.
class CSingleton {
public:
    virtual ~CSingleton() = default;

    // Written by the registry only.
    std::int32_t SingletonState = SingletonStateEnum::Undefine;

    // True when the service is ready.
    virtual bool Initialize() = 0;
    // Releases what Initialize set up.
    virtual void UnInitialize() = 0;
    // Drops the static instance; supplied by Singleton<T>.
    virtual void InternalUninitialize() = 0;
};
