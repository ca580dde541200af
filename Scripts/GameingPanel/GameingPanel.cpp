#include "Scripts/GameingPanel/GameingPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Scripts/Commom/DeadLine.h"
#include "Scripts/Commom/UIPanel.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/PlayerRecordStore.h"
#include "Scripts/Data/Replays.h"
#include "Scripts/Data/SavedGameStore.h"
#include "Scripts/Data/Tunables.h"
#include "Scripts/GameingPanel/GameInProgress.h"
#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/Extensions/Required.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "Valtrane/Framework/ObjectPool/Pool.h"
#include "Valtrane/Framework/TimerSystem/Timer.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

using UIEvent::EventType;

namespace {

// The copies asked for at registration; KeepRoomForPool sizes its reserves from the copies the
// pool really holds, not from this number.
constexpr std::int32_t kPoolCount = 100;

GameData& Data() {
    return *GameData::GetInstance();
}

// The sounds of play, loaded as the panel opens so that none is read from its file in the
// middle of a game.
void LoadPlaySounds() {
    ResourcesService& resources = *ResourcesService::GetInstance();
    for (const std::string* name : {&DefaultConst::pop, &DefaultConst::land, &DefaultConst::_new,
                                    &DefaultConst::loss, &DefaultConst::count})
        resources.LoadAudioClip(*name);
}

// The colliders of an object's tree, each joining the world when the object is handed out.
std::size_t CollidersIn(const engine::SceneObject& object) {
    // The cast also finds types derived from Collider, and the comparison adds 1 or 0. A root with
    // one collider and two children with one each gives 3.
    std::size_t colliders = 0;
    for (const auto& component : object.Components())
        colliders += dynamic_cast<const engine::Collider*>(component.get()) != nullptr;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        colliders += CollidersIn(*object.Child(i));
    return colliders;
}

}  // namespace

// Init returns early when the pool cannot be registered, and the listeners are added all the same,
// so the setting button still answers.
void GameingPanel::EnterState() {
    Init();
    AddEventListener();
}

// Listeners go first: the setting button's lambda holds a bare `this`, which must not be called
// once the object is destroyed.
void GameingPanel::LeaveState() {
    RemoveAllEventListener();
    engine::Destroy(&Owner());
}

void GameingPanel::Init() {
    if (AudioService* audio = AudioService::GetInstance()) audio->IsMute(!Data().AudioValue());
    AudioService::PlayMusic_BG(DefaultConst::bg, 1, true);
    LoadPlaySounds();
    const bool nature = Data().IsNature();
    const std::optional<SavedGame> resumed = std::exchange(Data().gameToResume, std::nullopt);
    if (resumed)
        GameInProgress::ResumeScore(*resumed);
    else
        Data().tally = {};
    if (GameingBottom* bottom = _bottom.Get()) {
        bottom->Owner().SetActive(!nature);
        bottom->Init();
    }
    if (GameingTitle* title = _title.Get()) {
        title->Owner().SetActive(!nature);
        title->Init();
    }
    if (GameingTop* top = _top.Get()) top->Init();
    if (MergeHint* hint = _hint.Get()) hint->Init();
    Util& util = *Util::GetInstance();
    if (!util.RegisterPool(PoolName, DefaultConst::GameObjectItem, kPoolCount, _content.Get())) {
        engine::Log::Error(PoolName + " could not be registered: the container stays empty");
        return;
    }
    gameObjectItemPool = util.GetObjectPool(PoolName);
    ReservePool();
    RegisterEffectPools();
    BeginGame();
    if (!resumed) return InceptionGameObj();
    GameInProgress::Resume(*this, *resumed);
    played_ = true;
}

// What a game of as many chips as the pool holds needs is made room for as the pool is made,
// so that play takes no allocation when a list first reaches a size it never had.
void GameingPanel::ReservePool() {
    const std::vector<engine::Ref<engine::SceneObject>>& copies = gameObjectItemPool->objPool;
    const std::size_t chips = copies.size();
    // A chip waits on at most one rest task, and a drop on the next chip.
    Timer::ReserveTimeTasks(chips + 1);
    if (!copies.empty() && copies.front().Get())
        engine::Collider::Reserve(chips * CollidersIn(*copies.front().Get()));
    GameInProgress::Reserve(chips);
}

