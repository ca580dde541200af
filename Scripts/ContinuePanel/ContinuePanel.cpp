/*
 * Runs the offer to go on after a game over and hands the answer to the play panel. EnterState
 * wires the buttons, then shows the texts and starts the countdown routine. Yes, no, back and the
 * end of the countdown all lead to Finish, which closes this panel and then tells the play panel
 * to continue or end the game. LeaveState unhooks the buttons and destroys the owner.
 */
#include "Scripts/ContinuePanel/ContinuePanel.h"

#include <string>

#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"

namespace {

const std::string kOfferTitle = "CONTINUE?";

// A reference that resolves to no text is skipped, so a template may leave one out.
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
    for (const engine::Ref<engine::Button>* button : {&_yesBtn, &_noBtn})
        if (engine::Button* shown = button->Get()) shown->onClick.RemoveAllListeners();
}

void ContinuePanel::Init() {
    // An empty value equals no score, so the next ShowScores writes both texts even when the score
    // is 0.
    shownScore_.reset();
    AudioService::PlayMusic_Clip(DefaultConst::loss, 1.0f);
    ShowOffer();
}

void ContinuePanel::ShowOffer() {
    SetText(_titleText, kOfferTitle);
    ShowScores();
    SetText(_descText, DefaultConst::continueCountTime);
    CountDown(countDownTime);
}

void ContinuePanel::ShowScores() {
    const GameData& data = *GameData::GetInstance();
    // The best score can only have moved with the score.
    if (shownScore_ == data.CurrentScore()) return;
    shownScore_ = data.CurrentScore();
    SetText(_scoreText, std::to_string(data.CurrentScore()));
    SetText(_bestText, std::to_string(data.BestScore()));
}

void ContinuePanel::CountDown(std::int32_t second) {
    // Only one countdown may run: two would both write the digits and each call Finish at its end.
    if (countDown_.IsSet()) StopRoutine(countDown_);
    countDown_ = StartRoutine(StartCountDown(second));
}

void ContinuePanel::Show(std::int32_t t) {
    // Two digits in two texts: 10 shows as "1" and "0", 7 as "0" and "7".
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
    // Zero is shown for a full wait too, so a start of 10 takes eleven waits before the game ends.
    for (std::int32_t t = second; t >= 0; --t) {
        Show(t);
        co_await seconds;
    }
    Finish(false);
}

void ContinuePanel::Finish(bool continuing) {
    auto* play = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>();
    // From here on only the local pointer and the parameter are used, no member, so the answer
    // does not depend on this panel outliving its closing.
    Valtrane::UI::UIMgr::CloseUI();
    // Opened over no game (a tool, a test), the answer has no game to go to.
    if (!play) return;
    if (continuing)
        play->ContinueGame();
    else
        play->EndGame();
}

bool ContinuePanel::OnBack() {
    Finish(false);
    return true;
}

void ContinuePanel::LeaveState() {
    // The button handlers capture this panel, so they go before its owner is destroyed.
    RemoveAllEventListener();
    engine::Destroy(&Owner());
}

// Registers ContinuePanel with its template fields when the registry is first used.
struct ContinuePanelFields {
    // A friend of ContinuePanel, as the fields it binds are private.
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<ContinuePanel>("ContinuePanel"))
            .Field("_descText", &ContinuePanel::_descText)
            .Field("_yesBtn", &ContinuePanel::_yesBtn)
            .Field("_noBtn", &ContinuePanel::_noBtn)
            .Field("_decadeText", &ContinuePanel::_decadeText)
            .Field("_unitText", &ContinuePanel::_unitText)
            .Field("_titleText", &ContinuePanel::_titleText)
            .Field("_offer", &ContinuePanel::_offer)
            .Field("_scoreText", &ContinuePanel::_scoreText)
            .Field("_bestText", &ContinuePanel::_bestText);
    }
};

namespace {
const engine::ComponentRegistrar<ContinuePanel> registrar(&ContinuePanelFields::Register);
}
