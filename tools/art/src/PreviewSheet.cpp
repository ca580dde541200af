/*
 * Composes one large picture from finished sprites: a game screen, a popup, a catalogue and a
 * strip of effects and chips. compose() lays the background over the whole sheet and hands each
 * part its own rectangle. The parts take sprites from the two atlases, and in drawSprite a border
 * decides whether one is stretched in nine pieces or scaled whole. Positions are sheet pixels with
 * y pointing down, and later draws cover earlier ones. The atlases and canvases are held by
 * reference, so they must outlive the PreviewSheet.
 */
#include "PreviewSheet.h"

#include <algorithm>
#include <cmath>

namespace {

void drawScaled(Canvas& target, const Canvas& image, Box at) {
    // Rounding may give 0 for a very thin box, so each side is held to at least one pixel.
    const int w = std::max(1, int(std::lround(at.width())));
    const int h = std::max(1, int(std::lround(at.height())));
    target.draw(image.resized(w, h), int(std::lround(at.x0)), int(std::lround(at.y0)));
}

// Stretches like the engine will: corners kept, edges stretched one way, middle both ways.
void drawNineSlice(Canvas& target, const Canvas& image, const Atlas::Border& border, Box at) {
    // Border order is left, bottom, right, top, while the rows below run from the top. An image
    // 224 wide with side borders of 62 is cut at 0, 62, 162 and 224; drawn 560 wide, only the
    // middle grows, from 100 to 436.
    const auto [left, bottom, right, top] = border;
    const int xs[] = {0, left, image.width() - right, image.width()};
    const int ys[] = {0, top, image.height() - bottom, image.height()};
    const float dx[] = {at.x0, at.x0 + float(left), at.x1 - float(right), at.x1};
    const float dy[] = {at.y0, at.y0 + float(top), at.y1 - float(bottom), at.y1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int sw = xs[col + 1] - xs[col];
            const int sh = ys[row + 1] - ys[row];
            // Borders that meet or are zero leave some pieces empty, with nothing to crop.
            if (sw <= 0 || sh <= 0) continue;
            drawScaled(target, image.cropped(xs[col], ys[row], sw, sh),
                       {dx[col], dy[row], dx[col + 1], dy[row + 1]});
        }
    }
}

Box around(Vec center, float w, float h) {
    return {center.x - w / 2, center.y - h / 2, center.x + w / 2, center.y + h / 2};
}

}  // namespace

Canvas PreviewSheet::compose() const {
    Canvas sheet(1980, 1600);
    drawScaled(sheet, ui_.sprite("background").image, {0, 0, 1980, 1600});
    drawGameScreen(sheet, {0, 0, 720, 1280});
    drawPopup(sheet, {740, 0, 1340, 1280});
    drawCatalogue(sheet, {1360, 0, 1980, 1280});
    drawEffectsAndChips(sheet, {0, 1290, 1980, 1600});
    return sheet;
}

void PreviewSheet::drawSprite(Canvas& sheet, const std::string& name, Box at) const {
    const Atlas::Sprite& sprite = ui_.sprite(name);
    if (sprite.border) {
        drawNineSlice(sheet, sprite.image, *sprite.border, at);
    } else {
        drawScaled(sheet, sprite.image, at);
    }
}

// The theme atlas names its chips by plain decimal value, so 1024 looks up "1024".
void PreviewSheet::drawChip(Canvas& sheet, int value, Vec center, float diameter) const {
    drawScaled(sheet, theme_.sprite(std::to_string(value)).image,
               around(center, diameter, diameter));
}

