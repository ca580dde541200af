#pragma once

#include "Atlas.h"

// A mock-up of the game built from the generated sprites, for judging the art by eye.
class PreviewSheet {
public:
    PreviewSheet(const Atlas& ui, const Atlas& theme, const Canvas& particle, const Canvas& ring)
        : ui_(ui), theme_(theme), particle_(particle), ring_(ring) {}

    Canvas compose() const;

private:
    void drawGameScreen(Canvas& sheet, Box screen) const;
    void drawPopup(Canvas& sheet, Box area) const;
    void drawCatalogue(Canvas& sheet, Box area) const;
    void drawEffectsAndChips(Canvas& sheet, Box area) const;
    void drawSprite(Canvas& sheet, const std::string& name, Box at) const;
    void drawChip(Canvas& sheet, int value, Vec center, float diameter) const;

    const Atlas& ui_;
    const Atlas& theme_;
    const Canvas& particle_;
    const Canvas& ring_;
};
