/*
 * Holds the game's shared helpers: random chip choice, chip art, goal, balances and score, sound
 * and vibration, and short ways to the timer and the pools. The goal, balance and score methods
 * follow one path: work out the new value, store it through GameData, then send an event with it.
 * Init has to run before the sprite and vibration methods are of use, as it loads themeAtlas and
 * binds VibratorTool.
 */
#include "Scripts/Commom/Util.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/ObjectPool/Pool.h"
#include "Valtrane/Framework/TimerSystem/Timer.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/ResourceStore.h"

using UIEvent::EventType;

namespace {

GameData& Data() {
    return *GameData::GetInstance();
}

// Desktops have no vibrator: a connected game controller rumbles instead.
void UseControllerForVibration(const std::string& vibrator) {
    // The names must match those the vibration methods below pass to CallStatic. Rumble gets the
    // milliseconds that CVibrate sends; a call without arguments rumbles for 0.
    engine::JavaBridge::SetDesktopStandIn(vibrator, "CVibrate", [](const auto& arguments) {
        engine::Haptics::Rumble(arguments.empty() ? 0 : arguments[0]);
    });
    engine::JavaBridge::SetDesktopStandIn(vibrator, "CVibrateShort",
                                          [](const auto&) { engine::Haptics::Rumble(100); });
    engine::JavaBridge::SetDesktopStandIn(vibrator, "CVibrateLong",
                                          [](const auto&) { engine::Haptics::Rumble(600); });
    engine::JavaBridge::SetDesktopStandIn(vibrator, "CCancelVibrate",
                                          [](const auto&) { engine::Haptics::Stop(); });
}

constexpr std::int64_t kMostGold = std::numeric_limits<std::int32_t>::max();
constexpr float kMostMoney = 16777216.0f;

}  // namespace

bool Util::Initialize() {
    Init();
    return true;
}

void Util::Init() {
    VibratorTool = engine::JavaClass(VibratorClass);
    UseControllerForVibration(VibratorClass);
    themeAtlas = engine::ResourceStore::Shared().Load<engine::SpriteAtlas>(ThemePath);
}

// Picks an index into the weights listed for the current total chip value, adding them up until
// the sum reaches a random draw. Weights 2 and 3 give draws from 0 to 5: 0, 1 and 2 pick index 0,
// and 3, 4 and 5 pick index 1. An unknown total or an empty list gives 0.
std::int32_t Util::GetItemObjectID() {
    if (!ConfigData::GetInstance()->instanceData().TryGetValue(Data().totalChipValue, configItem)) {
        configItem = ConfigItem{};
        return 0;
    }
    const std::vector<std::int32_t>& weights = *configItem.list;
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    const int bound = static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    const std::int64_t draw = engine::Random::RangeInclusive(0, bound);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= draw) return static_cast<std::int32_t>(i);
    }
    return 0;
}

void Util::TotalChip(std::int32_t score) {
    Data().TotalChipValue(score);
}

std::shared_ptr<engine::Sprite> Util::SetChipIcon(std::int32_t chipValue) {
    // A value with no step in the table gives a null sprite, as a missing atlas does; SetChipBody
    // works the same way.
    const ChipStep* step = ChipTable::Find(chipValue);
    return themeAtlas && step ? themeAtlas->Find(step->icon) : nullptr;
}

std::shared_ptr<engine::Sprite> Util::SetChipBody(std::int32_t chipValue) {
    const ChipStep* step = ChipTable::Find(chipValue);
    return themeAtlas && step ? themeAtlas->Find(step->body) : nullptr;
}

void Util::SetGoalChip(std::int32_t chipValue) {
    Data().CurrentGoalChipValue(chipValue);
    EventCenter::SendEvent(EventType::CurrentGoalChip, chipValue);
}

// Adds a value, which may be negative, to the balance. A refused change returns false, logs the
// reason, and neither stores nor sends anything: 50 with -80 would be -30, so gold stays 50. The
// sum is taken in 64 bits because two 32-bit values can pass the 32-bit range.
bool Util::SetGold(std::int32_t value) {
    const std::int64_t sum = std::int64_t{Data().gold} + value;
    const std::string change = std::to_string(Data().gold) + " + " + std::to_string(value);
    if (sum < 0) {
        engine::Log::Error("gold would fall below zero: " + change);
        return false;
    }
    if (sum > kMostGold) {
        engine::Log::Error("gold would pass its largest balance, " + std::to_string(kMostGold) +
                           ": " + change);
        return false;
    }
    Data().Gold(static_cast<std::int32_t>(sum));
    EventCenter::SendEvent(EventType::GoldValue, Data().gold);
    return true;
}

