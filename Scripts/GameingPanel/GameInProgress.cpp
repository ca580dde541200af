#include "Scripts/GameingPanel/GameInProgress.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/Data/Tunables.h"
#include "Scripts/GameingPanel/GameObjectItem.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "engine/core/Math.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/StableMath.h"

namespace {

GameData& Data() {
    return *GameData::GetInstance();
}

SavedChip CaptureChip(const GameObjectItem& item) {
    SavedChip chip;
    chip.value = item.ChipValue();
    if (const engine::LayoutRect* rect = item.Rect()) {
        chip.x = rect->AnchoredPosition().x;
        chip.y = rect->AnchoredPosition().y;
    }
    const engine::Quat turn = item.GetTransform().LocalRotation();
    chip.angle = 2 * engine::StableMath::Atan2(turn.z, turn.w);
    if (const engine::PhysicsBody* body = item.Body()) {
        chip.vx = body->Velocity().x;
        chip.vy = body->Velocity().y;
        chip.spin = body->AngularVelocity().z;
    }
    chip.sinceDrop = item.SecondsSinceDrop();
    chip.deadTime = item.DeadTime();
    return chip;
}

// The chip-table step of a saved value. The store reads only values of the table, so a miss
// is a fault: it is named, and what it would have made is left out.
std::optional<std::int32_t> StepOf(std::int32_t value) {
    const std::optional<std::int32_t> step = ChipTable::StepOf(value);
    if (!step)
        engine::Log::Error("saved game: chip value " + std::to_string(value) +
                           " is not in the chip table");
    return step;
}

// A chip that was at rest is resumed asleep, as it was, until something falls on it: woken
// at once it would settle anew, a unit or so lower, its contacts' history being lost.
void Place(GameObjectItem& item, const SavedChip& chip) {
    if (engine::LayoutRect* rect = item.Rect()) rect->SetAnchoredPosition({chip.x, chip.y});
    item.GetTransform().SetLocalRotation(engine::TurnAboutZ(chip.angle));
    engine::PhysicsBody* body = item.Body();
    if (!body) return;
    if (engine::StableMath::Hypot(chip.vx, chip.vy) < Tunables::RestingSpeed) return body->Sleep();
    body->SetVelocity({chip.vx, chip.vy, 0});
    body->SetAngularVelocity({0, 0, chip.spin});
}

// The lists of the saves of play, which keep their room from one save to the next.
struct SaveLists {
    std::vector<const GameObjectItem*> items;
    SavedGame game;
};

SaveLists& Kept() {
    thread_local SaveLists lists;
    return lists;
}

}  // namespace

void GameInProgress::Reserve(std::size_t chips) {
    SaveLists& kept = Kept();
    kept.items.reserve(chips);
    kept.game.chips.reserve(chips);
    SavedGameStore::Reserve(chips);
}

SavedGame GameInProgress::Capture(const SaveablePlay& play) {
    SavedGame game;
    CaptureInto(game, play);
    return game;
}

void GameInProgress::CaptureInto(SavedGame& game, const SaveablePlay& play) {
    std::vector<SavedChip> chips = std::move(game.chips);
    chips.clear();
    game = SavedGame{};
    game.chips = std::move(chips);
    const GameData& data = Data();
    game.score = data.currentScore;
    game.goalChip = data.currentGoalChipValue;
    game.lastMerged = data.totalChipValue;
    play.FiguresInto(game);
    if (const GameObjectItem* held = play.HeldChip()) {
        game.held = CaptureChip(*held);
        game.held->vx = game.held->vy = game.held->spin = 0;
    }
    std::vector<const GameObjectItem*>& items = Kept().items;
    play.ContainerChips(items);
    game.chips.reserve(items.size());
    for (const GameObjectItem* item : items) game.chips.push_back(CaptureChip(*item));
}

void GameInProgress::Save(const SaveablePlay& play) {
    SavedGame& game = Kept().game;
    CaptureInto(game, play);
    long long worth = 0;
    for (const SavedChip& chip : game.chips) worth += chip.value;
    // Said before it is written: a kill in between leaves the game named before.
    engine::Log::Info("saving the game in progress: ", game.chips.size(), " chips worth ", worth,
                      ", score ", game.score);
    SavedGameStore::Save(game);
}

void GameInProgress::ResumeScore(const SavedGame& game) {
    GameData& data = Data();
    data.CurrentScore(game.score);
    data.CurrentGoalChipValue(game.goalChip);
    data.TotalChipValue(game.lastMerged);
    data.tally = game.tally;
}

void GameInProgress::Resume(SaveablePlay& play, const SavedGame& game) {
    bool nextAskedFor = false;
    for (const SavedChip& chip : game.chips) {
        const std::optional<std::int32_t> step = StepOf(chip.value);
        GameObjectItem* item = step ? play.TakeChip({0, 0, 0}) : nullptr;
        if (!item) continue;
        item->InitGameItem(
            *step, true,
            chip.sinceDrop ? DefaultConst::HitObjectItem : DefaultConst::GameObjectItem);
        Place(*item, chip);
        if (chip.sinceDrop) nextAskedFor |= item->ResumeDrop(*chip.sinceDrop);
        item->ResumeDeadTime(chip.deadTime);
    }
    if (const auto step = game.held ? StepOf(game.held->value) : std::nullopt) {
        if (GameObjectItem* held = play.HoldChip(*step)) {
            Place(*held, *game.held);
            play.LineUnderHitChip();
        }
    }
    // Without its step the next chip is drawn anew.
    play.ResumeFigures(game, game.next ? StepOf(*game.next).value_or(-1) : -1);
    if (!game.held && !nextAskedFor) play.SprayFinish();
}

bool GameInProgress::ResumesExactly(const SaveablePlay& play) {
    // Box2D finds a changed chip's contacts at the step after the change: two steps must have run.
    constexpr double kSlack = 1e-9;
    return engine::Time::FixedTime() - play.ChipsChangedAt() >=
               2 * engine::Time::FixedDeltaTime - kSlack &&
           play.AllContainerChips([](const GameObjectItem& item) {
               const engine::PhysicsBody* body = item.Body();
               return !body || body->IsSleeping() || body->DeepestOverlap() <= Tunables::SunkAtRest;
           });
}

bool GameInProgress::HasSettled(const SaveablePlay& play) {
    // Speeds first, being cheap: contacts are looked at only once every chip is slow.
    return play.AllContainerChips([](const GameObjectItem& item) {
        const engine::PhysicsBody* body = item.Body();
        return !body || body->IsSleeping() ||
               engine::StableMath::Hypot(body->Velocity().x, body->Velocity().y) <
                   Tunables::RestingSpeed;
    }) && ResumesExactly(play);
}