// A merge's effects go back to their pools when they end, so that merges make no new objects.
// A drop's chain of merges makes one of each per step of the chip table at most, in less time
// than an effect lasts: the pools start with as many.
void GameingPanel::RegisterEffectPools() {
    ResourcesService& resources = *ResourcesService::GetInstance();
    constexpr auto chain = static_cast<std::int32_t>(ChipTable::Count);
    for (const std::string* name :
         {&GameObjectItem::BurstEffectName, &GameObjectItem::RewardEffectName})
        Pool::RegisterPool(*name, resources.LoadEffectTemplate(*name), chain, _content.Get());
}

// One table serves both adding and removing, so an event listed here cannot be added and then
// forgotten on removal. Removal passes newly built CallBacks with the same object and method, not
// the ones that were added. The callback types differ, hence the generic `apply`.
template <class Apply>
void GameingPanel::ForEachListener(Apply apply) {
    apply(EventType::RecycleObject,
          CallBack<engine::SceneObject*>(this, &GameingPanel::RecycleItemObject));
    apply(EventType::BirthNewItemObjectPosition,
          CallBack<std::int32_t, engine::Vec3>(this, &GameingPanel::BirthNewItemObject));
    apply(EventType::SprayFinish, CallBack<>(this, &GameingPanel::SprayFinish));
    apply(EventType::isMouseOver, CallBack<bool>(this, &GameingPanel::OnContent));
    apply(EventType::GameOver, CallBack<>(this, &GameingPanel::GameOver));
}

void GameingPanel::AddEventListener() {
    ForEachListener(
        [](EventType type, const auto& callBack) { EventCenter::AddEvent(type, callBack); });
    if (engine::Button* setting = _setting.Get())
        setting->onClick.AddListener([this] { SettingButtonOnClicked(); });
    if (GameingBottom* bottom = _bottom.Get()) bottom->AddEventListener();
    if (GameingTop* top = _top.Get()) top->AddEventListener();
    engine::Platform::OnBackground([self = engine::Ref<GameingPanel>(this)] {
        if (GameingPanel* play = self.Get()) {
            play->SaveGame();
            play->SaveBestReplay();
        }
    });
}

void GameingPanel::RemoveAllEventListener() {
    ForEachListener(
        [](EventType type, const auto& callBack) { EventCenter::RemoveEvent(type, callBack); });
    if (engine::Button* setting = _setting.Get()) setting->onClick.RemoveAllListeners();
    if (GameingBottom* bottom = _bottom.Get()) bottom->RemoveAllEventListener();
    if (GameingTop* top = _top.Get()) top->RemoveAllEventListener();
    engine::Platform::OnBackground({});
}

GameObjectItem* GameingPanel::TakeChip(engine::Vec3 worldPosition) {
    engine::SceneObject* chip = Util::GetInstance()->GetObject(gameObjectItemPool);
    // No pool (which said so as the panel opened), or a locked one with every copy out.
    if (!chip) return nullptr;
    chipsChangedAt_ = engine::Time::FixedTime();
    chip->GetTransform().SetPosition(worldPosition);
    return chip->GetComponent<GameObjectItem>();
}

void GameingPanel::InceptionGameObj() {
    for (const auto& place : _InceptionGameObjtrans) {
        engine::SceneObject* spot = place.Get();
        if (!spot) continue;
        // Both bounds count, so a starting chip is one of the first five steps of the chip table.
        // It gets gravity and the resting tag, and falls into the pile by itself.
        if (GameObjectItem* chip = TakeChip(spot->GetTransform().Position()))
            chip->InitGameItem(engine::Random::RangeInclusive(0, 4), true,
                               DefaultConst::GameObjectItem);
    }
    CreateHitGameItem();
}

