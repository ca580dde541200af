#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A long text read through a window of a few lines, moved by dragging a finger over the
// object (which takes presses with a PointerArea). Only the lines in view are drawn, so a
// text of any length costs one window of pixels.
class DragScroll : public engine::Component {
    friend struct DragScrollFields;

public:
    // Texts are cut into lines at '\n', and lines longer than `lineChars` at spaces.
    void SetText(const std::string& text);
    // The first line in view; from 0 to LineCount() - visibleLines.
    std::size_t FirstLine() const { return firstLine_; }
    void ScrollTo(std::size_t firstLine);
    std::size_t LineCount() const { return lines_.size(); }
    // Lines in view at once, and layout units a finger travels per line.
    int VisibleLines() const { return visibleLines; }
    float LineHeight() const { return lineHeight; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnFrame() override;

private:
    engine::Ref<engine::Text> _text;
    int visibleLines = 20;
    int lineChars = 60;
    // Layout units a finger travels per line.
    float lineHeight = 20;

    void Show();

    std::vector<std::string> lines_;
    std::size_t firstLine_ = 0;
    std::optional<int> finger_;
    // Travel not yet turned into whole lines, in layout units.
    float carried_ = 0;
};
