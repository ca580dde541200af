#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/GameTally.h"
#include "Scripts/Data/ItemRadius.h"
#include "Scripts/Data/SavedGame.h"
#include "Valtrane/Framework/Singleton/Singleton.h"

// The player's state: balances, best score, the last merged value and the switches live in
// the key-value store and are written through by their setters; the score, goal chip and drop
// force belong to the current run; the chip table is ChipTable's, copied in the forms gameplay
// indexes.
class GameData : public Singleton<GameData> {
public:
    GameData();

    bool Initialize() override;
    void UnInitialize() override {}
    // Loads the stored values and builds the chip list.
    void Init();

    std::int32_t Gold() const { return gold; }
    void Gold(std::int32_t value);
    float Money() const { return money; }
    void Money(float value);
    std::int32_t BestScore() const { return besttScore; }
    // Raises the stored best score to `value`; a higher one in the store stays and is taken.
    void BestScore(std::int32_t value);
    // Takes a higher best score that another copy of the game wrote to the store meanwhile.
    void ReloadBestScore();
    std::int32_t TotalChipValue() const { return totalChipValue; }
    void TotalChipValue(std::int32_t value);

    // Switches are written through to the store at once and read from it, which keeps them in
    // memory after the first read (another copy of the game changing them is not followed).
    bool AudioValue() const;
    void AudioValue(bool value);
    bool VibrationValue() const;
    void VibrationValue(bool value);
    bool IsNature() const;
    void IsNature(bool value);
    // Sound effects, apart from the music.
    bool SoundValue() const;
    void SoundValue(bool value);
    // Bursts, bounces and screen effects left out.
    bool ReducedMotion() const;
    void ReducedMotion(bool value);
    // A merge has been made on this store: the first game's hint has done its work.
    bool MergeLearned() const;
    void MergeLearned(bool value);
    // A fresh start: forgets the best score, the last merged chip, the player's record and the
    // game in progress, in the store and here. Settings stay.
    static void ClearProgress();
    // For effects that may play before or without the game's services: false without them.
    static bool MotionIsReduced();

    std::int32_t CurrentScore() const { return currentScore; }
    void CurrentScore(std::int32_t value) { currentScore = value; }
    std::int32_t CurrentGoalChipValue() const { return currentGoalChipValue; }
    void CurrentGoalChipValue(std::int32_t value) { currentGoalChipValue = value; }

    std::int32_t gold = 0;
    float money = 0;
    std::int32_t besttScore = 0;
    std::int32_t totalChipValue = 0;
    std::int32_t currentScore = 0;
    std::int32_t currentGoalChipValue = 0;
    // The current game's drops and merges, counted as they happen.
    GameTally tally;
    // Force of a drop along the vertical axis; negative pushes down.
    float _forcePower = 0;
    // The chip table's sizes and values (ChipTable), by step.
    std::array<std::int32_t, ChipTable::Count> sizeArr;
    std::array<std::int32_t, ChipTable::Count> chipsArr;
    // Width of the reference layout in layout units.
    float commonW;
    std::vector<ItemRadius> itemRadii;
    // A saved game that the play panel resumes at its next opening, in place of a fresh one.
    std::optional<SavedGame> gameToResume;

private:
    static inline const std::string GoldKey = "GoldKey";
    static inline const std::string MoneyKey = "MoneyKey";
    static inline const std::string BestScoreKey = "BestScoreKey";
    static inline const std::string TotalChipValueKey = "TotalChipValueKey";
    static inline const std::string AudioValueKey = "AudioValueKey";
    static inline const std::string VibrationValueKey = "VibrationValueKey";
    static inline const std::string IsNatureKey = "IsNatureKey";
    static inline const std::string SoundValueKey = "SoundValueKey";
    static inline const std::string ReducedMotionKey = "ReducedMotionKey";
    static inline const std::string MergeLearnedKey = "MergeLearnedKey";
};
