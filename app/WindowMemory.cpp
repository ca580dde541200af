/*
 * Writes the window's placement as text and reads it back. Recall layers three sources: the
 * default size, the kept placement if it reads well, then the size from --window. Both functions
 * need the store open, so StopGame calls Remember before it closes Preferences.
 */
#include "app/WindowMemory.h"

#include <sstream>
#include <string>

#include "engine/storage/Preferences.h"

namespace WindowMemory {
namespace {

const std::string WindowPlacementKey = "WindowPlacementKey";
constexpr int kSmallest = 16;
constexpr int kLargest = 8192;

// Only sizes are checked, both limits included; the position may be any number, negative too.
bool Plausible(int size) {
    return size >= kSmallest && size <= kLargest;
}

}  // namespace

engine::WindowPlacement Recall(const Options& options) {
    engine::WindowPlacement placement{engine::Display::DefaultWindowWidth,
                                      engine::Display::DefaultWindowHeight};
    // "100 50 720 1280" is taken; an empty text, three numbers or a fifth word are not.
    std::istringstream kept(engine::Preferences::Store().GetString(WindowPlacementKey));
    int x = 0, y = 0, width = 0, height = 0;
    // A damaged text is passed over: the window opens as at first.
    if (kept >> x >> y >> width >> height && (kept >> std::ws).eof() && Plausible(width) &&
        Plausible(height))
        placement = {width, height, true, x, y};
    // The kept position still holds under a size from --window.
    if (options.window) {
        placement.width = options.window->first;
        placement.height = options.window->second;
    }
    return placement;
}

void Remember() {
    const std::optional<engine::WindowPlacement> placement =
        engine::Display::CurrentWindowPlacement();
    // Returning here leaves the text kept earlier as it was.
    if (!placement) return;
    engine::Preferences::Store().SetString(
        WindowPlacementKey, std::to_string(placement->x) + " " + std::to_string(placement->y) +
                                " " + std::to_string(placement->width) + " " +
                                std::to_string(placement->height));
}

}  // namespace WindowMemory
