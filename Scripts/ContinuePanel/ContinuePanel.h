#pragma once

#include <cstdint>
#include <optional>

#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StepRoutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GameingPanel;

// Opened over the play panel at a game over while the game still has its continue, with the
// sound "loss": the score, the best score, a message and a countdown from 10 to 00 with a tick
// on the last six numbers. Yes continues the same game; no or the countdown running out ends
// it, and its summary opens. Either way the panel closes.
class ContinuePanel : public Valtrane::UI::UIBase {
    friend struct ContinuePanelFields;

public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}
    // Back declines, as no does: the game ends.
    bool OnBack() override;
    // Chips that merge behind the panel still score: the numbers it shows follow.
    void OnFrame() override { ShowScores(); }

private:
    engine::Ref<engine::Text> _descText;
    engine::Ref<engine::Button> _yesBtn;
    engine::Ref<engine::Button> _noBtn;
    engine::Ref<engine::Text> _decadeText;
    engine::Ref<engine::Text> _unitText;
    engine::Ref<engine::Text> _titleText;
    // The group of the offer: score, best score, message, countdown, yes and no.
    engine::Ref<engine::SceneObject> _offer;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _bestText;

    void AddEventListener();
    void RemoveAllEventListener();
    void Init();
    void ShowOffer();
    // The score and best score, when the score has changed.
    void ShowScores();
    void CountDown(std::int32_t second);
    engine::StepRoutine StartCountDown(std::int32_t second);
    void Show(std::int32_t t);
    // Closes the panel, then lets the play panel go on or end the game.
    void Finish(bool continuing);

    std::int32_t countDownTime = 10;
    engine::Wait seconds{1};
    engine::RoutineHandle countDown_;
    std::optional<std::int32_t> shownScore_;
};
