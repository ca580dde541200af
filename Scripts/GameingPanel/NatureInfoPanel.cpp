#include "Scripts/GameingPanel/NatureInfoPanel.h"

#include <string>

#include "Scripts/Commom/UIPanel.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/Destroy.h"
#include "engine/platform/Platform.h"

void NatureInfoPanel::EnterState() {
    if (engine::Button* button = _btn.Get())
        button->onClick.AddListener([this] { ButtonOnClicked(); });
    const GameData& data = *GameData::GetInstance();
    if (engine::Text* score = _scoreText.Get()) score->SetText(std::to_string(data.BestScore()));
    if (engine::UiImage* icon = _chipIcon.Get())
        icon->SetSprite(Util::GetInstance()->SetChipIcon(data.TotalChipValue()));
}

void NatureInfoPanel::ButtonOnClicked() {
    Valtrane::UI::UIMgr::CloseUI();
    Valtrane::UI::UIMgr::OpenUI(UIPanel::GameingPanel);
}

void NatureInfoPanel::LeaveState() {
    if (engine::Button* button = _btn.Get()) button->onClick.RemoveAllListeners();
    engine::Destroy(&Owner());
}

bool NatureInfoPanel::OnBack() {
    engine::Platform::RequestQuit();
    return true;
}
