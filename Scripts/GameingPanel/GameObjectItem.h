#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Commom/SphereColliderAdjust.h"
#include "Valtrane/Framework/Event/CallBack.h"
#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

// A chip in the container. It takes a step of the chip table, is dropped, follows the aim,
// absorbs an equal resting chip it touches while it is the hit chip (growing into the next
// value), and ends the game when it rests on the dead line too long.
//
// Its role is its tag: "HitObjectItem" (held, and for 1500 ms after the drop; only such a chip
// absorbs) or "GameObjectItem" (resting; only such a chip is absorbed or counts on the line).
// Contact reports are taken only while the chip gives itself the hit role (InitGameItem,
// SprayItem), so that a resting pile costs no calls. The held chip is a trigger and absorbs
// through its overlaps instead.
class RewardPop;
struct ChipStep;

class GameObjectItem : public engine::Component {
    friend struct GameObjectItemFields;

public:
    void OnCreated() override;

    // Makes the chip the chip-table step `id`.
    void InitGameItem(std::int32_t id, bool useGravity, const std::string& tag);
    // Drops the chip, a hair's breadth off its aim, with a downward force over one physics step.
    void SprayItem(float power);
    // Takes a drop up again `seconds` after it began (a saved game): the chip falls as the hit
    // chip, and the rest of the drop's timeline follows as it would have. True when the drop
    // is still to ask for the next hit chip.
    bool ResumeDrop(float seconds);
    // Seconds since the drop while the chip is still the dropped hit chip; none otherwise.
    std::optional<float> SecondsSinceDrop() const;
    // Sets the dead-line clock of a chip resumed where it was: the line it may already be on
    // is not taken as newly entered.
    void ResumeDeadTime(float value);
    // One smoothing step of the aim towards x, kept inside `transform`'s width.
    void SetPosition(float x, const engine::LayoutRect& transform);

    std::int32_t ChipValue() const { return chipValue; }
    // The chip's layout and body; every chip template has both, and one without is named once.
    engine::LayoutRect* Rect() const;
    engine::PhysicsBody* Body() const;
    // The last x the aim wrote (SetPosition).
    float AimX() const { return positionX; }
    // Midpoint of the two chips of the last merge.
    engine::Vec3 MergePoint() const { return betweenPos; }
    // Time on the dead line; 50 ends the game.
    float DeadTime() const { return deadTime; }

    void OnContactStay(const engine::Contact& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // The effects of a merge, by template name; each is kept in a pool of that name when the
    // container registers one.
    static inline const std::string BurstEffectName = "FX_Boom";
    static inline const std::string RewardEffectName = "RewardPop";

    // An effect by template name from its pool (a new copy without one), its sparks sent out if
    // it is a burst, put at `at` in `parent`, drawn over the chips and older effects; nullptr
    // without the effect.
    static engine::SceneObject* PlaceEffect(const std::string& name, engine::SceneObject* parent,
                                            engine::Vec3 at);

private:
    engine::Ref<engine::LayoutRect> _rectTransform;
    // Shows the chip's body, which rolls with the physics.
    engine::Ref<engine::UiImage> _icon;
    // The chip's value, kept upright over the body.
    engine::Ref<engine::Text> _valueText;
    // Over the body and under the value: the red that shows while the chip lingers on the
    // dead line; hidden otherwise.
    engine::Ref<engine::UiImage> _warning;
    engine::Ref<engine::PhysicsBody> _rigidbody;
    float positionX = 0;  // the last x written by SetPosition
    std::int32_t chipValue = 0;
    // Midpoint of the two chips of the last merge.
    engine::Vec3 betweenPos{0, 0, 0};
    // Time on the dead line, accumulated at `speed` per second; 50 ends the game.
    float deadTime = 0;

    void AbsorbOnContact(bool absorbs);
    // Held, the chip goes only where the aim puts it and, a trigger, pushes nothing: a chip it
    // passes over stays where it is, and nothing pushes it either. Dropped, it falls, solid.
    void Hold(bool held);
    // Absorbs `other` if this is the hit chip and `other` a resting chip of its value.
    void AbsorbIfEqual(engine::SceneObject& other);
    // What follows a drop that began `seconds` ago: the chip absorbs, the next hit chip is
    // asked for at 500 ms and the chip rests from 1500 ms. True while that ask is to come.
    bool FallFrom(float seconds);
    // A seeded stray of a fraction of a layout unit, so that no drop is perfectly aligned.
    void Nudge();
    void Absorb(engine::SceneObject& other);
    // The effect at the merge point, with the chips, from its pool (a new copy without one);
    // nullptr without the effect.
    engine::SceneObject* PlaceEffect(const std::string& name);
    // Puts an effect at the merge point, drawn with the chips, over them and over older effects.
    void Place(engine::SceneObject& effect);
    static void Place(engine::SceneObject& effect, engine::SceneObject* parent, engine::Vec3 at);
    // A merge's reward rising from the merge point, one label for the whole chain of a drop;
    // nothing for no reward.
    void ShowReward(std::int32_t reward);
    void GrowFrom(std::int32_t value);
    // Takes the value, size, collider and look of a step of the chip table.
    void Become(const ChipStep& step);

    engine::Ref<SphereColliderAdjust> _sphereCollider;
    // Aim smoothing rate per second: a frame of 1/60 s covers 40/60 of the way to the target,
    // and frames of other lengths the same share per 1/60 s.
    float horizontalSpeed = 40;
    bool CraftSuccessful = false;
    float speed = 40;
    // Dropped and not yet landed on anything below it.
    bool awaitsLanding_ = false;
    bool IsOnDeadLine(const engine::Collider& other) const;

    bool dropped_ = false;
    double droppedAt_ = 0;  // game time
    // The chip rests from 1500 ms after a drop: the task that says so, made once (a callback
    // made costs an allocation), and the timer task of the drop under way, cancelled when the
    // chip starts a new life (handed out by the pool, dropped again).
    void PrepareRest();
    void Rest();
    void CancelRest();
    CallBack<> rest_;
    std::int32_t restTask_ = 0;
    // The merges of this chip's drop so far (a held chip's count too), their rewards, and the
    // label that shows them while it is still theirs.
    struct Chain {
        // Every merge, rewarded or not; `links` counts the rewarded ones the label shows.
        std::int32_t merges = 0;
        std::int32_t links = 0;
        std::int32_t reward = 0;
        engine::Ref<RewardPop> label;
        std::uint32_t shown = 0;
    };
    Chain chain_;
    // Until this game time an entry on the dead line keeps the clock.
    double deadTimeKeptUntil_ = -1;
};
