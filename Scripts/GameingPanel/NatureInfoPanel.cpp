/*
 * Drives a start screen whose offers depend on what is stored. Entering wires the buttons, then
 * loads the saved game and the best replay into saved_ and best_, which decide whether their
 * buttons show and what a click hands on. Starting or resuming a game prepares the stored state
 * first, then swaps this panel for the play panel. Leaving drops the listeners and destroys the
 * owner.
 */
#include "Scripts/GameingPanel/NatureInfoPanel.h"

#include <string>

#include "Scripts/Commom/UIPanel.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Replays.h"
#include "Scripts/Data/SavedGameStore.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/platform/Platform.h"

// A reference the template leaves empty is skipped, so a panel without one of these buttons or
// texts still opens. The listeners capture this, which is why LeaveState has to remove them.
void NatureInfoPanel::EnterState() {
    if (engine::Button* button = _btn.Get())
        button->onClick.AddListener([this] { ButtonOnClicked(); });
    if (engine::Button* button = _resume.Get())
        button->onClick.AddListener([this] { ResumeOnClicked(); });
    if (engine::Button* button = _watch.Get())
        button->onClick.AddListener([this] { WatchOnClicked(); });
    if (engine::Button* button = _stats.Get())
        button->onClick.AddListener([] { Valtrane::UI::UIMgr::OpenUI(UIPanel::StatsPanel); });
    OfferResume();
    OfferWatch();
    const GameData& data = *GameData::GetInstance();
    if (engine::Text* score = _scoreText.Get()) score->SetText(std::to_string(data.BestScore()));
    if (engine::UiImage* icon = _chipIcon.Get())
        icon->SetSprite(Util::GetInstance()->SetChipIcon(data.TotalChipValue()));
}

namespace {

// A button of a row of two keeps the middle while its partner is hidden.
void KeepTheMiddleAlone(const engine::Ref<engine::Button>& button,
                        const engine::Ref<engine::Button>& partner, bool partnerShown) {
    // A missing partner counts as hidden. Only x changes: a button at (-120, 40) goes to (0, 40),
    // while with its partner shown it keeps its template place. The move is not undone by a later
    // call with the partner shown.
    engine::Button* shown = button.Get();
    engine::LayoutRect* place = shown ? shown->Owner().Layout() : nullptr;
    if (place && !(partner.Get() && partnerShown))
        place->SetAnchoredPosition({0, place->AnchoredPosition().y});
}

}  // namespace

void NatureInfoPanel::OfferResume() {
    // The loaded game is kept, so a click resumes exactly what was offered without reading the
    // store again.
    saved_ = SavedGameStore::Load();
    if (engine::Button* resume = _resume.Get()) resume->Owner().SetActive(saved_.has_value());
    KeepTheMiddleAlone(_btn, _resume, saved_.has_value());
}

void NatureInfoPanel::OfferWatch() {
    best_ = Replays::Best();
    // A replay that cannot play here (another version or goal table) is not offered.
    if (best_ && !Replays::WhyUnplayable(*best_).empty()) best_.reset();
    // An unplayable replay has been dropped from best_ by now, so the button, the layout and the
    // click all follow the same test.
    if (engine::Button* watch = _watch.Get()) watch->Owner().SetActive(best_.has_value());
    KeepTheMiddleAlone(_stats, _watch, best_.has_value());
}

void NatureInfoPanel::WatchOnClicked() {
    if (best_) Replays::AskToWatch(*best_);
}

void NatureInfoPanel::ButtonOnClicked() {
    // The saved game is cleared before the play panel opens, so that panel cannot find the old one
    // in the store.
    SavedGameStore::Clear();
    Valtrane::UI::UIMgr::CloseUI();
    Valtrane::UI::UIMgr::OpenUI(UIPanel::GameingPanel);
}

void NatureInfoPanel::ResumeOnClicked() {
    // RESUME shows only with a saved game to resume.
    if (!saved_) return;
    // The game is handed over before the panels change: the play panel must find it when it opens,
    // and LeaveState destroys the owner of saved_. No member is used after CloseUI.
    GameData::GetInstance()->gameToResume = std::move(saved_);
    Valtrane::UI::UIMgr::CloseUI();
    Valtrane::UI::UIMgr::OpenUI(UIPanel::GameingPanel);
}

void NatureInfoPanel::LeaveState() {
    if (engine::Button* button = _btn.Get()) button->onClick.RemoveAllListeners();
    if (engine::Button* button = _resume.Get()) button->onClick.RemoveAllListeners();
    if (engine::Button* button = _watch.Get()) button->onClick.RemoveAllListeners();
    if (engine::Button* button = _stats.Get()) button->onClick.RemoveAllListeners();
    engine::Destroy(&Owner());
}

bool NatureInfoPanel::OnBack() {
    engine::Platform::RequestQuit();
    return true;
}

// Registers NatureInfoPanel with its template fields when the registry is first used.
struct NatureInfoPanelFields {
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<NatureInfoPanel>("NatureInfoPanel"))
            .Field("_btn", &NatureInfoPanel::_btn)
            .Field("_resume", &NatureInfoPanel::_resume)
            .Field("_watch", &NatureInfoPanel::_watch)
            .Field("_stats", &NatureInfoPanel::_stats)
            .Field("_chipIcon", &NatureInfoPanel::_chipIcon)
            .Field("_scoreText", &NatureInfoPanel::_scoreText);
    }
};

namespace {
const engine::ComponentRegistrar<NatureInfoPanel> registrar(&NatureInfoPanelFields::Register);
}
