#pragma once

namespace engine {

// Makes sound clips (.wav, then .ogg, named after their files) known to the resource store's
// untyped loads. Safe to call more than once.
void RegisterSoundAssets();

}  // namespace engine