void GameingPanel::ShowLine(bool shown) {
    engine::LayoutRect* line = Required(_line, *this, "_line");
    if (!line) return;
    line->Owner().SetActive(shown);
    if (shown) line->SetAnchoredPosition({0, line->AnchoredPosition().y});
}

void GameingPanel::CreateHitGameItem() {
    HoldChip(TakeNextItemID());
}

// When the pool gives no chip, _hitItem becomes null, and SetPosition and Spray then return
// without doing anything.
GameObjectItem* GameingPanel::HoldChip(std::int32_t id) {
    isReady = true;
    ShowLine(true);
    engine::SceneObject* birth = _birthTrans.Get();
    GameObjectItem* chip = TakeChip(birth ? birth->GetTransform().Position() : engine::Vec3{});
    _hitItem = chip;
    // Without gravity the chip hangs at the birth point until the drop. The hit tag is what
    // SetPosition and Spray ask for.
    if (chip) chip->InitGameItem(id, false, DefaultConst::HitObjectItem);
    return chip;
}

std::int32_t GameingPanel::TakeNextItemID() {
    Util& util = *Util::GetInstance();
    if (nextItemID < 0) nextItemID = util.GetItemObjectID();
    const std::int32_t held = nextItemID;
    // Drawn now, by the last merged value of now, so that the preview never changes under the
    // player's eyes.
    nextItemID = util.GetItemObjectID();
    if (GameingTop* top = _top.Get()) top->NextChip(ChipTable::At(nextItemID).value);
    return held;
}

// The touch control runs at the ticks, so that the aim and the drop fall on the same physics
// steps at any frame rate.
void GameingPanel::OnStep() {
    if (isReady) TouchControl();
}

void GameingPanel::OnFrame() {
    ShowCues();
    if (saveDue_) SaveGame();
    // Saved again once the pile has come to rest under the next hit chip, as it will stay.
    if (awaitingRest_ && isReady && GameInProgress::HasSettled(*this)) {
        awaitingRest_ = false;
        SaveGame();
    }
}

void GameingPanel::SaveGame() {
    saveDue_ = false;
    // Nothing to save before the first drop, before the panel made its pool, or in the other
    // mode, which saves no game.
    if (!played_ || !gameObjectItemPool || !Data().IsNature()) return;
    // An ended game leaves nothing to resume.
    if (ended_) return SavedGameStore::Clear();
    saveDue_ = !GameInProgress::ResumesExactly(*this);
    if (!saveDue_) GameInProgress::Save(*this);
}

void GameingPanel::TouchControl() {
    // Exactly one finger counts: while a second one is down, the chip neither moves nor drops.
    if (!isOnContent || engine::Input::TouchCount() != 1) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // The first contact takes a step at once; the zeroed timer holds back only the steps
            // that follow it.
            timer = 0;
            lastPos = touch.position;
            SetPosition(lastPos.x);
            break;
        case engine::TouchPhase::Moved:
            lastPos = touch.position;
            FollowFinger();
            break;
        case engine::TouchPhase::Stationary:
            // A finger that stops still draws the chip on until it is under it.
            FollowFinger();
            break;
        case engine::TouchPhase::Ended:
            // Cleared so that a touch that has ended cannot go on to aim the next chip; the
            // isMouseOver event has to set it again.
            isOnContent = false;
            Spray();
            break;
    }
}

void GameingPanel::FollowFinger() {
    // With frames of 1/60 s the timer reads 0.017 after the first call, which is under 0.02, and
    // 0.033 after the second, when the chip starts to follow.
    timer += engine::Time::DeltaTime();
    if (timer > offsetTime) SetPosition(lastPos.x);
}

void GameingPanel::SetPosition(float x) {
    // Between a drop and the next hit chip there is nothing to aim.
    GameObjectItem* chip = _hitItem.Get();
    if (!chip || !chip->Owner().CompareTag(DefaultConst::HitObjectItem)) return;
    engine::LayoutRect* range = Required(_contentColliderRange, *this, "_contentColliderRange");
    if (!range) return;
    const int width = engine::Input::ScreenWidth();
    const int half = width / 2;
    const float target =
        (x - static_cast<float>(half)) * (Data().commonW / static_cast<float>(width));
    chip->SetPosition(target, *range);
    LineUnderHitChip();
}

