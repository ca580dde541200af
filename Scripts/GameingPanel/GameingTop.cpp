/*
 * Runs the bar that shows the score, the best score, the goal chip with its reward, the next chip
 * and the new-best banner. Init puts up the figures held in GameData; after that, events carry
 * each new number to a listener method, which sets or animates the matching text or icon. The
 * banner depends on two values kept between calls, the best score to beat and whether the banner
 * has been shown. Init resets both, so ResumeNewBest has to come after it to have an effect.
 */
#include "Scripts/GameingPanel/GameingTop.h"

#include <string>

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Tunables.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/Extensions/Required.h"
#include "engine/core/ComponentType.h"
#include "engine/tween/Tweens.h"

using UIEvent::EventType;

namespace {

constexpr float kCountSeconds = 0.25f;
// Used by the goal icon's swap and by the banner's exit. With the growth below, an icon swap lasts
// 0.15 + 0.35 = 0.5 seconds, and the picture changes at 0.15.
constexpr float kShrinkSeconds = 0.15f;
constexpr float kGrowSeconds = 0.35f;

}  // namespace

void GameingTop::Init() {
    const bool nature = GameData::GetInstance()->IsNature();
    // A copy taken at the start, because the best score can rise during play and BestScore needs
    // the mark that stood before.
    bestBeforeGame = GameData::GetInstance()->besttScore;
    newBestShown = false;
    if (engine::SceneObject* banner = _newBest.Get()) banner->SetActive(false);
    if (engine::SceneObject* group = _notNatrue.Get()) group->SetActive(!nature);
    if (engine::SceneObject* group = _natrue.Get()) group->SetActive(nature);
    if (nature) {
        // A resumed game, and the best, go on counting from what they show.
        if (TextAnimation* score = _scoreText.Get()) {
            score->Init(GameData::GetInstance()->currentScore);
            score->CountFrom(GameData::GetInstance()->currentScore);
        }
        if (TextAnimation* best = _bestScoreText.Get()) {
            best->Init(GameData::GetInstance()->besttScore);
            best->CountFrom(GameData::GetInstance()->besttScore);
        }
        // The reward reads "+0" until a GoalScore event brings a figure.
        GoalReward(0);
    }
    GoalIcon(GameData::GetInstance()->currentGoalChipValue);
}

void GameingTop::CountScoreFrom(std::int32_t score) {
    if (TextAnimation* counter = _scoreText.Get()) counter->CountFrom(score);
}

void GameingTop::GoalIcon(std::int32_t chipValue) {
    engine::LayoutRect* rect = Required(_goalIconRect, *this, "_goalIconRect");
    if (!rect) return;
    engine::SceneObject& icon = rect->Owner();
    // This may run only after the shrink, when the image could be gone, so it holds the reference
    // and tests it at the call instead of keeping a bare pointer.
    const auto showSprite = [image = _goalIcon, chipValue] {
        if (engine::UiImage* shown = image.Get())
            shown->SetSprite(Util::GetInstance()->SetChipIcon(chipValue));
    };
    // With reduced motion the icon changes where it stands, without the bounce.
    if (GameData::MotionIsReduced()) {
        // Full size is set outright, since no tween follows here to bring the icon back to it.
        icon.GetTransform().SetLocalScale({1, 1, 1});
        showSprite();
        return;
    }
    // The new picture is set between the two tweens, while the scale is zero, so the change itself
    // is not seen.
    _goalSequence = engine::Tweens::NewSequence();
    _goalSequence
        .Append(
            engine::Tweens::ScaleTo(icon, {0, 0, 0}, kShrinkSeconds).SetEase(engine::Ease::InBack))
        .AppendCallback(showSprite)
        .Append(
            engine::Tweens::ScaleTo(icon, {1, 1, 1}, kGrowSeconds).SetEase(engine::Ease::OutBack));
}

void GameingTop::Score(std::int32_t score) {
    if (TextAnimation* text = _scoreText.Get()) text->PlayAnimation(score, kCountSeconds);
}

void GameingTop::BestScore(std::int32_t score) {
    if (TextAnimation* text = _bestScoreText.Get()) text->PlayAnimation(score, kCountSeconds);
    // A first game sets a best score with every merge: nothing to celebrate yet.
    if (!newBestShown && bestBeforeGame > 0 && score > bestBeforeGame) ShowNewBest();
}

// Replaces the values Init took. Without this, a best score already raised by the resumed game
// would become the mark to beat, and a banner already shown could appear again.
void GameingTop::ResumeNewBest(std::int32_t bestBefore, bool shown) {
    bestBeforeGame = bestBefore;
    newBestShown = shown;
}

