#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Scripts/Data/GameTally.h"
#include "Scripts/GameingPanel/DropGuide.h"
#include "Scripts/GameingPanel/GameObjectItem.h"
#include "Scripts/GameingPanel/GameingBottom.h"
#include "Scripts/GameingPanel/GameingTitle.h"
#include "Scripts/GameingPanel/GameingTop.h"
#include "Scripts/GameingPanel/MergeHint.h"
#include "Scripts/GameingPanel/SaveablePlay.h"
#include "Valtrane/Framework/UI/UIBase.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StepRoutine.h"
#include "engine/ui/Button.h"

class ObjectPool;

// The play panel and the game's main loop: it fills the container with starting chips, lets
// the finger aim the hit chip and drop it, takes absorbed chips back into the pool, makes the
// next hit chip after each drop and opens the continue panel at game over.
class GameingPanel : public Valtrane::UI::UIBase, public SaveablePlay {
    friend struct GameingPanelFields;

public:
    static inline const std::string PoolName = "gameObjectItemPool";

    void EnterState() override;
    void LeaveState() override;
    // A panel in front (settings, game over) takes the touches: a touch begun on the play area
    // aims no more, and the game is saved as it stands.
    void PauseState() override {
        isOnContent = false;
        SaveGame();
    }
    void ResumeState() override {}
    // Back during play opens the setting panel, which pauses the game.
    bool OnBack() override;
    void OnStep() override;
    void OnFrame() override;

    // After game over, once a game: the chips that reach above the middle of the room under
    // the dead line go back to the pool and play goes on with the score kept.
    void ContinueGame();
    // Whether this game still has its continue.
    bool CanContinue() const { return !hasContinued; }
    // The game is over for good (no on the continue panel, its countdown run out, or a game over
    // with the continue spent): it goes into the player's record, nothing is left to resume, and
    // the summary opens; once however often this is called before the next game.
    void EndGame();
    bool HasEnded() const { return ended_; }
    // After the summary: every chip goes back to the pool and a fresh game starts.
    void NewGame();
    // What this game has done so far: the tally with the time played up to now and the
    // highest chip in the container now.
    GameTally Tally() const;
    // The container (walls and floor inside it) in the canvas's layout units; none without one.
    std::optional<engine::Rect> ContainerArea() const;
    // Saves the run's replay as the best game's when this game raised the best score, to be
    // watched from this game's start; at a game's end, in the background and at exit.
    void SaveBestReplay();

    // Saves the game in progress, in nature mode, once it has had a drop or was resumed from
    // a saved game: as each chip leaves the hand, after each merge, once the container has come
    // to rest after a drop, after a continue, when a panel comes in front, when the app goes to
    // the background and at exit. Caught with a chip sunk into another, which would jump once
    // resumed, the game is saved at the first frame in which none is.
    void SaveGame();

    // Whether every chip in the container (the held hit chip left out) passes the test; nothing is
    // listed (it runs every frame while a drop waits for the pile to rest).
    bool AllContainerChips(bool (*test)(const GameObjectItem&)) const override;
    // The chips in the container, the held hit chip left out.
    std::vector<const GameObjectItem*> ContainerChips() const;
    // The same into `chips`, which keeps its room from one call to the next.
    void ContainerChips(std::vector<const GameObjectItem*>& chips) const override;
    // The values of those chips.
    std::vector<std::int32_t> ChipValues() const;
    // Where those chips are in the container, in layout units, in the same order.
    std::vector<engine::Vec2> ChipPlaces() const;
    // The chip waiting at the top to be dropped; none between a drop and the next hit chip.
    const GameObjectItem* HeldChip() const override;

    // Whether a hit chip is held at the top, ready to be dropped.
    bool HoldsChip() const { return isReady; }
    // The same, left public for a test that stands for a drop that has run its course.
    bool isReady = false;
    // The chip last made the hit chip: the one held, or the one falling from the hand.
    GameObjectItem* HitChip() const { return _hitItem.Get(); }
    // Whether the game is over and waits on the continue panel or the summary.
    bool IsGameOver() const { return isGameOver; }
    // Whether a touch begun on the play area aims the held chip.
    bool IsAiming() const { return isOnContent; }
    // The band across the container that the held chip is aimed within.
    const engine::LayoutRect* AimRange() const { return _contentColliderRange.Get(); }
    // The pool the container's chips come from; none before the panel has opened.
    ObjectPool* ChipPool() const { return gameObjectItemPool; }
    // Where a fresh game's starting chips are placed.
    const std::vector<engine::Ref<engine::SceneObject>>& StartingPlaces() const {
        return _InceptionGameObjtrans;
    }

private:
    // What the saved game's code asks of the panel (SaveablePlay).
    double ChipsChangedAt() const override { return chipsChangedAt_; }
    void FiguresInto(SavedGame& game) const override;
    GameObjectItem* TakeChip(engine::Vec3 worldPosition) override;
    GameObjectItem* HoldChip(std::int32_t id) override;
    void LineUnderHitChip() override;
    void ResumeFigures(const SavedGame& game, std::int32_t nextStep) override;
    void SprayFinish() override;

