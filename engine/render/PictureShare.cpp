#include "engine/render/PictureShare.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/internal/RenderTarget.h"

namespace engine {
namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The tool that took the picture onto the clipboard, or empty. Each runs only when its display
// server is named in the environment; both leave a process behind that serves the picture
// until something else is copied, with its output let go so that it holds no pipe of ours.
std::string CopyToClipboard(const std::string& path) {
    struct Tool {
        const char* name;
        const char* server;
        std::string command;
    };
    const Tool tools[] = {
        {"wl-copy", "WAYLAND_DISPLAY", "wl-copy --type image/png < " + Quoted(path)},
        {"xclip", "DISPLAY", "xclip -selection clipboard -t image/png -i " + Quoted(path)},
    };
    for (const Tool& tool : tools) {
        if (!std::getenv(tool.server)) continue;
        const std::string line = std::string("command -v ") + tool.name + " >/dev/null 2>&1 && " +
                                 tool.command + " >/dev/null 2>&1";
        if (std::system(line.c_str()) == 0) return tool.name;
    }
    return {};
}

}  // namespace

std::string PictureShare::Share(const Image& picture, const std::string& folder,
                                const std::string& name) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (!WritePng(picture, path)) return "The picture could not be saved";
    if (Display::IsOffscreen()) return "Saved to " + path;
    const std::string tool = CopyToClipboard(path);
    if (tool.empty()) return "Saved to " + path + "\n(no wl-copy or xclip for the clipboard)";
    return "Saved to " + path + "\nand copied to the clipboard (" + tool + ")";
}

}  // namespace engine
