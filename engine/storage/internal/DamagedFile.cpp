#include "engine/storage/internal/DamagedFile.h"

#include <array>
#include <ctime>
#include <filesystem>

namespace engine {
namespace {

// Moved with the file: a stale -wal or hot -journal left at the path would be replayed into the
// fresh database made there.
constexpr std::array<const char*, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string UnusedAsidePath(const std::string& path) {
    const std::string base = path + ".corrupt-" + LocalTimestamp();
    std::string candidate = base;
    for (int number = 2; Exists(candidate); ++number)
        candidate = base + "-" + std::to_string(number);
    return candidate;
}

}  // namespace

std::string DamagedFile::MoveAside(const std::string& path, std::string& failure) {
    const std::string aside = UnusedAsidePath(path);
    std::error_code error;
    // Companions first: should one of them stay, the damaged file stays with it.
    for (const char* suffix : kCompanionSuffixes) {
        if (Exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix, error);
        if (error) break;
    }
    if (!error) std::filesystem::rename(path, aside, error);
    if (!error) return aside;
    failure = error.message();
    return {};
}

}  // namespace engine
