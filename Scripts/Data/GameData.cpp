#include "Scripts/Data/GameData.h"

#include <algorithm>

#include "Scripts/Data/PlayerRecordStore.h"
#include "Scripts/Data/SavedGameStore.h"
#include "engine/storage/Preferences.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

// Switches are texts compared exactly: only `on` reads as set. They are read often (a merge
// asks for vibration) and only this game changes them, so the store keeps them in memory.
bool ReadSwitch(const std::string& key, const char* fallback, const char* on) {
    return Store().GetKeptString(key, fallback) == on;
}

void WriteSwitch(const std::string& key, bool value, const char* on = "on",
                 const char* off = "off") {
    Store().SetString(key, value ? on : off);
}

}  // namespace

GameData::GameData() : commonW(720) {
    for (std::size_t i = 0; i < ChipTable::Count; ++i) {
        sizeArr[i] = ChipTable::Steps[i].size;
        chipsArr[i] = ChipTable::Steps[i].value;
    }
}

bool GameData::Initialize() {
    Init();
    return true;
}

void GameData::Init() {
    gold = Store().GetInt(GoldKey, 0);
    money = Store().GetFloat(MoneyKey, 0);
    besttScore = Store().GetInt(BestScoreKey, 0);
    totalChipValue = Store().GetInt(TotalChipValueKey, 2);
    currentScore = 0;
    currentGoalChipValue = 2;
    _forcePower = -350;
    itemRadii.clear();
    for (std::size_t i = 0; i < chipsArr.size(); ++i)
        itemRadii.push_back({static_cast<float>(sizeArr[i]), chipsArr[i]});
}

void GameData::Gold(std::int32_t value) {
    gold = value;
    Store().SetInt(GoldKey, value);
}

void GameData::Money(float value) {
    money = value;
    Store().SetFloat(MoneyKey, value);
}

// The store keeps the higher of its value and this one, whichever process writes last; a stored
// value that cannot be read is kept too, and play goes on from `value`.
void GameData::BestScore(std::int32_t value) {
    besttScore = Store().RaiseInt(BestScoreKey, value);
}

void GameData::ReloadBestScore() {
    besttScore = std::max(besttScore, Store().GetInt(BestScoreKey, besttScore));
}

void GameData::TotalChipValue(std::int32_t value) {
    totalChipValue = value;
    Store().SetInt(TotalChipValueKey, value);
}

bool GameData::AudioValue() const {
    return ReadSwitch(AudioValueKey, "on", "on");
}
void GameData::AudioValue(bool value) {
    WriteSwitch(AudioValueKey, value);
}

bool GameData::VibrationValue() const {
    return ReadSwitch(VibrationValueKey, "on", "on");
}
void GameData::VibrationValue(bool value) {
    WriteSwitch(VibrationValueKey, value);
}

bool GameData::IsNature() const {
    return ReadSwitch(IsNatureKey, "y", "y");
}
void GameData::IsNature(bool value) {
    WriteSwitch(IsNatureKey, value, "y", "n");
}

bool GameData::SoundValue() const {
    return ReadSwitch(SoundValueKey, "on", "on");
}
void GameData::SoundValue(bool value) {
    WriteSwitch(SoundValueKey, value);
}

bool GameData::ReducedMotion() const {
    return ReadSwitch(ReducedMotionKey, "off", "on");
}
void GameData::ReducedMotion(bool value) {
    WriteSwitch(ReducedMotionKey, value);
}

bool GameData::MergeLearned() const {
    return ReadSwitch(MergeLearnedKey, "no", "yes");
}
void GameData::MergeLearned(bool value) {
    WriteSwitch(MergeLearnedKey, value, "yes", "no");
}

bool GameData::MotionIsReduced() {
    return IsVaildate() && GetInstance()->ReducedMotion();
}

void GameData::ClearProgress() {
    for (const std::string* key : {&BestScoreKey, &TotalChipValueKey}) Store().DeleteKey(*key);
    SavedGameStore::Clear();
    PlayerRecordStore::Clear();
    if (IsVaildate()) GetInstance()->Init();
}
