// Renders every game sound from code, then reads each file back and measures it.
// Usage: audio_gen <output folder>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Cues.h"
#include "OggFile.h"
#include "Report.h"
#include "Song.h"
#include "WavFile.h"

namespace {

using namespace audiogen;
namespace fs = std::filesystem;

// Changing the seed changes the humanised timing, mallet noise and shaker grains.
constexpr std::uint64_t kSeed = 20231123;
// The same quality goes to the encoder on every run; the measurements are taken from the encoded
// file, so they include what this setting does to the sound.
constexpr float kMusicQuality = 0.3f;

// One short sound: its name becomes the file name, render draws its variation from the generator
// it is handed, and expected is what the file read back is held against.
struct Cue {
    const char* name;
    Samples (*render)(Random&);
    Expectation expected;
};

// Built on the first call and kept for the whole run. The order matters beyond the output order,
// since main hands out seeds by position.
const std::vector<Cue>& cueList() {
    static const std::vector<Cue> list{
        {"click", cues::click, {0.02, 0.06, false}},
        {"pop", cues::pop, {0.12, 0.3, false}},
        {"count", cues::count, {0.1, 0.2, false}},
        {"DM_20231123173609_001", cues::jingle, {1.0, 2.0, false}},
        {"loss", cues::loss, {1.0, 2.0, false}},
        {"new", cues::newItem, {0.3, 0.6, false}},
        {"warn", cues::warn, {0.3, 0.6, false}},
        {"land", cues::land, {0.1, 0.2, false}},
    };
    return list;
}

bool writeMusic(const fs::path& folder) {
    Random random(kSeed);
    Track song = renderSong(random);
    // LOOPLENGTH below comes from this track's own frame count, so with LOOPSTART at 0 the loop
    // covers the whole piece.
    fs::path path = folder / "bg.ogg";
    // Players that honour these tags (SDL_mixer does) loop on the exact frame.
    writeOgg(path, song, kMusicQuality,
             {{"TITLE", "bg"}, {"LOOPSTART", "0"}, {"LOOPLENGTH", std::to_string(song.frames())}});
    return report(path.filename().string(), fs::file_size(path), readOgg(path), {20.0, 60.0, true});
}

// Each cue gets a fresh generator, so a change in how many draws one cue makes leaves the others
// as they were.
bool writeCue(const fs::path& folder, const Cue& cue, std::uint64_t seed) {
    Random random(seed);
    fs::path path = folder / (std::string(cue.name) + ".wav");
    writeWav(path, cue.render(random));
    return report(path.filename().string(), fs::file_size(path), readWav(path), cue.expected);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        fs::path folder = argv[1];
        fs::create_directories(folder);
        bool ok = writeMusic(folder);
        std::uint64_t seed = kSeed;
        // The call stands left of && so that a failed cue does not keep the later ones from being
        // written and measured. Seeds are kSeed + 1 for click up to kSeed + 8 for land; inserting
        // a cue in the middle shifts the seed of those after it.
        for (const Cue& cue : cueList()) ok = writeCue(folder, cue, ++seed) && ok;
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "audio_gen: %s\n", error.what());
        return 1;
    }
}
