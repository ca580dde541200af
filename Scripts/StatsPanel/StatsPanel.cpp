/*
 * Fills the panel from the stored record on entry, then unhooks the button and destroys the
 * panel's object on exit. Entry loads the record once and passes its values to the texts, icon and
 * chart, while the best score comes from GameData. Each reference is tested before use, so an
 * unset one is skipped. The registrar at the end ties the private fields to their template names.
 */
#include "Scripts/StatsPanel/StatsPanel.h"

#include <string>

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/PlayerRecordStore.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

}  // namespace

void StatsPanel::EnterState() {
    if (engine::Button* close = _close.Get())
        close->onClick.AddListener([] { Valtrane::UI::UIMgr::CloseUI(); });
    const PlayerRecord record = PlayerRecordStore::Load();
    SetText(_gamesText, std::to_string(record.gamesPlayed));
    SetText(_bestText, std::to_string(GameData::GetInstance()->BestScore()));
    // A highest chip of 0 means none yet: the text shows "-" and the icon's object is switched off
    // below.
    SetText(_highestText, record.highestChip > 0 ? std::to_string(record.highestChip) : "-");
    SetText(_mergesText, std::to_string(record.totalMerges));
    if (engine::UiImage* icon = _highestIcon.Get()) {
        icon->Owner().SetActive(record.highestChip > 0);
        icon->SetSprite(Util::GetInstance()->SetChipIcon(record.highestChip));
    }
    if (ScoreChart* chart = _chart.Get()) chart->Show(record.lastScores);
}

void StatsPanel::LeaveState() {
    if (engine::Button* close = _close.Get()) close->onClick.RemoveAllListeners();
    engine::Destroy(&Owner());
}

// Registers StatsPanel with its template fields when the registry is first used.
struct StatsPanelFields {
    // Taking pointers to the private fields works only because StatsPanel names this struct a
    // friend.
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<StatsPanel>("StatsPanel"))
            .Field("_gamesText", &StatsPanel::_gamesText)
            .Field("_bestText", &StatsPanel::_bestText)
            .Field("_highestText", &StatsPanel::_highestText)
            .Field("_highestIcon", &StatsPanel::_highestIcon)
            .Field("_mergesText", &StatsPanel::_mergesText)
            .Field("_chart", &StatsPanel::_chart)
            .Field("_close", &StatsPanel::_close);
    }
};

namespace {
const engine::ComponentRegistrar<StatsPanel> registrar(&StatsPanelFields::Register);
}
