#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard's text. Without one (SDL's video not started, or a platform that
// refuses), the text is kept in the process, so that it can still be read back. Main thread.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();
    // What this process last put there (whatever has replaced it since); empty if nothing.
    static const std::string& LastSetText();
};

}  // namespace engine
