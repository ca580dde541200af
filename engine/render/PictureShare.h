#pragma once

#include <string>

namespace engine {

class Image;

// Hands a picture to the player to keep or pass on. On a desktop it is written as a PNG into a
// folder and, in a window, put on the clipboard as an image by wl-copy (Wayland) or xclip (X11)
// where one is installed: SDL 2's clipboard carries text only. In the browser the page offers
// the PNG to the system's share sheet where it takes files, and downloads it where not.
// Nothing here fails the game: what could not be done is said in the line it returns.
class PictureShare {
public:
    // `name` is a file name ending in ".png"; `folder` where a desktop keeps it. Returns what
    // to tell the player of where the picture went: a line, and on a desktop in a window a
    // second one about the clipboard.
    static std::string Share(const Image& picture, const std::string& folder,
                             const std::string& name);
};

}  // namespace engine
