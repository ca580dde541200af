#pragma once

#include "engine/core/Component.h"

// The entry component of the scene "Main": it brings the framework up when it is created and
// opens the first panel when it starts (the nature info panel in nature mode, else play).
class Main : public engine::Component {
    friend struct MainFields;

public:
    void OnCreated() override;
    void OnStart() override;
};
