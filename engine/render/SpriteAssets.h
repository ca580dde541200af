#pragma once

namespace engine {

// Makes pictures and sprite atlases known to the resource store's untyped loads. A picture
// (.png) is one sprite of the whole image, named after its file; an atlas is a .json file
// with an "atlas" member (see AtlasReader) and its image, and "atlas#name" is one of its
// sprites. Safe to call more than once.
void RegisterSpriteAssets();

}  // namespace engine
