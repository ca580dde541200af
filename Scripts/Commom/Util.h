#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Commom/VibrateType.h"
#include "Scripts/Data/ConfigItem.h"
#include "Valtrane/Framework/Event/CallBack.h"
#include "Valtrane/Framework/Singleton/Singleton.h"
#include "engine/platform/JavaBridge.h"

class ObjectPool;
namespace engine {
class SceneObject;
class Sprite;
class SpriteAtlas;
}  // namespace engine

// The one object through which the game applies its rules to the player state: the next hit
// chip, the score of a merge, balances, chip sprites, the switches and the phone's vibration.
// It also hands gameplay the framework's timers and pools.
class Util : public Singleton<Util> {
public:
    static inline const std::string VibratorClass = "com.brenmoqa.tumbrelix.VibratorTool";
    static inline const std::string ThemePath = "Texture/SpriteAltas/theme";

    bool Initialize() override;
    void UnInitialize() override {}
    void Init();

    // The chip-table index of the next hit chip, drawn from the weights of the goal record of
    // the last merged value; 0 (a chip of 2) when there is no such record.
    std::int32_t GetItemObjectID();
    // Stores the value a merge produced.
    void TotalChip(std::int32_t score);
    // The sprite of a chip value, or nullptr.
    std::shared_ptr<engine::Sprite> SetChipIcon(std::int32_t chipValue);
    // The sprite of a chip value without its number, or nullptr: the chips in the container
    // draw their number upright over it.
    std::shared_ptr<engine::Sprite> SetChipBody(std::int32_t chipValue);
    void SetGoalChip(std::int32_t chipValue);
    // Moves a balance unless it would go below zero (then one error line and false).
    bool SetGold(std::int32_t value);
    bool SetMoney(std::int32_t value);
    // Adds to the score of the run and keeps the best score.
    void NatureScore(std::int32_t score);
    // Scores a merge of two chips of this value, and may advance the goal chip.
    void GetChip(std::int32_t chipValue);
    void SetAudioValue(bool value);
    // Stores the effects switch and lets the audio service play effects or not.
    void SetSoundValue(bool value);
    void SetReducedMotion(bool value);
    void SetVibrationValue(bool value);

    void Vibrate(bool vibrateOn, VibrateType vibrateType, std::int32_t milliseconds);
    void CVibrate(std::int32_t milliseconds);
    void CVibrateShort();
    void CVibrateLong();
    void CannelVibrate();

    std::int32_t AddTimeTask(std::int64_t interval, CallBack<> handler, std::int32_t times);
    std::int32_t AddFrameTask(std::int32_t interval, CallBack<> handler, std::int32_t times);
    bool RemoveTimerTask(std::int32_t id);
    engine::SceneObject* GetObject(ObjectPool* pool);
    ObjectPool* GetObjectPool(const std::string& poolName);
    bool RegisterPool(const std::string& poolName, const std::string& objName,
                      std::int32_t poolCount, engine::SceneObject* trans);
    void RecycleObject(ObjectPool* pool, engine::SceneObject* obj);
    void RecycleAllObject(ObjectPool* pool);
    void UnRegisterPool(const std::string& name);

    // The record of the last GetItemObjectID lookup (empty when it found none).
    ConfigItem configItem;
    engine::JavaClass VibratorTool;
    std::shared_ptr<engine::SpriteAtlas> themeAtlas;
};
