#pragma once

#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Asks before the setting panel's new button throws the game away: yes closes this panel
// and the setting panel and starts a fresh game; no only closes this panel.
class NewGamePanel : public Valtrane::UI::UIBase {
    friend struct NewGamePanelFields;

public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}

private:
    engine::Ref<engine::Button> _yesBtn;
    engine::Ref<engine::Button> _noBtn;

    void Yes();
    void No();
};