    void Init();
    void ReservePool();
    void RegisterEffectPools();
    void AddEventListener();
    void RemoveAllEventListener();
    template <class Apply>
    void ForEachListener(Apply apply);
    void InceptionGameObj();
    void CreateHitGameItem();
    // The index for a new hit chip: the one drawn ahead, and a new one drawn ahead of it.
    std::int32_t TakeNextItemID();
    void TouchControl();
    // One smoothing step towards the finger, once it has been down past `offsetTime`.
    void FollowFinger();
    void SetPosition(float x);
    void Spray();
    engine::StepRoutine StartInstancenew();
    void RecycleItemObject(engine::SceneObject* o);
    void ReturnToPool(engine::SceneObject& o);
    void GameOver();
    void OnContent(bool isOn);
    void SettingButtonOnClicked();
    void BirthNewItemObject(std::int32_t id, engine::Vec3 vector);
    void ShowLine(bool shown);
    template <class Visit>
    void ForEachContainerChip(Visit visit) const;
    // Only the chips at rest, which the drop lands on and which count on the dead line.
    template <class Visit>
    void ForEachRestingChip(Visit visit) const;
    // What the pile tells the player, drawn each frame: the guide over a twin of the held chip,
    // the dead line once the pile's top is within a chip of it.
    void ShowCues();
    // The held chip's guide passes through a resting chip of its value before any other.
    bool AimsAtTwin() const;
    bool PileNearLine() const;
    // Takes every active chip back into the pool unless keep(chip).
    template <class Keep>
    void RecycleChips(Keep keep);
    // The world height that the chips kept by a continue stay below, if the container has
    // its room and dead line.
    std::optional<float> ContinueRoomLine() const;
    // Bursts where the chips a continue cleared lay, one after another.
    engine::StepRoutine PopCleared(std::vector<engine::Vec3> places);
    void PopAt(engine::Vec3 place);

    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::SceneObject> _birthTrans;
    engine::Ref<engine::LayoutRect> _contentColliderRange;
    engine::Ref<engine::LayoutRect> _line;
    std::vector<engine::Ref<engine::SceneObject>> _InceptionGameObjtrans;
    engine::Ref<engine::Button> _setting;
    engine::Ref<GameingBottom> _bottom;
    engine::Ref<GameingTitle> _title;
    engine::Ref<GameingTop> _top;
    // The dead line's trigger; the chips above it go when play continues after game over.
    engine::Ref<engine::SceneObject> _deadLine;
    // The first game's hint, and the guide that lights up over the held chip's twin.
    engine::Ref<MergeHint> _hint;
    engine::Ref<DropGuide> _guide;
    engine::Ref<GameObjectItem> _hitItem;
    ObjectPool* gameObjectItemPool = nullptr;
    bool isOnContent = false;
    bool isGameOver = false;
    // The game has used its one continue.
    bool hasContinued = false;
    engine::Vec2 lastPos{0, 0};
    // Seconds since the touch began.
    float timer = 0;
    // The finger is followed once `timer` is past this.
    float offsetTime = 0.02f;
    engine::Wait wait{0.1f};
    // The chip-table index of the chip after the held one, drawn one chip ahead and shown in
    // the top bar; -1 before the first hit chip of a game.
    std::int32_t nextItemID = -1;
    engine::RoutineHandle nextHitChip_;
    // A drop or a saved game was played in this game: there is something to save.
    bool played_ = false;
    // Where the game began in the run's replay, and in game time (a resumed game: where it
    // was resumed).
    void BeginGame();
    std::uint32_t gameBegan_ = 0;
    double playedFrom_ = 0;
    // The game has ended; its summary is open until a new game starts.
    bool ended_ = false;
    // A drop was made and the container has not come to rest since.
    bool awaitingRest_ = false;
    // A save waits for a frame in which no chip is sunk into another.
    bool saveDue_ = false;
    // Game time at which a chip last took a new shape in the physics (taken from the pool,
    // grown by a merge): its contacts, which tell how deep it lies in the others, are found by
    // the next step.
    double chipsChangedAt_ = 0;
};
