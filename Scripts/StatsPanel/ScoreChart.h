#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// The last scores as bars side by side, oldest on the left, each as tall as its share of the
// highest; the latest in its own colour. Bars are copies of `_bar`, laid along its parent.
class ScoreChart : public engine::Component {
    friend struct ScoreChartFields;

public:
    void Show(const std::vector<std::int32_t>& scores);
    // The bars shown, oldest first.
    const std::vector<engine::Ref<engine::SceneObject>>& Bars() const { return bars_; }

private:
    // A bar anchored at the bottom left of the chart, hidden; its height is the chart's.
    engine::Ref<engine::SceneObject> _bar;
    // Shown instead while there is no score.
    engine::Ref<engine::Text> _emptyText;
    // The highest score, written at the top of the chart.
    engine::Ref<engine::Text> _peakText;
    // Bars the chart has room for, side by side.
    int slots = 20;

    void PlaceBar(engine::SceneObject& bar, std::size_t index, float share, bool latest) const;

    std::vector<engine::Ref<engine::SceneObject>> bars_;
};
