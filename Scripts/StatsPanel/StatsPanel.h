#pragma once

#include "Scripts/StatsPanel/ScoreChart.h"
#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

// The player's record at a glance, from the start screen: games played, the best score, the
// highest chip ever made, the merges of every game and the last scores as a chart.
class StatsPanel : public Valtrane::UI::UIBase {
    friend struct StatsPanelFields;

public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}

private:
    engine::Ref<engine::Text> _gamesText;
    engine::Ref<engine::Text> _bestText;
    engine::Ref<engine::Text> _highestText;
    // The highest chip's own picture, hidden before the first merge.
    engine::Ref<engine::UiImage> _highestIcon;
    engine::Ref<engine::Text> _mergesText;
    engine::Ref<ScoreChart> _chart;
    engine::Ref<engine::Button> _close;
};
