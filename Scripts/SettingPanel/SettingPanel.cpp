/*
 * Runs the settings panel and stops game time while it is open. EnterState saves the time scale,
 * connects the widgets and then shows the stored settings; LeaveState undoes the first two and
 * destroys the panel's object. Toggle changes go through Util, while the current values are read
 * from GameData. Terms, contact and new game each open a panel of their own.
 */
#include "Scripts/SettingPanel/SettingPanel.h"

#include "Scripts/Commom/UIPanel.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/loop/Time.h"

namespace {

// Connects a listener to a widget if the template has it. Toggles report through onValueChanged
// with their new state, other widgets through onClick without an argument, so the listener's
// signature has to fit the widget.
template <class Widget, class Listener>
void Listen(const engine::Ref<Widget>& widget, Listener listener) {
    if (Widget* present = widget.Get()) {
        // Has to be a compile-time choice: only the matching branch is compiled for a widget type,
        // so the other event need not exist on it.
        if constexpr (std::is_same_v<Widget, engine::Toggle>)
            present->onValueChanged.AddListener(listener);
        else
            present->onClick.AddListener(listener);
    }
}

// The counterpart of Listen, with the same choice of event. It removes all listeners of that
// event, including ones added elsewhere.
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
    // Read before the scale is set to 0, or LeaveState would bring back 0 and the game would stay
    // stopped.
    pausedScale_ = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    AddEventListener();
    Init();
}

void SettingPanel::AddEventListener() {
    Listen(_term, [this] { TermOnClicked(); });
    Listen(_contact, [this] { ConntactOnClicked(); });
    Listen(_new, [this] { NewOnClicked(); });
    Listen(_audioToggle, [this](bool isOn) { AudioToggle(isOn); });
    Listen(_vibrationToggle, [this](bool isOn) { VibrationToggle(isOn); });
    Listen(_soundToggle, [this](bool isOn) { SoundToggle(isOn); });
    Listen(_motionToggle, [this](bool isOn) { MotionToggle(isOn); });
    Listen(_close, [this] { Close(); });
}

void SettingPanel::Init() {
    const GameData& data = *GameData::GetInstance();
    // Sets the toggle and then calls the handler itself, so the setting is applied even when the
    // toggle is absent or SetIsOn tells no listener. The listeners are already connected by now,
    // so a handler may run twice with the same value, and it has to bear that.
    const auto show = [this](const engine::Ref<engine::Toggle>& toggle, bool isOn,
                             void (SettingPanel::*apply)(bool)) {
        if (engine::Toggle* present = toggle.Get()) present->SetIsOn(isOn);
        (this->*apply)(isOn);
    };
    show(_audioToggle, data.AudioValue(), &SettingPanel::AudioToggle);
    show(_vibrationToggle, data.VibrationValue(), &SettingPanel::VibrationToggle);
    show(_soundToggle, data.SoundValue(), &SettingPanel::SoundToggle);
    show(_motionToggle, data.ReducedMotion(), &SettingPanel::MotionToggle);
}

void SettingPanel::TermOnClicked() {
    Valtrane::UI::UIMgr::OpenUI(UIPanel::TermsPanel);
}

void SettingPanel::ConntactOnClicked() {
    Valtrane::UI::UIMgr::OpenUI(UIPanel::ContactPanel);
}

// Only opens the question; the game goes on existing until NewGamePanel gets a yes, which also
// closes this panel.
void SettingPanel::NewOnClicked() {
    Valtrane::UI::UIMgr::OpenUI(UIPanel::NewGamePanel);
}

// Called both by the toggle's listener and by Init, like the three handlers after it, so a call
// does not have to mean that the player changed something.
void SettingPanel::AudioToggle(bool isOn) {
    Util::GetInstance()->SetAudioValue(isOn);
}

void SettingPanel::VibrationToggle(bool isOn) {
    Util::GetInstance()->SetVibrationValue(isOn);
}

void SettingPanel::SoundToggle(bool isOn) {
    Util::GetInstance()->SetSoundValue(isOn);
}

void SettingPanel::MotionToggle(bool isOn) {
    Util::GetInstance()->SetReducedMotion(isOn);
}

void SettingPanel::Close() {
    Valtrane::UI::UIMgr::CloseUI();
}

// Has to name the same eight widgets as AddEventListener; a widget added there needs its line here
// too.
void SettingPanel::RemoveAllEventListener() {
    StopListening(_term);
    StopListening(_contact);
    StopListening(_new);
    StopListening(_close);
    StopListening(_audioToggle);
    StopListening(_vibrationToggle);
    StopListening(_soundToggle);
    StopListening(_motionToggle);
}

void SettingPanel::LeaveState() {
    // Restores the scale found on entry instead of assuming 1, so a game that was already slowed
    // or stopped stays so.
    engine::Time::SetTimeScale(pausedScale_);
    RemoveAllEventListener();
    engine::Destroy(&Owner());
}

// Registers SettingPanel with its template fields when the registry is first used.
struct SettingPanelFields {
    static void Register() {
        // UIBaseFields::Add takes the new registration first and returns it, so the fields shared
        // by the panels and this panel's own end up in one chain.
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<SettingPanel>("SettingPanel"))
            .Field("_term", &SettingPanel::_term)
            .Field("_contact", &SettingPanel::_contact)
            .Field("_new", &SettingPanel::_new)
            .Field("_close", &SettingPanel::_close)
            .Field("_audioToggle", &SettingPanel::_audioToggle)
            .Field("_vibrationToggle", &SettingPanel::_vibrationToggle)
            .Field("_soundToggle", &SettingPanel::_soundToggle)
            .Field("_motionToggle", &SettingPanel::_motionToggle);
    }
};

namespace {
const engine::ComponentRegistrar<SettingPanel> registrar(&SettingPanelFields::Register);
}
