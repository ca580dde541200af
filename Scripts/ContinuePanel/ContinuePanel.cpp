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
const std::string kFinalTitle = "GAME OVER";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

void SetShown(const engine::Ref<engine::SceneObject>& group, bool shown) {
    if (engine::SceneObject* object = group.Get()) object->SetActive(shown);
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
    if (engine::Button* newGame = _newGameBtn.Get())
        newGame->onClick.AddListener([this] { Finish(false); });
}

void ContinuePanel::RemoveAllEventListener() {
    for (const engine::Ref<engine::Button>* button : {&_yesBtn, &_noBtn, &_newGameBtn})
        if (engine::Button* shown = button->Get()) shown->onClick.RemoveAllListeners();
}

void ContinuePanel::Init() {
    shownScore_.reset();
    AudioService::PlayMusic_Clip(DefaultConst::loss, 1.0f);
    const auto* play = Valtrane::UI::UIMgr::OpenPanel<GameingPanel>();
    offersContinue_ = !play || play->CanContinue();
    SetShown(_offer, offersContinue_);
    SetShown(_final, !offersContinue_);
    if (offersContinue_)
        ShowOffer();
    else
        ShowFinalScore();
}

void ContinuePanel::ShowOffer() {
    SetText(_titleText, kOfferTitle);
    ShowScores();
    SetText(_descText, DefaultConst::continueCountTime);
    CountDown(countDownTime);
}

void ContinuePanel::ShowFinalScore() {
    SetText(_titleText, kFinalTitle);
    ShowScores();
}

void ContinuePanel::ShowScores() {
    const GameData& data = *GameData::GetInstance();
    // The best score can only have moved with the score.
    if (shownScore_ == data.CurrentScore()) return;
    shownScore_ = data.CurrentScore();
    const std::string score = std::to_string(data.CurrentScore());
    const std::string best = std::to_string(data.BestScore());
    SetText(_scoreText, score);
    SetText(_bestText, best);
    SetText(_finalScoreText, score);
    SetText(_finalBestText, "BEST " + best);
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
    if (continuing && offersContinue_) return play->ContinueGame();
    play->EndGame();
    play->NewGame();
}

bool ContinuePanel::OnBack() {
    Finish(false);
    return true;
}

void ContinuePanel::LeaveState() {
    RemoveAllEventListener();
    engine::Destroy(&Owner());
}

// Registers ContinuePanel with its template fields when the registry is first used.
struct ContinuePanelFields {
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
            .Field("_bestText", &ContinuePanel::_bestText)
            .Field("_final", &ContinuePanel::_final)
            .Field("_finalScoreText", &ContinuePanel::_finalScoreText)
            .Field("_finalBestText", &ContinuePanel::_finalBestText)
            .Field("_newGameBtn", &ContinuePanel::_newGameBtn);
    }
};

namespace {
const engine::ComponentRegistrar<ContinuePanel> registrar(&ContinuePanelFields::Register);
}
