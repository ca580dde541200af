/*
 * Keeps the window's placement between runs as four numbers in the preferences store. Remember
 * writes them, and Recall reads them back through SavedPlacement, which checks the text before it
 * is used. Text that fails the check costs a warning and falls back to the default size, and a
 * window size given in the options replaces the stored one.
 */
#include "app/WindowMemory.h"

#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"

namespace WindowMemory {
namespace {

const std::string WindowPlacementKey = "WindowPlacementKey";
// Both bounds are allowed sizes: 16 and 8192 pass, 15 and 8193 do not.
constexpr int kSmallest = 16;
constexpr int kLargest = 8192;
// No desktop reaches this far from its origin; within it, a place plus a size stays far from
// the int limits wherever it is added up.
constexpr int kFarthest = 1 << 20;

bool Plausible(int size) {
    return size >= kSmallest && size <= kLargest;
}

bool OnSomeDesktop(int coordinate) {
    return coordinate >= -kFarthest && coordinate <= kFarthest;
}

// The saved placement, or none (with one warning) when its text is damaged or out of bounds.
std::optional<engine::WindowPlacement> SavedPlacement(const std::string& text) {
    // The text puts the place first, the struct the size: "40 60 800 600" becomes {800, 600, true,
    // 40, 60}. A missing number or one too large for an int fails the extraction; anything but
    // white space after the fourth, as in "600.5", fails the end-of-text test.
    std::istringstream saved(text);
    int x = 0, y = 0, width = 0, height = 0;
    if (saved >> x >> y >> width >> height && (saved >> std::ws).eof() && Plausible(width) &&
        Plausible(height) && OnSomeDesktop(x) && OnSomeDesktop(y))
        return engine::WindowPlacement{width, height, true, x, y};
    engine::Log::Warning("'" + WindowPlacementKey + "' in the player's store holds '" + text +
                         "', which is no window placement (X Y WIDTH HEIGHT: sizes " +
                         std::to_string(kSmallest) + " to " + std::to_string(kLargest) +
                         ", places within " + std::to_string(kFarthest) +
                         " of the origin); the window opens as at first");
    return std::nullopt;
}

}  // namespace

engine::WindowPlacement Recall(const Options& options) {
    engine::WindowPlacement placement{engine::Display::DefaultWindowWidth,
                                      engine::Display::DefaultWindowHeight};
    const std::string text = engine::Preferences::Store().GetString(WindowPlacementKey);
    // Empty text means nothing is saved, so it keeps the default without a warning.
    if (!text.empty()) placement = SavedPlacement(text).value_or(placement);
    // Only the size is replaced; a remembered place still applies.
    if (options.window) {
        placement.width = options.window->first;
        placement.height = options.window->second;
    }
    return placement;
}

void Remember() {
    const std::optional<engine::WindowPlacement> placement =
        engine::Display::CurrentWindowPlacement();
    // Without a placement the stored one is left as it was.
    if (!placement) return;
    // The order and the spaces must match what SavedPlacement reads.
    engine::Preferences::Store().SetString(
        WindowPlacementKey, std::to_string(placement->x) + " " + std::to_string(placement->y) +
                                " " + std::to_string(placement->width) + " " +
                                std::to_string(placement->height));
}

}  // namespace WindowMemory
