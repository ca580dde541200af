#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

namespace engine {
class Sprite;
}

// The burst of a merge: a ring that swells and fades and sparks that fly out and fall, then
// the effect gives its object back to its pool, or removes it without one. It starts over
// each time its object is activated; its sparks fly once it is launched.
class BurstEffect : public engine::Component {
    friend struct BurstEffectFields;

public:
    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;
    // Sends the sparks out, each its own way. Called by whoever places the effect, not on
    // activation: a pool makes its copies ahead without drawing from the game's random draws.
    void Launch();

private:
    struct Spark {
        engine::Ref<engine::UiImage> image;
        engine::Vec2 velocity;
    };
    engine::UiImage* AddPiece(const std::shared_ptr<engine::Sprite>& sprite, float size);

    std::shared_ptr<engine::Sprite> ringSprite;
    std::shared_ptr<engine::Sprite> sparkSprite;
    engine::Color tint{1.0f, 0.93f, 0.55f, 1.0f};
    int sparks = 14;
    // Seconds until the effect is gone.
    float lifetime = 0.55f;
    // How far the ring grows, in layout units across.
    float ringSize = 260;
    engine::Ref<engine::UiImage> ring_;
    std::vector<Spark> sparks_;
    // Where a spark sets out from, in the effect.
    engine::Vec3 sparkHome_{};
    float age_ = 0;
    // A copy from the pool is in the frame's list at once; it waits for the next frame, as a
    // new copy does.
    std::uint64_t enabledFrame_ = 0;
};
