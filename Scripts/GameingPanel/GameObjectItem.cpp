/*
 * Runs a chip's life from the pool to its merges and its end. InitGameItem resets a pooled copy,
 * then SprayItem or ResumeDrop leads into FallFrom, which sets the timers that ask for the next
 * chip and finally call Rest. While the chip has the hit tag, contact and trigger reports both go
 * through AbsorbIfEqual to Absorb, which sends the other chip back, scores and grows this one.
 * Once it has the resting tag, the trigger reports run its dead-line clock instead. The tag
 * therefore decides which reports matter, and it has to change together with the contact switch
 * and the timers.
 */
#include "Scripts/GameingPanel/GameObjectItem.h"

#include <algorithm>
#include <utility>

#include "Scripts/Commom/BurstEffect.h"
#include "Scripts/Commom/DeadLine.h"
#include "Scripts/Commom/RewardPop.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/PlayerRecordStore.h"
#include "Scripts/Data/Tunables.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/Extensions/Required.h"
#include "Valtrane/Framework/ObjectPool/Pool.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/StableMath.h"

namespace {

// Both delays count from the moment of the drop, not from each other, so FallFrom can shorten them
// by the time already passed.
constexpr std::int64_t kSprayFinishMs = 500;
constexpr std::int64_t kRestingAfterMs = 1500;
// In units of deadTime, not seconds: at a speed of 40 per second the limit is reached after 50 /
// 40 = 1.25 s on the line.
constexpr float kGameOverTime = 50;
constexpr std::int32_t kMergeVibrationMs = 300;

GameData& Data() {
    return *GameData::GetInstance();
}

// One callback serves every chip: it only announces that a drop has settled enough.
const CallBack<>& SprayFinished() {
    // Built on the first drop and kept, so later drops hand the timer the same callback.
    static const CallBack<> sprayFinished(
        [] { EventCenter::SendEvent(UIEvent::EventType::SprayFinish); });
    return sprayFinished;
}

// The share of the way to the target that one frame of `seconds` covers: the step of a
// reference frame, compounded, so that every frame rate reaches the same place in the same time.
float AimStep(float rate, float seconds) {
    // At rate 40 and a reference frame of 1/60 s, 1/3 of the way is left after one frame. A frame
    // of 1/30 s leaves (1/3)^2 = 1/9 and so covers 8/9, the same as two short frames. The clamp
    // keeps the base of the power from going negative at higher rates.
    const float left = std::clamp(1 - rate * Tunables::AimReferenceFrame, 0.0f, 1.0f);
    return std::clamp(1 - engine::StableMath::Pow(left, seconds / Tunables::AimReferenceFrame),
                      0.0f, 1.0f);
}

}  // namespace

void GameObjectItem::OnCreated() {
    _rigidbody = GetComponent<engine::PhysicsBody>();
    PrepareRest();
    AbsorbOnContact(Owner().CompareTag(DefaultConst::HitObjectItem));
}

void GameObjectItem::AbsorbOnContact(bool absorbs) {
    SetTakes(engine::ComponentCall::ContactStay, absorbs);
}

void GameObjectItem::InitGameItem(std::int32_t id, bool useGravity, const std::string& tag) {
    // Comes first: a rest task left from the last life would otherwise give the new chip the
    // resting tag in the middle of its aim or fall.
    CancelRest();
    chain_ = {};
    Become(ChipTable::At(id));
    // A chip from the pool starts a new life: nothing of its old time on the line counts.
    deadTime = 0;
    GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (engine::UiImage* warning = _warning.Get()) warning->Owner().SetActive(false);
    // A chip without gravity is the held one.
    Hold(!useGravity);
    // Undoes the freeze that GameingPanel::ReturnToPool puts on a chip as it takes it back.
    if (engine::PhysicsBody* body = _rigidbody.Get()) body->SetFreezeRotation(false);
    Owner().SetTag(tag);
    AbsorbOnContact(tag == DefaultConst::HitObjectItem);
    dropped_ = false;
    engine::Log::Info("InitGameItem chipValue:", chipValue,
                      " useGravity:", useGravity ? "true" : "false", " tag:", tag);
}

void GameObjectItem::SprayItem(float power) {
    constexpr std::string_view pluses = "++++++++++++++++++++++++++++++++++";
    engine::Log::Info(pluses, "SprayItem", pluses, chipValue);
    CraftSuccessful = false;
    // Cleared by the first contact from above in OnContactStay, so one drop gives one landing
    // sound.
    awaitsLanding_ = true;
    Nudge();
    // Released before the force is added, because a kinematic body does not answer to forces.
    Hold(false);
    if (engine::PhysicsBody* body = _rigidbody.Get()) body->AddForce({0, power, 0});
    FallFrom(0);
}

