#include "Scripts/Commom/RewardPop.h"

#include <algorithm>
#include <string>

#include "Valtrane/Framework/ObjectPool/Pool.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

void RewardPop::Show(std::int32_t reward) {
    Begin("+" + std::to_string(reward));
}

void RewardPop::ShowChain(std::int32_t links, std::int32_t reward) {
    Begin("CHAIN x" + std::to_string(links) + " +" + std::to_string(reward));
    KeepInsideParent();
}

void RewardPop::Begin(const std::string& label) {
    if (engine::Text* text = _text.Get()) {
        text->SetText(label);
        // A pooled copy faded out when it last ended.
        engine::Color color = text->GetColor();
        color.a = 1;
        text->SetColor(color);
    }
    startY_ = GetTransform().LocalPosition().y;
    age_ = 0;
    ++shown_;
}

// A chain's label is wide: by a wall it would run out of the container.
void RewardPop::KeepInsideParent() {
    const engine::SceneObject* parent = Owner().Parent();
    // Outside a laid-out parent there is no side to run out of.
    if (!parent || !parent->Layout() || !Owner().Layout()) return;
    const float room = std::max(0.0f, (parent->Layout()->Width() - Owner().Layout()->Width()) / 2);
    engine::Transform& place = GetTransform();
    engine::Vec3 at = place.LocalPosition();
    at.x = std::clamp(at.x, -room, room);
    place.SetLocalPosition(at);
}

void RewardPop::OnEnable() {
    enabledFrame_ = engine::Time::FrameCount();
}

void RewardPop::OnFrame() {
    if (engine::Time::FrameCount() == enabledFrame_) return;
    age_ += engine::Time::DeltaTime();
    const float t = std::min(age_ / lifetime, 1.0f);
    engine::Transform& place = GetTransform();
    // Quick at first, then slowing, as if thrown up.
    const float eased = 1 - (1 - t) * (1 - t);
    engine::Vec3 at = place.LocalPosition();
    at.y = startY_ + rise * eased;
    place.SetLocalPosition(at);
    if (engine::Text* text = _text.Get()) {
        engine::Color color = text->GetColor();
        // Stays at 1 until t = 0.5, is 0.5 at t = 0.75 and reaches 0 at the end.
        color.a = std::clamp(2 - 2 * t, 0.0f, 1.0f);
        text->SetColor(color);
    }
    if (age_ >= lifetime) Pool::RecycleOrDestroy(&Owner());
}

// Registers RewardPop with its template fields when the registry is first used.
struct RewardPopFields {
    static void Register() {
        engine::ComponentRegistry::Register<RewardPop>("RewardPop")
            .Field("_text", &RewardPop::_text)
            .Field("rise", &RewardPop::rise)
            .Field("lifetime", &RewardPop::lifetime);
    }
};

namespace {
const engine::ComponentRegistrar<RewardPop> registrar(&RewardPopFields::Register);
}
