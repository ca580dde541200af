#include "Scripts/Commom/BurstEffect.h"

#include <cmath>
#include <numbers>

#include "Scripts/Data/GameData.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kSparkSize = 34;
constexpr float kFall = 900;  // layout units per second squared

}  // namespace

engine::UiImage* BurstEffect::AddPiece(const std::shared_ptr<engine::Sprite>& sprite, float size) {
    engine::SceneObject* piece = engine::SceneObject::Create("piece", &Owner());
    piece->AddComponent<engine::LayoutRect>()->SetSizeDelta({size, size});
    auto* image = piece->AddComponent<engine::UiImage>();
    image->SetSprite(sprite);
    image->SetColor(tint);
    image->SetRaycastTarget(false);
    return image;
}

void BurstEffect::OnCreated() {
    ring_ = AddPiece(ringSprite, ringSize);
    ring_->Owner().GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    // With reduced motion the ring alone marks the merge.
    const int flying = GameData::MotionIsReduced() ? 0 : sparks;
    for (int i = 0; i < flying; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * (i + engine::Random::Value()) / flying;
        const float speed = engine::Random::Range(260.0f, 520.0f);
        sparks_.push_back({AddPiece(sparkSprite, kSparkSize),
                           {std::cos(angle) * speed, std::sin(angle) * speed}});
    }
}

void BurstEffect::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    age_ += dt;
    const float t = std::min(age_ / lifetime, 1.0f);
    const float fade = 1 - t * t;
    if (engine::UiImage* ring = ring_.Get()) {
        const float scale = 0.2f + 0.8f * std::sqrt(t);
        ring->Owner().GetTransform().SetLocalScale({scale, scale, 1});
        ring->SetColor({tint.r, tint.g, tint.b, fade * 0.9f});
    }
    for (Spark& spark : sparks_) {
        engine::UiImage* image = spark.image.Get();
        if (!image) continue;
        spark.velocity.y -= kFall * dt;
        engine::Transform& place = image->Owner().GetTransform();
        place.SetLocalPosition(place.LocalPosition() + engine::Vec3(spark.velocity * dt, 0));
        const float scale = 1 - 0.6f * t;
        place.SetLocalScale({scale, scale, 1});
        image->SetColor({1, 1, 1, fade});
    }
    if (age_ >= lifetime) engine::Destroy(&Owner());
}

// Registers BurstEffect with its template fields when the registry is first used.
struct BurstEffectFields {
    static void Register() {
        engine::ComponentRegistry::Register<BurstEffect>("BurstEffect")
            .Field("ringSprite", &BurstEffect::ringSprite)
            .Field("sparkSprite", &BurstEffect::sparkSprite)
            .Field("tint", &BurstEffect::tint)
            .Field("sparks", &BurstEffect::sparks)
            .Field("lifetime", &BurstEffect::lifetime)
            .Field("ringSize", &BurstEffect::ringSize);
    }
};

namespace {
const engine::ComponentRegistrar<BurstEffect> registrar(&BurstEffectFields::Register);
}
