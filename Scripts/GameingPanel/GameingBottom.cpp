/*
 * Hides the four buttons of the bar and ties their clicks to the handlers of the class, which have
 * empty bodies. Each method goes over the same four references and skips one that is not set.
 */
#include "Scripts/GameingPanel/GameingBottom.h"
#include "engine/core/ComponentType.h"

// Switches off the buttons' own objects and leaves the bar's object as it is; the panel sets that
// one by mode.
void GameingBottom::Init() {
    for (engine::Ref<engine::Button>* button : {&_wild, &_amazon, &_paypal, &_phone})
        if (engine::Button* present = button->Get()) present->Owner().SetActive(false);
}

void GameingBottom::AddEventListener() {
    const std::pair<engine::Ref<engine::Button>*, void (GameingBottom::*)()> buttons[] = {
        {&_wild, &GameingBottom::Wild},
        {&_amazon, &GameingBottom::Amazon},
        {&_paypal, &GameingBottom::Paypal},
        {&_phone, &GameingBottom::Phone}};
    // The init-capture gives each listener its own copy of the member pointer, since the table is
    // gone by the time of a click.
    for (auto [button, handler] : buttons)
        if (engine::Button* present = button->Get())
            present->onClick.AddListener([this, handler = handler] { (this->*handler)(); });
}

void GameingBottom::RemoveAllEventListener() {
    for (engine::Ref<engine::Button>* button : {&_wild, &_amazon, &_paypal, &_phone})
        if (engine::Button* present = button->Get()) present->onClick.RemoveAllListeners();
}

// Registers GameingBottom with its template fields when the registry is first used.
struct GameingBottomFields {
    static void Register() {
        engine::ComponentRegistry::Register<GameingBottom>("GameingBottom")
            .Field("_wild", &GameingBottom::_wild)
            .Field("_amazon", &GameingBottom::_amazon)
            .Field("_paypal", &GameingBottom::_paypal)
            .Field("_phone", &GameingBottom::_phone);
    }
};

namespace {
const engine::ComponentRegistrar<GameingBottom> registrar(&GameingBottomFields::Register);
}
