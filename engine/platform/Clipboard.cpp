/*
 * Passes text to and from SDL's clipboard and keeps a copy in the process, which GetText falls
 * back on when the last hand-over failed or video is down.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {
namespace {

struct Kept {
    std::string text;
    bool systemHasIt = false;
};

Kept& TheKept() {
    static Kept kept;  // process-wide, like the system's clipboard
    return kept;
}

bool SystemClipboardUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    Kept& kept = TheKept();
    kept.text = std::string(text);
    kept.systemHasIt = SystemClipboardUp() && SDL_SetClipboardText(kept.text.c_str()) == 0;
}

std::string Clipboard::GetText() {
    const Kept& kept = TheKept();
    if (!kept.systemHasIt || !SystemClipboardUp()) return kept.text;
    // SDL returns an allocated string that the caller must free, so it is copied first.
    char* system = SDL_GetClipboardText();
    std::string text = system ? system : "";
    SDL_free(system);
    return text;
}

// The reference shows the new text after the next SetText.
const std::string& Clipboard::LastSetText() {
    return TheKept().text;
}

}  // namespace engine
