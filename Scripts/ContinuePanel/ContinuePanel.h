#pragma once

#include <cstdint>

#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/core/StepRoutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GameingPanel;

// Opened over the play panel at game over: a message and a countdown from 10 to 00 with a tick
// on the last six numbers. Yes continues the same game; no, or the countdown running out,
// starts a new one. Either way the panel closes.
class ContinuePanel : public Valtrane::UI::UIBase {
public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}

    engine::Ref<engine::Text> _descText;
    engine::Ref<engine::Button> _yesBtn;
    engine::Ref<engine::Button> _noBtn;
    engine::Ref<engine::Text> _decadeText;
    engine::Ref<engine::Text> _unitText;
    std::int32_t countDownTime = 10;
    engine::Wait seconds{1};

private:
    void AddEventListener();
    void RemoveAllEventListener();
    void Init();
    void CountDown(std::int32_t second);
    engine::StepRoutine StartCountDown(std::int32_t second);
    void Show(std::int32_t t);
    // Closes the panel, then lets the play panel go on or start afresh.
    void Finish(bool continuing);

    engine::RoutineHandle countDown_;
};
