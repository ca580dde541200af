#pragma once

namespace engine {

// Registers the audio component types (SoundSource with its fields clip, loop, volume, mute,
// playOnStart) so that copies and templates carry them. Safe to call more than once.
void RegisterAudioComponents();

}  // namespace engine
