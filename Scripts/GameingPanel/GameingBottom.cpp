#include "Scripts/GameingPanel/GameingBottom.h"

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
    for (auto [button, handler] : buttons)
        if (engine::Button* present = button->Get())
            present->onClick.AddListener([this, handler = handler] { (this->*handler)(); });
}

void GameingBottom::RemoveAllEventListener() {
    for (engine::Ref<engine::Button>* button : {&_wild, &_amazon, &_paypal, &_phone})
        if (engine::Button* present = button->Get()) present->onClick.RemoveAllListeners();
}