void GameingPanel::LineUnderHitChip() {
    engine::LayoutRect* line = Required(_line, *this, "_line");
    GameObjectItem* chip = _hitItem.Get();
    // Called with a hit chip in the hand.
    if (!line || !chip || !chip->Rect()) return;
    line->SetAnchoredPosition({chip->Rect()->AnchoredPosition().x, line->AnchoredPosition().y});
}

void GameingPanel::Spray() {
    // A finger lifted with no chip in the hand drops nothing.
    GameObjectItem* chip = _hitItem.Get();
    if (!chip || !chip->Owner().CompareTag(DefaultConst::HitObjectItem) || !isReady) return;
    // Saved with the chip still in the hand: a kill while it falls takes back this drop alone.
    played_ = true;
    SaveGame();
    isReady = false;
    ShowLine(false);
    chip->SprayItem(Data()._forcePower);
    // Counted after the save: a kill while it falls takes the drop back.
    ++Data().tally.drops;
    awaitingRest_ = true;
}

void GameingPanel::SprayFinish() {
    // A fresh game may already hold its hit chip when a drop of the old one settles.
    if (isReady) return;
    // The handle is kept so that NewGame can stop the wait; otherwise a chip asked for by the old
    // game would be held on top of the fresh one.
    nextHitChip_ = StartRoutine(StartInstancenew());
}

engine::StepRoutine GameingPanel::StartInstancenew() {
    // The chip asks 500 ms after its drop and this adds 0.1 s, so the next one is held after about
    // 600 ms, before the dropped chip takes its resting role at 1500 ms.
    co_await wait;
    CreateHitGameItem();
}

void GameingPanel::RecycleItemObject(engine::SceneObject* o) {
    // An event sent without a chip has nothing to take back.
    if (!o) return;
    ReturnToPool(*o);
    if (MergeHint* hint = _hint.Get()) hint->Merged();
    // A merge: the chip that absorbed `o` grows as the event returns.
    chipsChangedAt_ = engine::Time::FixedTime();
    saveDue_ = true;
}

void GameingPanel::ReturnToPool(engine::SceneObject& o) {
    o.SetTag(DefaultConst::GameObjectItem);
    if (auto* body = o.GetComponent<engine::PhysicsBody>()) {
        body->SetVelocity({0, 0, 0});
        body->SetFreezeRotation(true);
    }
    Util::GetInstance()->RecycleObject(gameObjectItemPool, &o);
}

void GameingPanel::GameOver() {
    if (isGameOver) return;
    engine::Log::Info("game is over");
    isGameOver = true;
    if (CanContinue())
        Valtrane::UI::UIMgr::OpenUI(UIPanel::ContinuePanel);
    else
        EndGame();
}

void GameingPanel::EndGame() {
    if (ended_) return;
    ended_ = true;
    SaveBestReplay();
    SavedGameStore::Clear();
    PlayerRecordStore::AddGame(Data().CurrentScore());
    Valtrane::UI::UIMgr::OpenUI(UIPanel::GameOverPanel);
}

void GameingPanel::OnContent(bool isOn) {
    isOnContent = isOn;
}

void GameingPanel::SettingButtonOnClicked() {
    Valtrane::UI::UIMgr::OpenUI(UIPanel::SettingPanel);
}

bool GameingPanel::OnBack() {
    SettingButtonOnClicked();
    return true;
}

