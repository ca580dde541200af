/*
 * Command-line tool that generates the game's art. A normal run paints the theme and interface
 * atlases and the burst effects into the resources folder, then writes whichever extra pictures
 * were asked for. The separate --see mode reads an existing picture and writes a colour-vision
 * sheet from it. The painters draw in memory and report failure by throwing, which main turns into
 * a message and an exit code: 0 for success, 1 for a failed run, 2 for a command line it does not
 * understand.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "AppIconPainter.h"
#include "Atlas.h"
#include "ChipPainter.h"
#include "EffectPainter.h"
#include "IcoFile.h"
#include "IconPainter.h"
#include "LogoPainter.h"
#include "PanelPainter.h"
#include "PlayfieldPainter.h"
#include "PreviewSheet.h"
#include "VisionSheet.h"

namespace {

// Sprites are looked up by name: value 2 is stored as "2" with its number and as "body_2" without.
// The values come from kValues, so a value added there gets both sprites.
Atlas themeAtlas(const ChipPainter& chips) {
    Atlas atlas(1400);
    for (int value : ChipPainter::kValues)
        atlas.add(std::to_string(value), chips.paint(value, 256));
    for (int value : ChipPainter::kValues)
        atlas.add("body_" + std::to_string(value), chips.paintBody(value, 256));
    atlas.add("warning", ChipPainter::paintWarning(256));
    atlas.add("warning_ring", ChipPainter::paintWarningRing(256));
    return atlas;
}

void addSliced(Atlas& atlas, std::string name, WidgetPainter::Sliced sliced) {
    atlas.add(std::move(name), std::move(sliced.image), sliced.border);
}

// The names are the keys by which sprites are found, PreviewSheet included, so renaming one means
// changing its users too. Sprites that must stretch go through addSliced, the rest keep their
// painted proportions.
Atlas uiAtlas(const LogoPainter& logo) {
    Atlas atlas(1224);
    atlas.add("background", PlayfieldPainter::background(540, 960));
    addSliced(atlas, "container", PanelPainter::container());
    addSliced(atlas, "wall", PlayfieldPainter::wall());
    addSliced(atlas, "floor", PlayfieldPainter::floor());
    atlas.add("deadline", PlayfieldPainter::deadline());
    atlas.add("deadline_solid", PlayfieldPainter::deadlineSolid());
    atlas.add("aimline", PlayfieldPainter::aimLine());
    addSliced(atlas, "topbar", PanelPainter::topBar());
    addSliced(atlas, "panel", PanelPainter::panel());
    addSliced(atlas, "button_green", WidgetPainter::button(Rgba::hex(0x4CCB5A)));
    addSliced(atlas, "button_red", WidgetPainter::button(Rgba::hex(0xFF5A4E)));
    addSliced(atlas, "button_blue", WidgetPainter::button(Rgba::hex(0x3F9CF2)));
    addSliced(atlas, "button_yellow", WidgetPainter::button(Rgba::hex(0xFFC531)));
    atlas.add("button_round", WidgetPainter::roundButton(Rgba::hex(0x3F9CF2)));
    atlas.add("icon_settings", IconPainter::settings(96));
    atlas.add("icon_close", IconPainter::close(96));
    atlas.add("icon_sound", IconPainter::sound(96));
    atlas.add("icon_vibration", IconPainter::vibration(96));
    atlas.add("icon_music", IconPainter::music(96));
    atlas.add("icon_motion", IconPainter::motion(96));
    atlas.add("switch_on", WidgetPainter::toggle(true));
    atlas.add("switch_off", WidgetPainter::toggle(false));
    atlas.add("goal_slot", PanelPainter::goalSlot());
    addSliced(atlas, "score_box", PanelPainter::scoreBox());
    addSliced(atlas, "bar_back", WidgetPainter::barBack());
    addSliced(atlas, "bar_fill", WidgetPainter::barFill());
    atlas.add("logo", logo.paint(600, 200));
    atlas.add("star", IconPainter::star(64));
    return atlas;
}

// Output paths for the optional pictures; an empty one means that picture is not made.
struct Pictures {
    std::string preview;
    std::string vision;
    std::string web;
};

// The browser page's icons, named as its manifest names them.
void writeWebIcons(const std::filesystem::path& folder, const ChipPainter& chips) {
    std::filesystem::create_directories(folder);
    for (int size : {192, 512})
        AppIconPainter::icon(chips, size)
            .savePng((folder / ("icon-" + std::to_string(size) + ".png")).string());
    AppIconPainter::maskable(chips, 512).savePng((folder / "icon-maskable-512.png").string());
    std::vector<Canvas> favicons;
    // The sizes must stay within 256, beyond which writeIco throws.
    for (int size : {16, 32, 48}) favicons.push_back(AppIconPainter::favicon(chips, size));
    writeIco((folder / "favicon.ico").string(), favicons);
}

int run(const std::filesystem::path& resources, const Pictures& pictures) {
    // Must be declared before the painters and outlive them: ChipPainter and LogoPainter keep
    // references to it, not copies.
    const FontLibrary fonts;
    const ChipPainter chips(fonts);
    const Atlas theme = themeAtlas(chips);
    const Atlas ui = uiAtlas(LogoPainter(fonts, chips));
    const Canvas particle = EffectPainter::particle(64);
    const Canvas ring = EffectPainter::ring(256);

    // The sprites and effects come before the optional pictures, so a bad preview path fails only
    // once the game's own art has been written.
    const auto sprites = resources / "Texture" / "SpriteAltas";
    theme.write(sprites, "theme");
    ui.write(sprites, "ui");
    std::filesystem::create_directories(resources / "Effects");
    particle.savePng((resources / "Effects" / "FX_Boom_particle.png").string());
    ring.savePng((resources / "Effects" / "FX_Boom_ring.png").string());

    // PreviewSheet refers to these atlases and canvases without owning them, so they have to stay
    // alive until compose returns.
    if (!pictures.preview.empty())
        PreviewSheet(ui, theme, particle, ring).compose().savePng(pictures.preview);
    if (!pictures.vision.empty()) VisionSheet(fonts, chips).compose().savePng(pictures.vision);
    if (!pictures.web.empty()) writeWebIcons(pictures.web, chips);
    return 0;
}

}  // namespace

// A picture of play as the red-green deficiencies see it, beside normal vision.
int see(const std::string& picture, const std::string& sheet) {
    const FontLibrary fonts;
    // composeSeen draws no chips, but the VisionSheet constructor needs a painter to refer to.
    const ChipPainter chips(fonts);
    VisionSheet(fonts, chips).composeSeen(Canvas::loadPng(picture)).savePng(sheet);
    return 0;
}

int main(int argc, char** argv) {
    // Tested before the normal parsing, because a folder with one option also makes argc 4; only
    // the first argument tells them apart.
    if (argc == 4 && std::string(argv[1]) == "--see") {
        try {
            return see(argv[2], argv[3]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cannot see %s: %s\n", argv[2], e.what());
            return 1;
        }
    }
    Pictures pictures;
    // The program name, the folder and whole option-value pairs make an even count: a folder with
    // two options gives 6. An option without its value makes the count odd and leads to the usage
    // text.
    bool understood = argc >= 2 && argc % 2 == 0;
    // Steps over pairs and stops at the first unknown option. A repeated option keeps its last
    // value, and with argc 2 the loop does not run, leaving just the required art.
    for (int i = 2; understood && i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--preview")
            pictures.preview = argv[i + 1];
        else if (option == "--vision")
            pictures.vision = argv[i + 1];
        else if (option == "--web")
            pictures.web = argv[i + 1];
        else
            understood = false;
    }
    if (!understood) {
        std::fprintf(stderr,
                     "usage: %s <assets/Resources folder> [--preview <png>] [--vision <png>]"
                     " [--web <icons folder>]\n"
                     "       %s --see <picture png> <sheet png>\n",
                     argv[0], argv[0]);
        return 2;
    }
    try {
        return run(argv[1], pictures);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "art generation failed: %s\n", e.what());
        return 1;
    }
}
