/*
 * Reads whole files as UTF-8 text and appends to files that already exist. Both operations first
 * ask Exists, and both report failure through the return value. Files are opened in binary mode,
 * so line breaks pass through unchanged.
 */
#include "Valtrane/Framework/Extensions/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Valtrane/Framework/Extensions/Utf8.h"

namespace {

std::string Decoded(std::string bytes) {
    const std::string_view view = bytes;
    // The mark decides the encoding and is dropped; the flag to FromUtf16 is true for big-endian.
    // Bytes without a mark are returned as they are.
    if (view.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (view.starts_with("\xFF\xFE")) return Utf8::FromUtf16(view.substr(2), false);
    if (view.starts_with("\xFE\xFF")) return Utf8::FromUtf16(view.substr(2), true);
    return bytes;
}

}  // namespace

std::optional<std::string> TextFile::ReadAll(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return Decoded(std::move(bytes));
}

bool TextFile::Append(const std::string& path, std::string_view text) {
    // Opening for append would create a missing file, so its absence has to be caught first.
    if (!Exists(path)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the test brings out write errors still hidden by buffering; a failed open
    // also ends as false.
    return static_cast<bool>(out.flush());
}

bool TextFile::Exists(const std::string& path) {
    std::error_code error;
    // Directories and paths that cannot be examined count as not existing, without an exception.
    return std::filesystem::is_regular_file(path, error);
}
