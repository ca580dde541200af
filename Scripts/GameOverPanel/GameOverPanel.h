#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Data/GameTally.h"
#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

// The summary of a game that has ended, opened over the play panel: the score, the best score,
// the highest chip, drops, merges, the longest chain and the time played, as they stood at the
// end (chips that merge behind it change them no more). NEW GAME (or back) starts the next
// game; SHARE hands a picture of the final container with the score to the player
// (engine::PictureShare) and says where it went in a short line on the panel.
class GameOverPanel : public Valtrane::UI::UIBase {
    friend struct GameOverPanelFields;

public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}
    bool OnBack() override;
    void OnFrame() override;

    // The figures shown.
    const GameTally& Tally() const { return tally_; }
    // "m:ss" of whole seconds.
    static std::string Clock(float seconds);

private:
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _bestText;
    engine::Ref<engine::Text> _highestText;
    engine::Ref<engine::UiImage> _highestIcon;
    engine::Ref<engine::Text> _dropsText;
    engine::Ref<engine::Text> _mergesText;
    engine::Ref<engine::Text> _chainText;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> _toastText;
    engine::Ref<engine::Button> _newGameBtn;
    engine::Ref<engine::Button> _shareBtn;

    void Init();
    void NewGame();
    void Share();
    // The panel's own look left out and the score line over the container, while the picture
    // is drawn.
    void ShowForPicture(bool picture);
    void Toast(const std::string& line);

    // The shade and the frame: what the picture leaves out.
    engine::Ref<engine::SceneObject> _shade;
    engine::Ref<engine::SceneObject> _frame;
    // Over the container, shown in the picture alone.
    engine::Ref<engine::Text> _shareLine;
    GameTally tally_;
    std::int32_t score_ = 0;
    std::int32_t best_ = 0;
    // Seconds until the toast goes.
    float toastLeft_ = 0;
};