void GameObjectItem::Hold(bool held) {
    if (engine::PhysicsBody* body = _rigidbody.Get()) {
        body->SetIsKinematic(held);
        body->SetUseGravity(!held);
    }
    // The collider is built anew on each change.
    if (auto* collider = GetComponent<engine::SphereCollider>();
        collider && collider->IsTrigger() != held)
        collider->SetIsTrigger(held);
}

// Unlike SprayItem this neither nudges nor pushes the chip, since the drop it continues has had
// both.
bool GameObjectItem::ResumeDrop(float seconds) {
    Owner().SetTag(DefaultConst::HitObjectItem);
    if (engine::PhysicsBody* body = _rigidbody.Get()) body->SetUseGravity(true);
    return FallFrom(seconds);
}

bool GameObjectItem::FallFrom(float seconds) {
    AbsorbOnContact(true);
    dropped_ = true;
    // Set back by the time already fallen, so SecondsSinceDrop goes on counting from the real
    // start of the drop.
    droppedAt_ = engine::Time::GameTime() - seconds;
    CancelRest();
    // For a drop resumed at 0.3 s this is 300: the next chip is asked for in 200 ms and the rest
    // comes in 1200 ms. At 0.8 s the ask is already past, so none is set and the caller gets
    // false.
    const auto since = static_cast<std::int64_t>(seconds * 1000);
    Util& util = *Util::GetInstance();
    const bool asksForNext = since < kSprayFinishMs;
    if (asksForNext) util.AddTimeTask(kSprayFinishMs - since, SprayFinished(), 1);
    PrepareRest();
    // The floor of 1 ms covers a drop resumed after its rest was due: at 1.6 s the difference is
    // -100, and the chip still comes to rest through the timer.
    restTask_ = util.AddTimeTask(std::max<std::int64_t>(kRestingAfterMs - since, 1), rest_, 1);
    return asksForNext;
}

void GameObjectItem::PrepareRest() {
    if (!rest_.Empty()) return;
    // The chip may be gone when the task comes (a scene change).
    rest_ = CallBack<>([self = engine::Ref<GameObjectItem>(this)] {
        if (GameObjectItem* chip = self.Get()) chip->Rest();
    });
}

void GameObjectItem::Rest() {
    // The task has just run, so its id is dropped and a later CancelRest does not try to remove
    // it.
    restTask_ = 0;
    chain_ = {};
    // Its time on the line counts from its first moment at rest.
    deadTime = 0;
    // From here the chip can be absorbed but no longer absorbs, and IsOnDeadLine starts to accept
    // it.
    Owner().SetTag(DefaultConst::GameObjectItem);
    AbsorbOnContact(false);
    dropped_ = false;
}

void GameObjectItem::CancelRest() {
    // A task of an earlier life leaves the chip be.
    if (restTask_ != 0) Util::GetInstance()->RemoveTimerTask(std::exchange(restTask_, 0));
}

std::optional<float> GameObjectItem::SecondsSinceDrop() const {
    // dropped_ alone is not enough: a chip merged away or cleared in mid-fall goes to the pool
    // with the flag still set, and only its tag shows that the drop is over.
    if (!dropped_ || !Owner().CompareTag(DefaultConst::HitObjectItem)) return std::nullopt;
    return static_cast<float>(engine::Time::GameTime() - droppedAt_);
}

void GameObjectItem::ResumeDeadTime(float value) {
    deadTime = value;
    // The first physics step after the chip is resumed reports its overlaps as entries.
    deadTimeKeptUntil_ = engine::Time::GameTime() + 2 * engine::Time::FixedDeltaTime;
}

void GameObjectItem::Nudge() {
    engine::Transform& transform = GetTransform();
    engine::Vec3 position = transform.Position();
    position.x += engine::Random::Range(-Tunables::DropNudge, Tunables::DropNudge);
    transform.SetPosition(position);
}

