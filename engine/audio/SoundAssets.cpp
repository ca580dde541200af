/*
 * Ties SoundClip to the resource store: its kind pairs the file extensions with a decoder that
 * passes the file's bytes to SoundClip::FromBytes.
 */
#include "engine/audio/SoundAssets.h"

#include "engine/audio/SoundClip.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

std::shared_ptr<void> DecodeSound(AssetFile& file) {
    std::shared_ptr<SoundClip> clip = SoundClip::FromBytes(std::move(file.Bytes()), file.Name());
    // FromBytes also returns null when sound is off, so a well-formed file is reported the same
    // way then.
    if (!clip) file.Fail("is not a readable sound");
    return clip;
}

}  // namespace

const AssetKind& AssetTraits<SoundClip>::Kind() {
    static const AssetKind kind{
        .extensions = {".wav", ".ogg"},
        .decode = &DecodeSound,
    };
    return kind;
}

void RegisterSoundAssets() {
    ResourceStore::RegisterKind(AssetTraits<SoundClip>::Kind());
}

}  // namespace engine
