#include "Scripts/ContinuePanel/ContinuePanel.h"

#include <string>

#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/Destroy.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

}  // namespace

void ContinuePanel::EnterState() {
    AddEventListener();
    Init();
}

void ContinuePanel::AddEventListener() {
    if (engine::Button* yes = _yesBtn.Get())
        yes->onClick.AddListener([this] {
            if (countDown_.IsSet()) StopRoutine(countDown_);
            Finish(true);
        });
    if (engine::Button* no = _noBtn.Get()) no->onClick.AddListener([this] { Finish(false); });
}

void ContinuePanel::RemoveAllEventListener() {
    if (engine::Button* yes = _yesBtn.Get()) yes->onClick.RemoveAllListeners();
    if (engine::Button* no = _noBtn.Get()) no->onClick.RemoveAllListeners();
}

void ContinuePanel::Init() {
    SetText(_descText, DefaultConst::continueCountTime);
    CountDown(countDownTime);
}

void ContinuePanel::CountDown(std::int32_t second) {
    if (countDown_.IsSet()) StopRoutine(countDown_);
    countDown_ = StartRoutine(StartCountDown(second));
}

void ContinuePanel::Show(std::int32_t t) {
    if (t >= 10) {
        SetText(_decadeText, std::to_string(t / 10));
        SetText(_unitText, std::to_string(t % 10));
        return;
    }
    SetText(_decadeText, "0");
    SetText(_unitText, std::to_string(t));
    if (t <= 5) AudioService::PlayMusic_Clip(DefaultConst::count, 1.0f);
}

engine::StepRoutine ContinuePanel::StartCountDown(std::int32_t second) {
    for (std::int32_t t = second; t >= 0; --t) {
        Show(t);
        co_await seconds;
    }
    Finish(false);
}

void ContinuePanel::Finish(bool continuing) {
    auto* play = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>();
    Valtrane::UI::UIMgr::CloseUI();
    if (!play) return;
    if (continuing)
        play->ContinueGame();
    else
        play->NewGame();
}

void ContinuePanel::LeaveState() {
    RemoveAllEventListener();
    engine::Destroy(&Owner());
}
