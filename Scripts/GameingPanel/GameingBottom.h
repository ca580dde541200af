#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The bar of four buttons of the mode without score. The buttons lead nowhere, so the bar
// hides them rather than show them dead.
class GameingBottom : public engine::Component {
    friend struct GameingBottomFields;

public:
    void Init();
    void AddEventListener();
    void RemoveAllEventListener();

private:
    engine::Ref<engine::Button> _wild;
    engine::Ref<engine::Button> _amazon;
    engine::Ref<engine::Button> _paypal;
    engine::Ref<engine::Button> _phone;

    void Wild() {}
    void Amazon() {}
    void Paypal() {}
    void Phone() {}
};
