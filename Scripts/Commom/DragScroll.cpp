/*
 * Splits a text into lines once, then shows a window of them that follows a finger. SetText fills
 * lines_ and goes to the top; OnPointerDown picks the finger, and OnFrame turns its travel into
 * whole lines for ScrollTo. ScrollTo keeps firstLine_ in range and calls Show only when it has
 * changed, so a still finger costs no text update.
 */
#include "Scripts/Commom/DragScroll.h"

#include <algorithm>
#include <cmath>

#include "Valtrane/Framework/Extensions/Required.h"
#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasMapping.h"
#include "engine/ui/PointerEvent.h"

namespace {

// Cuts one line at the last space before `width` characters (UTF-8 bytes that begin a
// character count; a word longer than a line is cut where it must).
void Wrap(const std::string& line, std::size_t width, std::vector<std::string>& out) {
    std::size_t start = 0;
    while (true) {
        std::size_t chars = 0, end = start, lastSpace = std::string::npos;
        while (end < line.size() && chars < width) {
            if (line[end] == ' ') lastSpace = end;
            // Looks at the following byte, so a character counts once all its bytes are passed and
            // a cut cannot fall inside one. At the end of the line that byte is the string's
            // closing zero.
            if ((static_cast<unsigned char>(line[++end]) & 0xC0) != 0x80) ++chars;
        }
        if (end >= line.size()) break;
        // With a width of 6, "one two three" has its last space at 3 and gives "one", then "two"
        // and "three".
        const std::size_t cut =
            lastSpace != std::string::npos && lastSpace > start ? lastSpace : end;
        out.push_back(line.substr(start, cut - start));
        start = line[cut] == ' ' ? cut + 1 : cut;
    }
    out.push_back(line.substr(start));
}

}  // namespace

void DragScroll::SetText(const std::string& text) {
    lines_.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // The width must be at least 1: at 0 the loop in Wrap would not advance.
        Wrap(text.substr(start, end - start), static_cast<std::size_t>(std::max(1, lineChars)),
             lines_);
        start = end + 1;
    }
    // Set here, not through ScrollTo, which would skip the redraw when the window is already at
    // the top.
    firstLine_ = 0;
    Show();
}

void DragScroll::ScrollTo(std::size_t firstLine) {
    const std::size_t visible = static_cast<std::size_t>(std::max(1, visibleLines));
    // Compared first because the sizes are unsigned. 50 lines in a window of 20 stop at 30.
    const std::size_t last = lines_.size() > visible ? lines_.size() - visible : 0;
    firstLine = std::min(firstLine, last);
    if (firstLine == firstLine_) return;
    firstLine_ = firstLine;
    Show();
}

void DragScroll::OnPointerDown(const engine::PointerEvent& event) {
    finger_ = event.pointerId;
    carried_ = 0;
}

void DragScroll::OnFrame() {
    if (!finger_) return;
    const engine::Touch* touch = nullptr;
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (engine::Input::GetTouch(i).fingerId == *finger_) touch = &engine::Input::GetTouch(i);
    if (!touch || touch->phase == engine::TouchPhase::Ended) {
        finger_.reset();
        return;
    }
    // A finger moving up (screen y falling) brings later lines into view.
    carried_ -= touch->deltaPosition.y / engine::CanvasMapping::Current().Scale();
    // Rounds toward zero and leaves the rest for later frames: at 20 units a line, 50 gives 2
    // lines and keeps 10, and -50 gives -2 and keeps -10.
    const float lines = std::trunc(carried_ / lineHeight);
    if (lines == 0) return;
    carried_ -= lines * lineHeight;
    // Signed, so that a drag past the top goes below zero and is stopped there before the cast.
    const auto moved = static_cast<std::ptrdiff_t>(lines);
    const auto first = static_cast<std::ptrdiff_t>(firstLine_) + moved;
    ScrollTo(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, first)));
}

void DragScroll::Show() {
    engine::Text* text = Required(_text, *this, "_text");
    if (!text) return;
    std::string shown;
    const std::size_t end =
        std::min(lines_.size(), firstLine_ + static_cast<std::size_t>(std::max(1, visibleLines)));
    for (std::size_t i = firstLine_; i < end; ++i) {
        if (i > firstLine_) shown += '\n';
        shown += lines_[i];
    }
    text->SetText(std::move(shown));
}

// Registers DragScroll with its template fields when the registry is first used.
struct DragScrollFields {
    static void Register() {
        engine::ComponentRegistry::Register<DragScroll>("DragScroll")
            .Field("_text", &DragScroll::_text)
            .Field("visibleLines", &DragScroll::visibleLines)
            .Field("lineChars", &DragScroll::lineChars)
            .Field("lineHeight", &DragScroll::lineHeight);
    }
};

namespace {
const engine::ComponentRegistrar<DragScroll> registrar(&DragScrollFields::Register);
}