void GameingPanel::BirthNewItemObject(std::int32_t id, engine::Vec3 vector) {
    if (id >= ChipTable::TopStep) {
        engine::Log::Info("2048");
        return;
    }
    engine::SceneObject* chip = Util::GetInstance()->GetObject(gameObjectItemPool);
    // As in TakeChip: no pool, or a locked one with every copy out.
    if (!chip) return;
    const float z = chip->GetTransform().Position().z;
    chip->GetTransform().SetPosition({vector.x, vector.y, z});
    _hitItem = chip->GetComponent<GameObjectItem>();
    if (GameObjectItem* item = _hitItem.Get()) {
        item->InitGameItem(id + 1, true, DefaultConst::GameObjectItem);
        engine::Log::Info("BirthNewItemObject,chipvalue:  ", item->ChipValue());
    }
}

// Inactive copies are waiting in the pool and are skipped. The hit chip is left out only while
// isReady is set, so the same chip counts from the moment it is dropped. Visits follow the pool's
// order, which is why ChipValues and ChipPlaces match index by index.
template <class Visit>
void GameingPanel::ForEachContainerChip(Visit visit) const {
    // No pool yet: the panel is not open, or its pool could not be made, which said so.
    if (!gameObjectItemPool) return;
    for (const auto& copy : gameObjectItemPool->objPool) {
        engine::SceneObject* chip = copy.Get();
        if (!chip || !chip->ActiveSelf()) continue;
        const auto* item = chip->GetComponent<GameObjectItem>();
        if (item && !(isReady && _hitItem.Get() == item)) visit(*item);
    }
}

template <class Visit>
void GameingPanel::ForEachRestingChip(Visit visit) const {
    ForEachContainerChip([&](const GameObjectItem& item) {
        if (item.Owner().CompareTag(DefaultConst::GameObjectItem)) visit(item);
    });
}

void GameingPanel::ShowCues() {
    if (DropGuide* guide = Required(_guide, *this, "_guide")) guide->Point(isReady && AimsAtTwin());
    if (engine::SceneObject* line = Required(_deadLine, *this, "_deadLine"))
        if (DeadLine* deadLine = line->GetComponent<DeadLine>()) deadLine->PileNear(PileNearLine());
}

bool GameingPanel::AimsAtTwin() const {
    // No chip in the hand aims at nothing.
    const GameObjectItem* held = _hitItem.Get();
    if (!held) return false;
    const float x = held->GetTransform().Position().x;
    const GameObjectItem* under = nullptr;
    float underTop = 0;
    ForEachRestingChip([&](const GameObjectItem& chip) {
        const engine::LayoutRect* rect = chip.Rect();
        if (!rect) return;
        const engine::Vec3 at = chip.GetTransform().Position();
        const float radius = rect->Width() / 2;
        if (std::abs(at.x - x) >= radius || (under && at.y + radius <= underTop)) return;
        under = &chip;
        underTop = at.y + radius;
    });
    return under && under->ChipValue() == held->ChipValue();
}

bool GameingPanel::PileNearLine() const {
    const engine::SceneObject* line = _deadLine.Get();
    const GameObjectItem* next = _hitItem.Get();
    // Asked once the dead line was found; before the first hit chip nothing comes next.
    if (!line || !line->Layout() || !next || !next->Rect()) return false;
    // Within the chip that comes next: the one in the hand, or the one falling.
    const float reach =
        line->GetTransform().Position().y - line->Layout()->Height() / 2 - next->Rect()->Height();
    bool near = false;
    ForEachRestingChip([&](const GameObjectItem& chip) {
        const engine::LayoutRect* rect = chip.Rect();
        near = near || (rect && chip.GetTransform().Position().y + rect->Height() / 2 > reach);
    });
    return near;
}

std::vector<const GameObjectItem*> GameingPanel::ContainerChips() const {
    std::vector<const GameObjectItem*> chips;
    ContainerChips(chips);
    return chips;
}

void GameingPanel::ContainerChips(std::vector<const GameObjectItem*>& chips) const {
    chips.clear();
    ForEachContainerChip([&](const GameObjectItem& item) { chips.push_back(&item); });
}

bool GameingPanel::AllContainerChips(bool (*test)(const GameObjectItem&)) const {
    bool all = true;
    // After one failure `test` is not called again, though the walk runs to its end. An empty
    // container gives true.
    ForEachContainerChip([&](const GameObjectItem& item) { all = all && test(item); });
    return all;
}

