/*
 * Draws the latest scores as bars copied from one template bar, oldest on the left. Show picks the
 * scores and turns each into a share of the peak; PlaceBar turns index and share into position and
 * height. The peak is taken over all the scores given, so a high score too old to have a bar still
 * sets the scale.
 */
#include "Scripts/StatsPanel/ScoreChart.h"

#include <algorithm>
#include <string>

#include "Scripts/Data/Tunables.h"
#include "Valtrane/Framework/Extensions/Required.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayoutRect.h"
#include "engine/ui/UiImage.h"

namespace {

// The latest score's bar, in the gold of the best score on the start screen.
constexpr engine::Color kLatest{1, 0.85f, 0.3f, 1};

}  // namespace

void ScoreChart::Show(const std::vector<std::int32_t>& scores) {
    engine::SceneObject* bar = Required(_bar, *this, "_bar");
    if (engine::Text* empty = _emptyText.Get()) empty->Owner().SetActive(scores.empty());
    // max_element of an empty list gives the end iterator, which must not be read, hence the 0.
    const std::int32_t peak = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
    if (engine::Text* text = _peakText.Get()) {
        text->Owner().SetActive(!scores.empty());
        text->SetText("TOP " + std::to_string(peak));
    }
    if (!bar) return;
    // At least one slot is assumed, since a negative count cast to size_t would become huge. With
    // 3 slots and scores 80, 40, 20, 30, first is 1 and the shares are 0.5, 0.25 and 0.375, before
    // the least share is applied.
    const std::size_t shown = std::min(scores.size(), static_cast<std::size_t>(std::max(slots, 1)));
    const std::size_t first = scores.size() - shown;
    for (std::size_t i = 0; i < shown; ++i) {
        engine::SceneObject* copy = engine::Instantiate(*bar, bar->Parent());
        // A peak of 0 would divide by zero; the bars then get the least share.
        const float share = peak > 0 ? static_cast<float>(scores[first + i]) / peak : 0;
        PlaceBar(*copy, i, std::max(share, Tunables::ChartLeastShare), i + 1 == shown);
        bars_.emplace_back(copy);
    }
}

void ScoreChart::PlaceBar(engine::SceneObject& bar, std::size_t index, float share,
                          bool latest) const {
    bar.SetActive(true);
    const engine::SceneObject* area = _bar.Get() ? _bar.Get()->Parent() : nullptr;
    engine::LayoutRect* rect = bar.Layout();
    const engine::LayoutRect* room = area ? area->Layout() : nullptr;
    // A bar outside a laid-out chart area stays where it was copied.
    if (!rect || !room) return;
    const float slot = room->Width() / static_cast<float>(std::max(slots, 1));
    // The copy still has the template's size, so the template's height is that of a full share.
    const engine::Vec2 size = rect->SizeDelta();
    // Centres the bar in its slot, taking the position as its left edge: with slots 100 wide and a
    // bar of 40, index 1 gives 150 - 20 = 130.
    rect->SetAnchoredPosition(
        {slot * (static_cast<float>(index) + 0.5f) - size.x / 2, rect->AnchoredPosition().y});
    rect->SetSizeDelta({size.x, size.y * share});
    if (auto* image = bar.GetComponent<engine::UiImage>(); image && latest)
        image->SetColor(kLatest);
}

// Registers ScoreChart with its template fields when the registry is first used.
struct ScoreChartFields {
    static void Register() {
        engine::ComponentRegistry::Register<ScoreChart>("ScoreChart")
            .Field("_bar", &ScoreChart::_bar)
            .Field("_emptyText", &ScoreChart::_emptyText)
            .Field("_peakText", &ScoreChart::_peakText)
            .Field("slots", &ScoreChart::slots);
    }
};

namespace {
const engine::ComponentRegistrar<ScoreChart> registrar(&ScoreChartFields::Register);
}
