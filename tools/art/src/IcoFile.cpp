/*
 * Packs pictures into one icon file: a 6-byte header, a 16-byte directory entry per picture, then
 * the PNG data. One loop fills the directory and the image bytes side by side. The disk is touched
 * only after that loop, so an oversized picture throws before the old file is overwritten.
 */
#include "IcoFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

// Lowest byte first, as ICO is little-endian: 1 in two bytes becomes 01 00.
void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

}  // namespace

void writeIco(const std::string& path, const std::vector<Canvas>& pictures) {
    std::vector<unsigned char> head;
    std::vector<unsigned char> images;
    put(head, 0, 2);  // reserved
    put(head, 1, 2);  // an icon, not a cursor
    put(head, std::uint32_t(pictures.size()), 2);
    // Offsets count from the start of the file: with three pictures the first PNG begins at 6 + 16
    // * 3 = 54.
    const std::uint32_t firstImage = 6 + 16 * std::uint32_t(pictures.size());
    for (const Canvas& picture : pictures) {
        if (picture.width() > 256 || picture.height() > 256)
            throw std::runtime_error("an icon of " + std::to_string(picture.width()) +
                                     " pixels is wider than ICO holds");
        const std::vector<unsigned char> png = picture.pngBytes();
        put(head, picture.width() % 256, 1);  // 0 stands for 256
        put(head, picture.height() % 256, 1);
        put(head, 0, 1);   // no palette
        put(head, 0, 1);   // reserved
        put(head, 1, 2);   // colour planes
        put(head, 32, 2);  // bits per pixel
        put(head, std::uint32_t(png.size()), 4);
        // Must run before the insert below, while the size of `images` is still this PNG's own
        // start.
        put(head, firstImage + std::uint32_t(images.size()), 4);
        images.insert(images.end(), png.begin(), png.end());
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(head.data()), std::streamsize(head.size()));
    file.write(reinterpret_cast<const char*>(images.data()), std::streamsize(images.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}