std::vector<std::int32_t> GameingPanel::ChipValues() const {
    std::vector<std::int32_t> values;
    ForEachContainerChip([&](const GameObjectItem& item) { values.push_back(item.ChipValue()); });
    return values;
}

std::vector<engine::Vec2> GameingPanel::ChipPlaces() const {
    std::vector<engine::Vec2> places;
    ForEachContainerChip([&](const GameObjectItem& item) {
        const engine::LayoutRect* rect = item.Rect();
        places.push_back(rect ? rect->AnchoredPosition() : engine::Vec2{0, 0});
    });
    return places;
}

template <class Keep>
void GameingPanel::RecycleChips(Keep keep) {
    // No pool, no chips: the panel is not open, or its pool could not be made.
    if (!gameObjectItemPool) return;
    for (const auto& copy : gameObjectItemPool->objPool)
        if (engine::SceneObject* chip = copy.Get(); chip && chip->ActiveSelf() && !keep(*chip))
            ReturnToPool(*chip);
}

std::optional<float> GameingPanel::ContinueRoomLine() const {
    const engine::SceneObject* line = Required(_deadLine, *this, "_deadLine");
    const engine::SceneObject* room = Required(_content, *this, "_content");
    if (!line || !line->Layout() || !room || !room->Layout()) return std::nullopt;
    const float lineBottom = line->GetTransform().Position().y - line->Layout()->Height() / 2;
    const float roomBottom = room->GetTransform().Position().y - room->Layout()->Height() / 2;
    return (lineBottom + roomBottom) / 2;
}

void GameingPanel::ContinueGame() {
    if (!isGameOver || hasContinued) return;
    const GameObjectItem* held = HeldChip();
    Data().tally.highestChip = Tally().highestChip;
    // Clearing only the chips on the line would leave a full container that ends the game
    // again at the next drop: the upper half of the room goes. The chips go at once, so that a
    // save or a replay sees the container as it now is; their pops only draw, after.
    std::vector<engine::Vec3> cleared;
    if (const std::optional<float> keepBelow = ContinueRoomLine()) {
        RecycleChips([&](engine::SceneObject& chip) {
            const float top = chip.GetTransform().Position().y +
                              (chip.Layout() ? chip.Layout()->Height() / 2 : 0);
            const bool keep = chip.GetComponent<GameObjectItem>() == held || top < *keepBelow;
            if (!keep) cleared.push_back(chip.GetTransform().Position());
            return keep;
        });
    }
    if (!cleared.empty()) StartRoutine(PopCleared(std::move(cleared)));
    hasContinued = true;
    isGameOver = false;
    played_ = true;
    SaveGame();
    // The save from before would hand the continue out again.
    if (saveDue_) SavedGameStore::Clear();
}

engine::StepRoutine GameingPanel::PopCleared(std::vector<engine::Vec3> places) {
    // The highest first, as if the clearing swept down from the line.
    std::sort(places.begin(), places.end(),
              [](const engine::Vec3& a, const engine::Vec3& b) { return a.y > b.y; });
    const engine::Wait between{Tunables::ClearPopSeconds / static_cast<float>(places.size())};
    for (const engine::Vec3& place : places) {
        PopAt(place);
        co_await between;
    }
}

void GameingPanel::PopAt(engine::Vec3 place) {
    // An effect that could not be loaded has been named by the resources; its pop stays silent.
    if (!GameObjectItem::PlaceEffect(GameObjectItem::BurstEffectName, _content.Get(), place))
        return;
    AudioService::PlayMusic_Clip(DefaultConst::pop, Tunables::ClearPopVolume);
}

const GameObjectItem* GameingPanel::HeldChip() const {
    return isReady ? _hitItem.Get() : nullptr;
}

