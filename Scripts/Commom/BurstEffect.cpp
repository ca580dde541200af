/*
 * Plays a short ring-and-sparks burst and then gives its object up. OnCreated builds the pieces
 * once; OnEnable puts them back to their first look, so one object can play many times. Launch
 * then gives the sparks their velocities and must follow each activation, because OnEnable leaves
 * the old ones in place. OnFrame moves and fades the pieces by one clock, age_, until lifetime is
 * reached.
 */
#include "Scripts/Commom/BurstEffect.h"

#include <cmath>
#include <numbers>

#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Tunables.h"
#include "Valtrane/Framework/ObjectPool/Pool.h"
#include "engine/core/ComponentType.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"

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
    for (int i = 0; i < sparks; ++i)
        sparks_.push_back({AddPiece(sparkSprite, Tunables::SparkSize), {}});
    // Read before any spark has moved. The sparks are all made alike, so the first one's place
    // serves for the rest.
    if (!sparks_.empty())
        sparkHome_ = sparks_.front().image->Owner().GetTransform().LocalPosition();
}

void BurstEffect::OnEnable() {
    age_ = 0;
    enabledFrame_ = engine::Time::FrameCount();
    if (engine::UiImage* ring = ring_.Get()) {
        ring->Owner().GetTransform().SetLocalScale({0.2f, 0.2f, 1});
        ring->SetColor(tint);
    }
    // With reduced motion the ring alone marks the merge.
    const bool flying = !GameData::MotionIsReduced();
    const int count = static_cast<int>(sparks_.size());
    for (int i = 0; i < count; ++i) {
        Spark& spark = sparks_[i];
        engine::UiImage* image = spark.image.Get();
        // The active flag carries the choice through the whole run: OnFrame skips inactive sparks.
        if (image) image->Owner().SetActive(flying);
        if (!flying || !image) continue;
        engine::Transform& place = image->Owner().GetTransform();
        place.SetLocalPosition(sparkHome_);
        place.SetLocalScale({1, 1, 1});
        image->SetColor(tint);
    }
}

void BurstEffect::Launch() {
    if (GameData::MotionIsReduced()) return;
    // From the cosmetic stream: with reduced motion these draws are skipped, and the game's
    // must not shift with them.
    const int count = static_cast<int>(sparks_.size());
    for (int i = 0; i < count; ++i) {
        // Each spark gets its own slice of the circle and a random turn inside it, so the sparks
        // spread evenly but not regularly. With 14 sparks, i = 3 and a draw of 0.5, the angle is
        // 3.5 / 14 of a full turn, a quarter: straight up.
        const float angle =
            2 * std::numbers::pi_v<float> * (i + engine::Random::CosmeticValue()) / count;
        const float speed =
            engine::Random::CosmeticRange(Tunables::SparkSlowest, Tunables::SparkFastest);
        sparks_[i].velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    }
}

void BurstEffect::OnFrame() {
    if (engine::Time::FrameCount() == enabledFrame_) return;
    const float dt = engine::Time::DeltaTime();
    age_ += dt;
    // Held at 1 so that a long last frame cannot push the fade below zero. Halfway through, t is
    // 0.5: fade is 0.75, the ring stands at about 0.77 of its size and a spark at 0.7.
    const float t = std::min(age_ / lifetime, 1.0f);
    const float fade = 1 - t * t;
    if (engine::UiImage* ring = ring_.Get()) {
        const float scale = 0.2f + 0.8f * std::sqrt(t);
        ring->Owner().GetTransform().SetLocalScale({scale, scale, 1});
        ring->SetColor({tint.r, tint.g, tint.b, fade * 0.9f});
    }
    for (Spark& spark : sparks_) {
        engine::UiImage* image = spark.image.Get();
        if (!image || !image->Owner().ActiveSelf()) continue;
        spark.velocity.y -= Tunables::SparkFall * dt;
        engine::Transform& place = image->Owner().GetTransform();
        place.SetLocalPosition(place.LocalPosition() + engine::Vec3(spark.velocity * dt, 0));
        const float scale = 1 - 0.6f * t;
        place.SetLocalScale({scale, scale, 1});
        image->SetColor({1, 1, 1, fade});
    }
    // Kept last: the call gives away or removes the object this component sits on.
    if (age_ >= lifetime) Pool::RecycleOrDestroy(&Owner());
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