void PreviewSheet::drawGameScreen(Canvas& sheet, Box screen) const {
    drawSprite(sheet, "background", screen);
    drawSprite(sheet, "topbar", {16, 16, 704, 150});
    drawSprite(sheet, "goal_slot", around({90, 84}, 112, 112));
    drawChip(sheet, 1024, {90, 81}, 84);
    drawSprite(sheet, "score_box", {170, 50, 430, 118});
    drawSprite(sheet, "button_round", around({640, 82}, 88, 88));
    drawSprite(sheet, "icon_settings", around({640, 78}, 64, 64));
    drawSprite(sheet, "star", around({470, 84}, 48, 48));

    const Box well{40, 250, 680, 1200};
    drawSprite(sheet, "container", well);
    drawSprite(sheet, "wall", {well.x0, well.y0 + 30, well.x0 + 32, well.y1});
    drawSprite(sheet, "wall", {well.x1 - 32, well.y0 + 30, well.x1, well.y1});
    drawSprite(sheet, "floor", {well.x0, well.y1 - 32, well.x1, well.y1});
    // Inset by 36, which clears the 32-pixel walls by 4 on either side.
    drawSprite(sheet, "deadline", {well.x0 + 36, 360, well.x1 - 36, 368});
    // Three copies, from 250, 506 and 762, hang below the waiting chip, whose lower edge is at
    // 245. The pile is drawn later and goes over them.
    for (float y = 250; y < 1000; y += 256) drawSprite(sheet, "aimline", {356, y, 364, y + 256});
    drawChip(sheet, 8, {360, 205}, 80);

    // x and y are the centre and d the diameter. The four largest chips in the pile rest on one
    // line: 1083 + 75 and 1091 + 67 both give 1158.
    struct Placed {
        int value;
        float x;
        float y;
        float d;
    };
    constexpr Placed kPile[] = {
        {1024, 150, 1083, 150}, {512, 296, 1091, 134}, {256, 436, 1097, 122}, {128, 565, 1101, 114},
        {64, 118, 952, 104},    {32, 224, 978, 94},    {16, 325, 968, 88},    {8, 420, 990, 80},
        {4, 505, 1000, 74},     {2, 590, 1020, 68},    {64, 470, 910, 104},   {2, 575, 950, 68}};
    for (const Placed& p : kPile) drawChip(sheet, p.value, {p.x, p.y}, p.d);

    // A merge in progress: tinted burst over a fresh chip.
    drawChip(sheet, 128, {250, 860}, 114);
    drawScaled(sheet, ring_, around({250, 860}, 200, 200));
    drawScaled(sheet, particle_, around({175, 800}, 36, 36));
    drawScaled(sheet, particle_, around({330, 815}, 28, 28));
    drawScaled(sheet, particle_, around({300, 930}, 22, 22));
}

void PreviewSheet::drawPopup(Canvas& sheet, Box area) const {
    const float x = area.x0;
    drawSprite(sheet, "logo", {x, 30, x + 600, 230});
    drawSprite(sheet, "panel", {x + 20, 270, x + 580, 900});
    drawSprite(sheet, "button_round", around({x + 540, 300}, 84, 84));
    drawSprite(sheet, "icon_close", around({x + 540, 296}, 60, 60));

    const std::pair<const char*, const char*> rows[] = {{"icon_sound", "switch_on"},
                                                        {"icon_vibration", "switch_off"}};
    float y = 360;
    for (const auto& [icon, toggle] : rows) {
        drawSprite(sheet, "button_round", around({x + 130, y + 40}, 96, 96));
        drawSprite(sheet, icon, around({x + 130, y + 36}, 70, 70));
        drawSprite(sheet, toggle, {x + 330, y + 4, x + 466, y + 76});
        y += 130;
    }
    drawSprite(sheet, "bar_back", {x + 80, 640, x + 520, 688});
    // Inset 6 pixels within the bar's back and stopped short on the right, to show a partly filled
    // bar.
    drawSprite(sheet, "bar_fill", {x + 86, 646, x + 380, 682});
    drawSprite(sheet, "button_green", {x + 80, 740, x + 290, 860});
    drawSprite(sheet, "button_red", {x + 310, 740, x + 520, 860});
    drawSprite(sheet, "button_blue", {x + 40, 950, x + 300, 1060});
    drawSprite(sheet, "button_yellow", {x + 320, 950, x + 560, 1060});
    drawSprite(sheet, "score_box", {x + 60, 1110, x + 540, 1190});
}

void PreviewSheet::drawCatalogue(Canvas& sheet, Box area) const {
    // Every sprite at its own size, packed in rows.
    float x = area.x0;
    float y = area.y0 + 16;
    float rowHeight = 0;
    for (const Atlas::Sprite& sprite : ui_.sprites()) {
        const Canvas& image = sprite.image;
        if (sprite.name == "background" || sprite.name == "logo") continue;
        // Wraps before drawing, moving down by the tallest sprite of the finished row plus 12. A
        // sprite wider than the area is still drawn, at the start of a row.
        if (x + float(image.width()) > area.x1) {
            x = area.x0;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        sheet.draw(image, int(x), int(y));
        x += float(image.width()) + 12;
        rowHeight = std::max(rowHeight, float(image.height()));
    }
}

void PreviewSheet::drawEffectsAndChips(Canvas& sheet, Box area) const {
    // The white effects only show up on something dark.
    const Box stage{area.x0 + 16, area.y0, area.x0 + 380, area.y0 + 280};
    sheet.fill(shape::roundedBox(stage, 16), paint::solid(Rgba::hex(0x1B2258, 0.85f)));
    sheet.draw(particle_, int(stage.x0 + 12), int(stage.y0 + 12));
    sheet.draw(ring_, int(stage.x0 + 96), int(stage.y0 + 12));
    float x = stage.x1 + 24;
    for (const Atlas::Sprite& chip : theme_.sprites()) {
        drawScaled(sheet, chip.image, {x, area.y0 + 60, x + 150, area.y0 + 210});
        // A step of 158 leaves 8 pixels between chips. Starting at 404, ten of them end at 1976,
        // just within the 1980-pixel sheet.
        x += 158;
    }
}
