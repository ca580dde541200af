/*
 * Gathers the state of the running game into one JSON string. Facts go into a first object as they
 * are found, and are then copied into a second one in the order they are printed. Panels come from
 * the UI manager, chips from the play panel among them, and scores from the game data; where a
 * source is absent, its keys keep an empty, null or zero value.
 */
#include "app/RunReport.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "engine/platform/Clipboard.h"

namespace {

// Layout units to a tenth, as a JSON pair.
nlohmann::json Place(engine::Vec2 at) {
    // Rounds in double, since a float widened for output would show its error: 12.34 becomes
    // 123.4, then 123, and prints as 12.3.
    const auto tenth = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    return nlohmann::json::array({tenth(at.x), tenth(at.y)});
}

nlohmann::json Places(const std::vector<engine::Vec2>& places) {
    nlohmann::json all = nlohmann::json::array();
    for (engine::Vec2 at : places) all.push_back(Place(at));
    return all;
}

// The chip waiting to be dropped, or null.
nlohmann::json Held(const GameingPanel& play) {
    const GameObjectItem* held = play.HeldChip();
    // A chip without a rect has no place to report, so it counts as no chip.
    if (!held || !held->Rect()) return nullptr;
    return {{"value", held->ChipValue()}, {"place", Place(held->Rect()->AnchoredPosition())}};
}

}  // namespace

std::string RunReport(long long frames) {
    nlohmann::ordered_json report;
    report["frames"] = frames;
    report["panels"] = nlohmann::json::array();
    report["chips"] = nlohmann::json::array();
    report["places"] = nlohmann::json::array();
    report["held"] = nullptr;
    // Services are only read, never made, here.
    if (Valtrane::UI::UIManager::IsVaildate()) {
        for (Valtrane::UI::UIBase* panel : Valtrane::UI::UIManager::GetInstance()->OpenPanels()) {
            report["panels"].push_back(panel->Owner().Name());
            if (auto* play = dynamic_cast<GameingPanel*>(panel)) {
                report["chips"] = play->ChipValues();
                report["places"] = Places(play->ChipPlaces());
                report["held"] = Held(*play);
            }
        }
    }
    const GameData* data = GameData::IsVaildate() ? GameData::GetInstance() : nullptr;
    report["score"] = data ? data->CurrentScore() : 0;
    report["best"] = data ? data->BestScore() : 0;
    report["goalChip"] = data ? data->CurrentGoalChipValue() : 0;
    nlohmann::ordered_json ordered;
    // A key added to the report above must be listed here too, or it is left out of the output.
    for (const char* key :
         {"frames", "panels", "score", "best", "goalChip", "chips", "places", "held"})
        ordered[key] = report[key];
    // What the run put on the clipboard, never what was there before it.
    if (const std::string& copied = engine::Clipboard::LastSetText(); !copied.empty())
        ordered["clipboard"] = copied;
    return ordered.dump();
}
