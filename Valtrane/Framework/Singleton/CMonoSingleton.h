#pragma once

#include <cstdint>

#include "Valtrane/Framework/Singleton/SingletonStateEnum.h"
#include "engine/core/Component.h"

// Base of the component singletons: components on the shared host object "MonoSingleton",
// which survives scene loads, so they get the frame loop's calls.
class CMonoSingleton : public engine::Component {
public:
    std::int32_t SingletonState = SingletonStateEnum::Undefine;

    virtual bool Initialize() = 0;
    virtual void UnInitialize() = 0;
    // Destroys the component; supplied by MonoSingleton<T>.
    virtual void InternalUninitialize() = 0;
};
