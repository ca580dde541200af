#pragma once

#include <optional>

#include "Scripts/Data/SavedGame.h"
#include "Valtrane/Framework/Tool/Replay.h"
#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

// The start screen of nature mode: the best score and the icon of the last merged chip, with a
// button that replaces it by the play panel for a new game and, beside it while a game in
// progress is saved, one that takes that game up again; under them, once a game has set the best
// score, one that watches that game again, beside the one that shows the player's record.
class NatureInfoPanel : public Valtrane::UI::UIBase {
    friend struct NatureInfoPanelFields;

public:
    void EnterState() override;
    void LeaveState() override;
    void PauseState() override {}
    void ResumeState() override {}
    // PLAY: a fresh game, the saved one forgotten.
    void ButtonOnClicked();
    // Back on the start screen leaves the game, as on any phone's first screen.
    bool OnBack() override;

private:
    engine::Ref<engine::Button> _btn;
    // Shown only while there is a saved game to resume.
    engine::Ref<engine::Button> _resume;
    // Shown only while the best game's replay is saved.
    engine::Ref<engine::Button> _watch;
    // Opens the player's record.
    engine::Ref<engine::Button> _stats;
    engine::Ref<engine::UiImage> _chipIcon;
    engine::Ref<engine::Text> _scoreText;

    void ResumeOnClicked();
    void OfferResume();
    void WatchOnClicked();
    void OfferWatch();

    std::optional<SavedGame> saved_;
    std::optional<Replay> best_;
};
