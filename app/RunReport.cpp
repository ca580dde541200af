#include "app/RunReport.h"

#include <nlohmann/json.hpp>

#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "engine/platform/Clipboard.h"

std::string RunReport(long long frames) {
    nlohmann::ordered_json report;
    report["frames"] = frames;
    report["panels"] = nlohmann::json::array();
    report["chips"] = nlohmann::json::array();
    // Services are only read, never made, here.
    if (Valtrane::UI::UIManager::IsVaildate()) {
        for (Valtrane::UI::UIBase* panel : Valtrane::UI::UIManager::GetInstance()->OpenPanels()) {
            report["panels"].push_back(panel->Owner().Name());
            if (auto* play = dynamic_cast<GameingPanel*>(panel))
                report["chips"] = play->ChipValues();
        }
    }
    const GameData* data = GameData::IsVaildate() ? GameData::GetInstance() : nullptr;
    report["score"] = data ? data->CurrentScore() : 0;
    report["best"] = data ? data->BestScore() : 0;
    report["goalChip"] = data ? data->CurrentGoalChipValue() : 0;
    nlohmann::ordered_json ordered;
    for (const char* key : {"frames", "panels", "score", "best", "goalChip", "chips"})
        ordered[key] = report[key];
    // What the run put on the clipboard, never what was there before it.
    if (const std::string& copied = engine::Clipboard::LastSetText(); !copied.empty())
        ordered["clipboard"] = copied;
    return ordered.dump();
}
