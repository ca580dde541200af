#include "Scripts/SettingPanel/SettingPanel.h"

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/Destroy.h"

namespace {

template <class Widget, class Listener>
void Listen(const engine::Ref<Widget>& widget, Listener listener) {
    if (Widget* present = widget.Get()) {
        if constexpr (std::is_same_v<Widget, engine::Toggle>)
            present->onValueChanged.AddListener(listener);
        else
            present->onClick.AddListener(listener);
    }
}

template <class Widget>
void StopListening(const engine::Ref<Widget>& widget) {
    if (Widget* present = widget.Get()) {
        if constexpr (std::is_same_v<Widget, engine::Toggle>)
            present->onValueChanged.RemoveAllListeners();
        else
            present->onClick.RemoveAllListeners();
    }
}

}  // namespace

void SettingPanel::EnterState() {
    AddEventListener();
    Init();
}

void SettingPanel::AddEventListener() {
    Listen(_term, [this] { TermOnClicked(); });
    Listen(_contact, [this] { ConntactOnClicked(); });
    Listen(_new, [this] { NewOnClicked(); });
    Listen(_audioToggle, [this](bool isOn) { AudioToggle(isOn); });
    Listen(_vibrationToggle, [this](bool isOn) { VibrationToggle(isOn); });
    Listen(_close, [this] { Close(); });
}

void SettingPanel::Init() {
    const GameData& data = *GameData::GetInstance();
    const bool audio = data.AudioValue();
    if (engine::Toggle* toggle = _audioToggle.Get()) toggle->SetIsOn(audio);
    AudioToggle(audio);
    const bool vibration = data.VibrationValue();
    if (engine::Toggle* toggle = _vibrationToggle.Get()) toggle->SetIsOn(vibration);
    VibrationToggle(vibration);
}

void SettingPanel::AudioToggle(bool isOn) {
    Util::GetInstance()->SetAudioValue(isOn);
}

void SettingPanel::VibrationToggle(bool isOn) {
    Util::GetInstance()->SetVibrationValue(isOn);
}

void SettingPanel::Close() {
    Valtrane::UI::UIMgr::CloseUI();
}

void SettingPanel::RemoveAllEventListener() {
    StopListening(_term);
    StopListening(_contact);
    StopListening(_new);
    StopListening(_close);
    StopListening(_audioToggle);
    StopListening(_vibrationToggle);
}

void SettingPanel::LeaveState() {
    RemoveAllEventListener();
    engine::Destroy(&Owner());
}
