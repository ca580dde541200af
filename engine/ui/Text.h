#pragma once

#include <memory>
#include <string>

#include "engine/render/TextLook.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UTF-8 text in DejaVu Sans, placed in the object's rectangle by its alignment. Lines are
// separated by '\n' and not wrapped. Sizes are layout units. With bestFit the font size is
// the largest from minSize to maxSize at which the text fits the rectangle. The text's pixels
// are made once and again only when the text, a size, the style, the alignment or the line
// spacing change; the colour costs nothing.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool bestFit) { bestFit_ = bestFit; }
    int MinSize() const { return minSize_; }
    void SetMinSize(int size) { minSize_ = size; }
    int MaxSize() const { return maxSize_; }
    void SetMaxSize(int size) { maxSize_ = size; }

    void Draw(Painter& painter, const GraphicPass& pass) const override;

    // The pixels last drawn; the renderer's, kept here so that they go with the text.
    const std::shared_ptr<void>& RenderCache() const { return renderCache_; }

private:
    friend struct UiFields;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    mutable std::shared_ptr<void> renderCache_;
};

}  // namespace engine