void GameingPanel::FiguresInto(SavedGame& game) const {
    game.continueUsed = hasContinued;
    game.tally = Tally();
    if (const GameingTop* top = _top.Get()) {
        game.goalReward = top->GoalReward();
        game.bestBefore = top->BestBeforeGame();
        game.newBestShown = top->NewBestShown();
    }
    if (nextItemID >= 0) game.next = ChipTable::At(nextItemID).value;
}

void GameingPanel::ResumeFigures(const SavedGame& game, std::int32_t nextStep) {
    hasContinued = game.continueUsed;
    if (GameingTop* top = _top.Get()) {
        top->GoalReward(game.goalReward);
        top->ResumeNewBest(game.bestBefore.value_or(top->BestBeforeGame()), game.newBestShown);
    }
    if (!game.next) return;
    nextItemID = nextStep;
    if (GameingTop* top = _top.Get()) top->NextChip(*game.next);
}

GameTally GameingPanel::Tally() const {
    GameTally tally = Data().tally;
    tally.seconds += static_cast<float>(engine::Time::GameTime() - playedFrom_);
    ForEachContainerChip([&](const GameObjectItem& chip) {
        tally.highestChip = std::max(tally.highestChip, chip.ChipValue());
    });
    return tally;
}

std::optional<engine::Rect> GameingPanel::ContainerArea() const {
    const engine::SceneObject* room = Required(_content, *this, "_content");
    const engine::SceneObject* box = room ? room->Parent() : nullptr;
    if (!box || !box->Layout()) return std::nullopt;
    const engine::Vec3 at = box->GetTransform().Position();
    const float width = box->Layout()->Width();
    const float height = box->Layout()->Height();
    return engine::Rect{at.x - width / 2, at.y - height / 2, width, height};
}

void GameingPanel::BeginGame() {
    gameBegan_ = Replays::Now();
    playedFrom_ = engine::Time::GameTime();
}

void GameingPanel::SaveBestReplay() {
    // The top bar knows the best before this game, a resumed one's too.
    const GameingTop* top = _top.Get();
    if (Data().IsNature() && top && Data().BestScore() > top->BestBeforeGame())
        Replays::SaveBest(gameBegan_);
}

void GameingPanel::NewGame() {
    SaveBestReplay();
    BeginGame();
    StopRoutine(nextHitChip_);
    RecycleChips([](engine::SceneObject&) { return false; });
    GameData& data = Data();
    data.CurrentScore(0);
    data.CurrentGoalChipValue(2);
    data.TotalChipValue(2);
    data.tally = {};
    if (GameingTop* top = _top.Get()) {
        top->CountScoreFrom(0);
        top->Init();
    }
    if (MergeHint* hint = _hint.Get()) hint->Init();
    isOnContent = false;
    isReady = false;
    isGameOver = false;
    hasContinued = false;
    ended_ = false;
    nextItemID = -1;
    // The game that ended is not offered again.
    SavedGameStore::Clear();
    played_ = false;
    awaitingRest_ = false;
    saveDue_ = false;
    InceptionGameObj();
}

// Registers GameingPanel with its template fields when the registry is first used.
struct GameingPanelFields {
    static void Register() {
        Valtrane::UI::UIBaseFields::Add(
            engine::ComponentRegistry::Register<GameingPanel>("GameingPanel"))
            .Field("_content", &GameingPanel::_content)
            .Field("_contentColliderRange", &GameingPanel::_contentColliderRange)
            .Field("_birthTrans", &GameingPanel::_birthTrans)
            .Field("_line", &GameingPanel::_line)
            .Field("_InceptionGameObjtrans", &GameingPanel::_InceptionGameObjtrans)
            .Field("_setting", &GameingPanel::_setting)
            .Field("_bottom", &GameingPanel::_bottom)
            .Field("_title", &GameingPanel::_title)
            .Field("_top", &GameingPanel::_top)
            .Field("_deadLine", &GameingPanel::_deadLine)
            .Field("_hint", &GameingPanel::_hint)
            .Field("_guide", &GameingPanel::_guide);
    }
};

namespace {
const engine::ComponentRegistrar<GameingPanel> registrar(&GameingPanelFields::Register);
}
