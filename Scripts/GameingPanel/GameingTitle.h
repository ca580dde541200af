#pragma once

#include "engine/core/Component.h"

// The title shown outside nature mode; it has no behaviour of its own.
class GameingTitle : public engine::Component {
    friend struct GameingTitleFields;

public:
    void Init() {}
    void AddEventListener() {}
    void RemoveAllEventListener() {}
};
