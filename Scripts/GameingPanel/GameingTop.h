#pragma once

#include <cstdint>

#include "Scripts/GameingPanel/TextAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

// The top bar: in nature mode the counting score, the best score and the last goal reward;
// in both modes the goal chip's icon, which shrinks away and grows back with its new sprite.
// The first time a game passes the best score of the games before it, a "NEW BEST!" banner
// pops up once with the sound "new".
class GameingTop : public engine::Component {
    friend struct GameingTopFields;

public:
    void Init();
    void GoalIcon(std::int32_t chipValue);
    void Score(std::int32_t score);
    // The score's next count starts from `score`.
    void CountScoreFrom(std::int32_t score);
    void BestScore(std::int32_t score);
    void GoalReward(std::int32_t score);
    // The goal reward on show.
    std::int32_t GoalReward() const { return goalReward; }
    // Shows the chip that comes after the held one.
    void NextChip(std::int32_t chipValue);
    void AddEventListener();
    void RemoveAllEventListener();
    std::int32_t BestBeforeGame() const { return bestBeforeGame; }
    bool NewBestShown() const { return newBestShown; }
    // A resumed game races the best it raced before, its banner shown or not.
    void ResumeNewBest(std::int32_t bestBefore, bool shown);

private:
    engine::Ref<engine::SceneObject> _notNatrue;
    engine::Ref<engine::SceneObject> _natrue;
    engine::Ref<TextAnimation> _bestScoreText;
    engine::Ref<TextAnimation> _scoreText;
    engine::Ref<engine::Text> _goalText;
    engine::Ref<engine::UiImage> _goalIcon;
    engine::Ref<engine::LayoutRect> _goalIconRect;
    engine::Ref<engine::UiImage> _nextIcon;
    // The banner of a new best score; hidden but while it shows.
    engine::Ref<engine::SceneObject> _newBest;

    // The goal reward on show.
    std::int32_t goalReward = 0;
    void ShowNewBest();
    template <class Apply>
    void ForEachListener(Apply apply);

    engine::Ref<engine::UiImage> _slotsSlider;  // not used by the code
    engine::Sequence _goalSequence;
    engine::Sequence _newBestSequence;
    // The best score when the game began, and whether its banner has shown.
    std::int32_t bestBeforeGame = 0;
    bool newBestShown = false;
};
