#pragma once

#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

// Opened over the play panel: switches for sound (the music only) and vibration, stored at
// once, three plain buttons and a close button.
class SettingPanel : public Valtrane::UI::UIBase {
public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}

    engine::Ref<engine::Button> _term;
    engine::Ref<engine::Button> _contact;
    engine::Ref<engine::Button> _new;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Toggle> _audioToggle;
    engine::Ref<engine::Toggle> _vibrationToggle;

private:
    void AddEventListener();
    void Init();
    void RemoveAllEventListener();
    void TermOnClicked() {}
    void ConntactOnClicked() {}
    void NewOnClicked() {}
    void AudioToggle(bool isOn);
    void VibrationToggle(bool isOn);
    void Close();
};
