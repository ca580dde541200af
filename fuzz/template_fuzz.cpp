// The template reader on any file, through the resource store as the game loads templates:
// it never crashes, and a file that gives no template is one error line naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "fuzz/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;

const char* const kAssetPath = "Prefabs/Prefab/Fuzzed";

// A resource root of its own, gone at exit.
struct ScratchRoot {
    ScratchRoot() {
        std::string pattern = (fs::temp_directory_path() / "template_fuzz.XXXXXX").string();
        folder = mkdtemp(pattern.data());
        fs::create_directories(folder / "Prefabs/Prefab");
        file = (folder / kAssetPath).string() + ".json";
    }
    ~ScratchRoot() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
    std::string file;
};

ScratchRoot& Root() {
    static ScratchRoot root;
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game reads its templates with its engine running; this one runs to the end.
    static const engine::Engine* const running = new engine::Engine;
    (void)running;
    // Every field the game's templates can hold is read by its real reader; the game's own
    // types register themselves.
    engine::RegisterEngineComponents();
    Root();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScratchRoot& root = Root();
    std::ofstream(root.file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    static engine::ResourceStore store({root.folder.string()});
    store.SetRoots({root.folder.string()});  // forgets the last input's template

    engine::LogCapture log;
    const bool loaded = store.LoadTemplate(kAssetPath) != nullptr;
    if (loaded) return 0;
    const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    FuzzCheck(errors.size() == 1, "a file that gives no template is one error line");
    FuzzCheck(errors.front().find(root.file) != std::string::npos, "the error names the file");
    return 0;
}