void GameObjectItem::SetPosition(float x, const engine::LayoutRect& transform) {
    engine::LayoutRect* rect = Required(_rectTransform, *this, "_rectTransform");
    if (!rect) return;
    engine::Vec2 position = rect->AnchoredPosition();
    const float t = AimStep(horizontalSpeed, engine::Time::DeltaTime());
    // With a step of 2/3, a chip at 0 aimed at 90 goes to 60, then to 80, closing in without
    // overshooting.
    float a = position.x + (x - position.x) * t;
    // The limits hold the chip's edge, not its centre, inside the range: a width of 1000 and a
    // chip of 100 allow -450 to 450.
    const float hi = transform.Width() / 2 - rect->Width() / 2;
    const float lo = rect->Width() / 2 - transform.Width() / 2;
    if (a > hi) a = hi;
    // Written as a negation so that a NaN, which fails every comparison, also ends at the lower
    // limit. Being last, it wins too when the chip is wider than the range and hi falls below lo.
    if (!(a >= lo)) a = lo;
    positionX = a;
    rect->SetAnchoredPosition({a, position.y});
}

void GameObjectItem::OnContactStay(const engine::Contact& contact) {
    // The first touch from above after the drop; a wall brushed on the way down is none.
    if (awaitsLanding_ && contact.normal.y < -Tunables::LandingNormal) {
        awaitsLanding_ = false;
        AudioService::PlayMusic_Clip(DefaultConst::land, Tunables::LandVolume);
    }
    // Tested on every stay, not just at first touch, so a chip that grows while leaning on one of
    // its new value merges again without having to part from it.
    if (contact.other) AbsorbIfEqual(*contact.other);
}

void GameObjectItem::AbsorbIfEqual(engine::SceneObject& other) {
    // The tags are compared before the component is looked up, so walls and other hit chips drop
    // out early.
    if (!Owner().CompareTag(DefaultConst::HitObjectItem) ||
        !other.CompareTag(DefaultConst::GameObjectItem))
        return;
    const GameObjectItem* chip = other.GetComponent<GameObjectItem>();
    if (chip && chip->chipValue == chipValue) Absorb(other);
}

void GameObjectItem::Absorb(engine::SceneObject& other) {
    engine::SceneObject* absorbed = &other;
    // Read before the event goes out, because its listener returns the other chip to the pool.
    const engine::Vec3 otherPosition = other.GetTransform().Position();
    EventCenter::SendEvent(UIEvent::EventType::RecycleObject, absorbed);
    betweenPos = (GetTransform().Position() + otherPosition) * 0.5f;
    PlaceEffect(BurstEffectName);
    AudioService::PlayMusic_Clip(DefaultConst::pop, 1);
    Util& util = *Util::GetInstance();
    Data().tally.Merged(++chain_.merges);
    // The reward is whatever GetChip adds to the score, so the two readings must stay on either
    // side of that call: from 120 to 128 the label shows 8.
    const std::int32_t scoreBefore = Data().CurrentScore();
    util.GetChip(chipValue);
    ShowReward(Data().CurrentScore() - scoreBefore);
    if (Data().VibrationValue()) util.CVibrate(kMergeVibrationMs);
    // Last, because GetChip above needs the value the two chips had before the merge.
    GrowFrom(chipValue);
}

engine::SceneObject* GameObjectItem::PlaceEffect(const std::string& name) {
    return PlaceEffect(name, Owner().Parent(), betweenPos);
}

engine::SceneObject* GameObjectItem::PlaceEffect(const std::string& name,
                                                 engine::SceneObject* parent, engine::Vec3 at) {
    engine::SceneObject* effect = Pool::GetObject(name);
    if (!effect) effect = ResourcesService::GetInstance()->LoadEffect(name);
    // The resources name an effect they cannot load.
    if (!effect) return nullptr;
    if (auto* burst = effect->GetComponent<BurstEffect>()) burst->Launch();
    Place(*effect, parent, at);
    return effect;
}

void GameObjectItem::Place(engine::SceneObject& effect) {
    Place(effect, Owner().Parent(), betweenPos);
}

void GameObjectItem::Place(engine::SceneObject& effect, engine::SceneObject* parent,
                           engine::Vec3 at) {
    effect.SetParent(parent, false);
    effect.SetAsLastSibling();
    // Read after the change of parent, which can move the effect; only x and y are then replaced,
    // so its depth stays.
    const float z = effect.GetTransform().Position().z;
    effect.GetTransform().SetPosition({at.x, at.y, z});
}

void GameObjectItem::ShowReward(std::int32_t reward) {
    if (reward <= 0) return;
    // Rewards of 4 and then 8 in one drop make links 2 and reward 12, so the label reads as a
    // chain of two worth 12. A merge without reward has returned above and does not lengthen it.
    ++chain_.links;
    chain_.reward += reward;
    RewardPop* label = chain_.label.Get();
    // Its label may have ended, and gone to show another chip's reward.
    if (label && label->Owner().ActiveSelf() && label->Shown() == chain_.shown) {
        Place(label->Owner());
    } else {
        engine::SceneObject* effect = PlaceEffect(RewardEffectName);
        label = effect ? effect->GetComponent<RewardPop>() : nullptr;
    }
    // No label: its effect could not be loaded (the resources said so) or holds no RewardPop.
    if (!label) return;
    if (chain_.links == 1)
        label->Show(reward);
    else
        label->ShowChain(chain_.links, chain_.reward);
    chain_.label = label;
    // Taken after the label has been set, so it identifies this showing; the next reward compares
    // it to tell whether the label is still this chain's.
    chain_.shown = label->Shown();
}

