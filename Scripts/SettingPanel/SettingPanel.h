#pragma once

#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

// Opened over the play panel: switches for the music, the sound effects, vibration and
// reduced motion, stored at once; buttons that open the terms, the contact details and the
// question before a new game; and a close button. While it is open the game is paused: game
// time stands still, so physics, timers, waits, tweens and merges wait for its close.
class SettingPanel : public Valtrane::UI::UIBase {
    friend struct SettingPanelFields;

public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}

private:
    engine::Ref<engine::Button> _term;
    engine::Ref<engine::Button> _contact;
    engine::Ref<engine::Button> _new;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Toggle> _audioToggle;
    engine::Ref<engine::Toggle> _vibrationToggle;
    engine::Ref<engine::Toggle> _soundToggle;
    engine::Ref<engine::Toggle> _motionToggle;

    void AddEventListener();
    void Init();
    void RemoveAllEventListener();
    void TermOnClicked();
    void ConntactOnClicked();
    void NewOnClicked();
    void AudioToggle(bool isOn);
    void VibrationToggle(bool isOn);
    void SoundToggle(bool isOn);
    void MotionToggle(bool isOn);
    void Close();

    // The time scale from before the panel opened, given back when it closes.
    float pausedScale_ = 1;
};
