// The engine's sound decoding in a browser: an hour of Ogg Vorbis whose pages claim one second
// is given up at the sounds' bound while it is decoded, with the page's memory grown by no more
// than that bound, and a short stream decodes whole. The outcome is one JSON line on the
// console, "ogg: {...}".
#include <emscripten/heap.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundClip.h"
#include "tests/engine/audio/CraftedSounds.h"

int main() {
    const std::vector<unsigned char> hidden = crafted_sounds::Vorbis(3600, 8000);
    const std::size_t heapBefore = emscripten_get_heap_size();
    const bool hiddenRefused = engine::SoundClip::FromBytes(hidden, "hidden hour") == nullptr;
    const std::size_t heapAfter = emscripten_get_heap_size();
    const std::shared_ptr<engine::SoundClip> tone =
        engine::SoundClip::FromBytes(crafted_sounds::Vorbis(3), "tone");
    const nlohmann::json outcome = {{"hiddenBytes", hidden.size()},
                                    {"hiddenRefused", hiddenRefused},
                                    {"heapBefore", heapBefore},
                                    {"heapAfter", heapAfter},
                                    {"toneSeconds", tone ? tone->LengthSeconds() : 0.0f}};
    std::printf("ogg: %s\n", outcome.dump().c_str());
    return 0;
}
