#include "Scripts/SettingPanel/NewGamePanel.h"

#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/SettingPanel/SettingPanel.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"

void NewGamePanel::EnterState() {
    if (engine::Button* yes = _yesBtn.Get()) yes->onClick.AddListener([this] { Yes(); });
    if (engine::Button* no = _noBtn.Get()) no->onClick.AddListener([this] { No(); });
}

void NewGamePanel::Yes() {
    auto* play = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>();
    Valtrane::UI::UIMgr::CloseUI();
    // The setting panel this was opened from goes too: the fresh game is shown at once.
    if (Valtrane::UI::UIMgr::OpenPanel<SettingPanel>()) Valtrane::UI::UIMgr::CloseUI();
    if (play) play->NewGame();
}

void NewGamePanel::No() {
    Valtrane::UI::UIMgr::CloseUI();
}

void NewGamePanel::LeaveState() {
    if (engine::Button* yes = _yesBtn.Get()) yes->onClick.RemoveAllListeners();
    if (engine::Button* no = _noBtn.Get()) no->onClick.RemoveAllListeners();
    engine::Destroy(&Owner());
}

// Registers NewGamePanel with its template fields when the registry is first used.
struct NewGamePanelFields {
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<NewGamePanel>("NewGamePanel"))
            .Field("_yesBtn", &NewGamePanel::_yesBtn)
            .Field("_noBtn", &NewGamePanel::_noBtn);
    }
};

namespace {
const engine::ComponentRegistrar<NewGamePanel> registrar(&NewGamePanelFields::Register);
}