// Past 2^24 a float no longer holds every whole number, so adding 1 could leave the balance as
// it was: such a sum is refused like one that overflows.
bool Util::SetMoney(std::int32_t value) {
    const float sum = Data().money + static_cast<float>(value);
    const std::string change = std::to_string(Data().money) + " + " + std::to_string(value);
    if (sum < 0) {
        engine::Log::Error("money would fall below zero: " + change);
        return false;
    }
    // Checked in double: in float, 16777216 + 1 rounds back to 16777216 and would pass. The
    // negated comparison refuses a NaN balance too.
    if (!(static_cast<double>(Data().money) + value <= kMostMoney)) {
        engine::Log::Error("money would pass its largest balance, " +
                           std::to_string(static_cast<std::int32_t>(kMostMoney)) + ": " + change);
        return false;
    }
    Data().Money(sum);
    EventCenter::SendEvent(EventType::MoneyValue, Data().money);
    return true;
}

// The score stops at the 32-bit limits instead of wrapping round. The best score is read again
// first: another copy of the game on the same store may have raised it.
void Util::NatureScore(std::int32_t score) {
    GameData& data = Data();
    const std::int64_t sum = std::int64_t{data.currentScore} + score;
    data.CurrentScore(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
    EventCenter::SendEvent(EventType::NatureScore, data.currentScore);
    // Noted before the reload, so that listeners hear of a new best whether the store or this
    // score raised it. With 100 shown, 150 in the store and a score of 120, no best is stored and
    // 150 is sent.
    const std::int32_t shown = data.besttScore;
    data.ReloadBestScore();
    if (data.besttScore < data.currentScore) data.BestScore(data.currentScore);
    if (data.besttScore != shown)
        EventCenter::SendEvent(EventType::NatureBestScore, data.besttScore);
}

void Util::GetChip(std::int32_t chipValue) {
    ConfigItem item;
    if (!ConfigData::GetInstance()->instanceData().TryGetValue(chipValue, item)) return;
    if (!Data().IsNature()) return;
    const std::int32_t reward = ChipTable::Reward(item);
    NatureScore(reward);
    // The goal moves only for a chip above the present goal, and only if the row's goalMin and
    // goalMax are both at least 1. With a goal of 64, a chip of 64 leaves it alone.
    if (item.goalMin >= 1 && item.goalMax >= 1 && Data().currentGoalChipValue < chipValue) {
        SetGoalChip(item.goal);
        EventCenter::SendEvent(EventType::GoalScore, reward);
    }
}

void Util::SetAudioValue(bool value) {
    Data().AudioValue(value);
    // The setting says on while the service asks for mute, hence the negation. The setting is
    // stored even when there is no service.
    if (AudioService* audio = AudioService::GetInstance()) audio->IsMute(!value);
}

void Util::SetSoundValue(bool value) {
    Data().SoundValue(value);
    if (AudioService* audio = AudioService::GetInstance()) audio->Sound = value;
}

void Util::SetReducedMotion(bool value) {
    Data().ReducedMotion(value);
}

void Util::SetVibrationValue(bool value) {
    Data().VibrationValue(value);
}

// The milliseconds count only for Custom; on desktops the other two last the 100 and 600 set in
// UseControllerForVibration.
void Util::Vibrate(bool vibrateOn, VibrateType vibrateType, std::int32_t milliseconds) {
    if (!vibrateOn) return;
    switch (vibrateType) {
        case VibrateType::Custom:
            return CVibrate(milliseconds);
        case VibrateType::Short:
            return CVibrateShort();
        case VibrateType::Long:
            return CVibrateLong();
    }
}

void Util::CVibrate(std::int32_t milliseconds) {
    VibratorTool.CallStatic("CVibrate", {milliseconds});
}
void Util::CVibrateShort() {
    VibratorTool.CallStatic("CVibrateShort");
}
void Util::CVibrateLong() {
    VibratorTool.CallStatic("CVibrateLong");
}
// Not tied to the vibrateOn flag, so a running vibration can still be stopped once vibration is
// off.
void Util::CannelVibrate() {
    VibratorTool.CallStatic("CCancelVibrate");
}

std::int32_t Util::AddTimeTask(std::int64_t interval, CallBack<> handler, std::int32_t times) {
    return Timer::AddTimeTask(interval, std::move(handler), times);
}
std::int32_t Util::AddFrameTask(std::int32_t interval, CallBack<> handler, std::int32_t times) {
    return Timer::AddFrameTask(interval, std::move(handler), times);
}
bool Util::RemoveTimerTask(std::int32_t id) {
    return Timer::RemoveTimerTask(id);
}
// A null pool gives a null object, so a caller can test the result alone; the recycle methods
// below ignore a null pool.
engine::SceneObject* Util::GetObject(ObjectPool* pool) {
    return pool ? pool->GetObject() : nullptr;
}
ObjectPool* Util::GetObjectPool(const std::string& poolName) {
    return Pool::GetObjectPool(poolName);
}
bool Util::RegisterPool(const std::string& poolName, const std::string& objName,
                        std::int32_t poolCount, engine::SceneObject* trans) {
    return Pool::RegisterPool(poolName, objName, poolCount, trans);
}
void Util::RecycleObject(ObjectPool* pool, engine::SceneObject* obj) {
    if (pool) pool->RecycleObject(obj);
}
void Util::RecycleAllObject(ObjectPool* pool) {
    if (pool) pool->RecycleAllObject();
}
void Util::UnRegisterPool(const std::string& name) {
    Pool::UnRegisterPool(name);
}