void GameingTop::ShowNewBest() {
    // Set before the banner is looked up, so the sound plays once even when there is no banner
    // object.
    newBestShown = true;
    AudioService::PlayMusic_Clip(DefaultConst::_new, 1);
    engine::SceneObject* banner = Required(_newBest, *this, "_newBest");
    if (!banner) return;
    banner->SetActive(true);
    // Starts flat so that the first tween has something to grow from; depth stays at 1 throughout.
    banner->GetTransform().SetLocalScale({0, 0, 1});
    engine::Ref<engine::SceneObject> shown(banner);
    _newBestSequence = engine::Tweens::NewSequence();
    _newBestSequence
        .Append(engine::Tweens::ScaleTo(*banner, {1, 1, 1}, Tunables::BannerPopSeconds)
                    .SetEase(engine::Ease::OutBack))
        .AppendInterval(Tunables::BannerHoldSeconds)
        .Append(engine::Tweens::ScaleTo(*banner, {0, 0, 1}, kShrinkSeconds)
                    .SetEase(engine::Ease::InBack))
        .AppendCallback([shown] {
            // The banner may have been destroyed during the hold, hence the check before switching
            // it off.
            if (engine::SceneObject* gone = shown.Get()) gone->SetActive(false);
        });
}

void GameingTop::GoalReward(std::int32_t score) {
    goalReward = score;
    // Written as the game writes a merge's reward, so that it reads as points.
    if (engine::Text* text = _goalText.Get()) text->SetText("+" + std::to_string(score));
}

void GameingTop::NextChip(std::int32_t chipValue) {
    engine::UiImage* icon = Required(_nextIcon, *this, "_nextIcon");
    if (!icon) return;
    icon->SetSprite(Util::GetInstance()->SetChipIcon(chipValue));
    engine::SceneObject& owner = icon->Owner();
    if (GameData::MotionIsReduced()) {
        owner.GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    // The new picture is already in place, so the icon jumps to the pop scale and eases back to
    // normal, without the goal icon's shrink.
    owner.GetTransform().SetLocalScale({Tunables::NextPopScale, Tunables::NextPopScale, 1});
    engine::Tweens::ScaleTo(owner, {1, 1, 1}, Tunables::NextPopSeconds)
        .SetEase(engine::Ease::OutBack);
}

// The same listeners in the same order for adding and removing; the score listeners only in
// nature mode, asked again each time.
template <class Apply>
void GameingTop::ForEachListener(Apply apply) {
    apply(EventType::CurrentGoalChip, &GameingTop::GoalIcon);
    apply(EventType::GoalScore, &GameingTop::GoalReward);
    // Outside nature mode only the two goal listeners are handled. The mode must be the same when
    // adding and when removing, or the score listeners would be left registered.
    if (!GameData::GetInstance()->IsNature()) return;
    apply(EventType::NatureScore, &GameingTop::Score);
    apply(EventType::NatureBestScore, &GameingTop::BestScore);
}

void GameingTop::AddEventListener() {
    ForEachListener([this](EventType type, void (GameingTop::*listener)(std::int32_t)) {
        EventCenter::AddEvent(type, CallBack<int>(this, listener));
    });
}

void GameingTop::RemoveAllEventListener() {
    // Builds each callback from the same object and method as AddEventListener did, so that every
    // removal names a pair that was added.
    ForEachListener([this](EventType type, void (GameingTop::*listener)(std::int32_t)) {
        EventCenter::RemoveEvent(type, CallBack<int>(this, listener));
    });
}

// Registers GameingTop with its template fields when the registry is first used.
struct GameingTopFields {
    static void Register() {
        // Each string is the key under which a member is bound, so renaming a member must leave
        // its string as the templates spell it.
        engine::ComponentRegistry::Register<GameingTop>("GameingTop")
            .Field("_notNatrue", &GameingTop::_notNatrue)
            .Field("_natrue", &GameingTop::_natrue)
            .Field("_bestScoreText", &GameingTop::_bestScoreText)
            .Field("_scoreText", &GameingTop::_scoreText)
            .Field("_goalText", &GameingTop::_goalText)
            .Field("_goalIcon", &GameingTop::_goalIcon)
            .Field("_slotsSlider", &GameingTop::_slotsSlider)
            .Field("_goalIconRect", &GameingTop::_goalIconRect)
            .Field("_nextIcon", &GameingTop::_nextIcon)
            .Field("_newBest", &GameingTop::_newBest);
    }
};

namespace {
const engine::ComponentRegistrar<GameingTop> registrar(&GameingTopFields::Register);
}
