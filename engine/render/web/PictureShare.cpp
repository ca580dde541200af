#include "engine/render/PictureShare.h"

#include <emscripten.h>

#include "engine/render/Image.h"
#include "engine/render/internal/RenderTarget.h"

namespace engine {

// The page's own file system holds the PNG only until the page has read it (app/web/share.js).
std::string PictureShare::Share(const Image& picture, const std::string&, const std::string& name) {
    const std::string path = "/tmp/" + name;
    if (!WritePng(picture, path)) return "The picture could not be made";
    const bool sheet =
        EM_ASM_INT({ return Module.tumbrelixShare(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; },
                   path.c_str(), name.c_str());
    return sheet ? "Shared " + name : "Downloaded " + name;
}

}  // namespace engine