// The value is stored first because the sprite and the text below are both chosen from it.
void GameObjectItem::Become(const ChipStep& step) {
    chipValue = step.value;
    const auto size = static_cast<float>(step.size);
    if (engine::LayoutRect* rect = _rectTransform.Get()) rect->SetSizeDelta({size, size});
    if (SphereColliderAdjust* collider = _sphereCollider.Get()) collider->SetColliderSize(size);
    if (engine::UiImage* icon = _icon.Get())
        icon->SetSprite(_valueText.Get() ? Util::GetInstance()->SetChipBody(chipValue)
                                         : Util::GetInstance()->SetChipIcon(chipValue));
    if (engine::Text* text = _valueText.Get()) text->SetText(std::to_string(chipValue));
}

engine::LayoutRect* GameObjectItem::Rect() const {
    return Required(_rectTransform, *this, "_rectTransform");
}

engine::PhysicsBody* GameObjectItem::Body() const {
    return Required(_rigidbody, *this, "_rigidbody");
}

void GameObjectItem::GrowFrom(std::int32_t value) {
    // There are two ways not to grow: a value missing from the table returns early with nothing
    // recorded, while a merge whose `grown` is empty is still recorded and leaves the chip at its
    // present step.
    const std::optional<ChipMerge> merge = ChipTable::AfterMerge(value);
    if (!merge) {
        engine::Log::Error("GameObjectItem: chip value " + std::to_string(value) +
                           " is not in the chip table; the chip keeps it");
        return;
    }
    Util::GetInstance()->TotalChip(merge->merged);
    PlayerRecordStore::AddMerge(merge->merged);
    if (merge->grown) Become(*merge->grown);
}

bool GameObjectItem::IsOnDeadLine(const engine::Collider& other) const {
    return Owner().CompareTag(DefaultConst::GameObjectItem) &&
           other.Owner().CompareTag(DefaultConst::DeadLine);
}

void GameObjectItem::OnTriggerEnter(engine::Collider& other) {
    // An entry restarts the clock, so separate visits to the line do not add up; only entries in
    // the short window set by ResumeDeadTime leave it running.
    if (IsOnDeadLine(other) && engine::Time::GameTime() > deadTimeKeptUntil_) deadTime = 0;
}

void GameObjectItem::OnTriggerStay(engine::Collider& other) {
    // The held chip is a trigger: what it absorbs, it overlaps.
    AbsorbIfEqual(other.Owner());
    if (!IsOnDeadLine(other)) return;
    // With a physics step of 0.02 s each call adds 0.8, so the limit of 50 is passed at the 63rd
    // step.
    deadTime += engine::Time::FixedDeltaTime * speed;
    DeadLine* line = other.Owner().GetComponent<DeadLine>();
    if (engine::UiImage* warning = _warning.Get(); line && warning)
        line->Linger(*warning, deadTime / kGameOverTime);
    // Sent again at each further step on the line, as the clock is not reset here;
    // GameingPanel::GameOver ignores the repeats through isGameOver.
    if (deadTime >= kGameOverTime) EventCenter::SendEvent(UIEvent::EventType::GameOver);
}

// Registers GameObjectItem with its template fields when the registry is first used.
struct GameObjectItemFields {
    static void Register() {
        // The names are the keys under which the template fills these references. _rigidbody is
        // not among them because OnCreated finds it on the chip itself.
        engine::ComponentRegistry::Register<GameObjectItem>("GameObjectItem")
            .Field("_rectTransform", &GameObjectItem::_rectTransform)
            .Field("_icon", &GameObjectItem::_icon)
            .Field("_sphereCollider", &GameObjectItem::_sphereCollider)
            .Field("_valueText", &GameObjectItem::_valueText)
            .Field("_warning", &GameObjectItem::_warning)
            .Field("chipValue", &GameObjectItem::chipValue);
    }
};

namespace {
// The unnamed namespace keeps this apart from the registrar of the same name in GameingPanel.cpp.
const engine::ComponentRegistrar<GameObjectItem> registrar(&GameObjectItemFields::Register);
}
