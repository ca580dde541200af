// One headless frame of the real game with a full container, against Box2D alone stepping the
// same bodies with the same settings in the same run. The game is launched as the program
// launches it, the play panel opened, and chips taken from its pool and dropped into the
// container until it holds kChips; the run starts once every body sleeps (as Box2D lets a
// resting pile sleep). Box2D steps whenever the engine's frame made a fixed step, so both
// sides cover the same game time. Also counts the heap allocations of each game frame.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "Scripts/Commom/Util.h"
#include "Scripts/Data/SavedGameStore.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/Preferences.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kChips = 48;
constexpr int kChipsPerRow = 6;
constexpr int kRowsPerWave = 4;
constexpr int kWaveFrames = 90;
constexpr int kMostSettleFrames = 6000;
constexpr float kColumnSpacing = 95;
constexpr float kRowSpacing = 100;
constexpr int kAimingWarmUp = 30;
constexpr int kAimingFrames = 3000;
constexpr int kDropFrames = 45;
constexpr int kActiveFrames = 45 * 40;
constexpr int kActiveWarmUp = 2 * kDropFrames;

b2Vec2 Metres(Vec3 layout) {
    return {layout.x / PhysicsWorld::LayoutUnitsPerMetre,
            layout.y / PhysicsWorld::LayoutUnitsPerMetre};
}

float AngleAboutZ(Quat rotation) {
    const Vec3 xAxis = rotation * Vec3(1, 0, 0);
    return std::atan2(xAxis.y, xAxis.x);
}

// Counts the engine's fixed steps, so that Box2D makes as many.
class StepCounter final : public FrameSystem {
public:
    void FixedStep(float) override { ++steps; }
    long long steps = 0;
};

// Box2D alone, with the bodies the engine's world holds, made with the settings the engine
// gives its own: one for every active object of the game that has colliders (the game keeps
// each collider on its body's object), and a switched-off one, without shapes, for every body
// of a pooled chip that waits inactive. Made as the play panel opens, it then takes each chip
// the container gets, as the engine does, and steps with the engine, so that its memory goes
// through the same history as the engine's world.
class RawWorld {
public:
    RawWorld() : world_(Metres(PhysicsWorld::Instance().Gravity())) {
        for (Scene* scene : {&SceneManager::Active(), &SceneManager::Kept()})
            for (std::size_t i = 0; i < scene->RootCount(); ++i) AddTree(*scene->Root(i));
    }

    void Step() {
        const PhysicsWorld& physics = PhysicsWorld::Instance();
        world_.Step(Time::FixedDeltaTime, physics.VelocityIterations(),
                    physics.PositionIterations());
    }
    // The chip, taken from the pool and placed, joins as its twin.
    void Spawn(const SceneObject& chip) {
        b2Body& body = *twins_.at(&chip);
        while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);
        body.SetEnabled(true);
        Configure(body, chip);
        body.SetAwake(true);
    }
    // Before a frame of play: the twins of the pool's chips take the state the engine's bodies
    // have (which chips take part, their shapes, placements, motion and sleep), so that Box2D
    // steps from where the engine's world steps from.
    void Follow(const GameingPanel& play) {
        for (const auto& copy : play.ChipPool()->objPool)
            if (const SceneObject* chip = copy.Get()) Follow(*chip);
    }
    int Bodies() const { return world_.GetBodyCount(); }
    int Awake() const {
        int awake = 0;
        for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
            awake += body->GetType() == b2_dynamicBody && body->IsEnabled() && body->IsAwake();
        return awake;
    }
    int TouchingPairs() const {
        int touching = 0;
        for (const b2Contact* contact = world_.GetContactList(); contact;
             contact = contact->GetNext())
            touching += contact->IsTouching();
        return touching;
    }

private:
    void Follow(const SceneObject& chip) {
        b2Body& body = *twins_.at(&chip);
        if (!chip.ActiveInHierarchy()) {
            if (body.IsEnabled()) body.SetEnabled(false);
            return;
        }
        const auto* sphere = chip.GetComponent<SphereCollider>();
        const b2Fixture* fixture = body.GetFixtureList();
        const bool sameShape =
            fixture && sphere &&
            fixture->GetShape()->m_radius == sphere->Radius() / PhysicsWorld::LayoutUnitsPerMetre &&
            fixture->IsSensor() == sphere->IsTrigger();
        if (!body.IsEnabled() || !sameShape) Spawn(chip);
        const PhysicsBody& moving = *chip.GetComponent<PhysicsBody>();
        body.SetTransform(Metres(chip.GetTransform().Position()),
                          AngleAboutZ(chip.GetTransform().Rotation()));
        body.SetLinearVelocity(Metres(moving.Velocity()));
        body.SetAngularVelocity(moving.AngularVelocity().z);
        body.SetGravityScale(moving.UseGravity() ? 1.0f : 0.0f);
        body.SetAwake(!moving.IsSleeping());
    }

    void AddTree(const SceneObject& object) {
        const bool active = object.ActiveInHierarchy();
        if (active || object.GetComponent<PhysicsBody>()) AddBody(object, active);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) AddTree(*object.Child(i));
    }

    void AddBody(const SceneObject& object, bool active) {
        const PhysicsBody* moving = object.GetComponent<PhysicsBody>();
        if (active && !HasColliders(object)) return;
        b2BodyDef definition;
        definition.type = moving ? b2_dynamicBody : b2_staticBody;
        definition.enabled = active;
        b2Body& body = *world_.CreateBody(&definition);
        if (moving) twins_[&object] = &body;
        if (active) Configure(body, object);
    }

    static std::vector<const Collider*> CollidersOf(const SceneObject& object) {
        std::vector<Collider*> colliders;
        object.GetComponents(colliders);
        std::erase_if(colliders, [](const Collider* c) { return !c->IsActiveAndEnabled(); });
        return {colliders.begin(), colliders.end()};
    }
    static bool HasColliders(const SceneObject& object) { return !CollidersOf(object).empty(); }

    // Placement, motion, damping, shapes and mass as the object's components have them.
    static void Configure(b2Body& body, const SceneObject& object) {
        body.SetTransform(Metres(object.GetTransform().Position()),
                          AngleAboutZ(object.GetTransform().Rotation()));
        const PhysicsBody* moving = object.GetComponent<PhysicsBody>();
        if (moving) {
            body.SetLinearVelocity(Metres(moving->Velocity()));
            body.SetAngularVelocity(moving->AngularVelocity().z);
            body.SetLinearDamping(moving->Drag());
            body.SetAngularDamping(moving->AngularDrag());
            body.SetGravityScale(moving->UseGravity() ? 1.0f : 0.0f);
            body.SetFixedRotation(moving->FreezeRotation());
        }
        for (const Collider* collider : CollidersOf(object)) AddFixture(body, *collider);
        if (moving) SetMass(body, moving->Mass());
    }

    static void AddFixture(b2Body& body, const Collider& collider) {
        b2FixtureDef definition;
        definition.friction = collider.Friction();
        definition.restitution = collider.Bounciness();
        definition.density = collider.Density();
        definition.isSensor = collider.IsTrigger();
        b2CircleShape circle;
        b2PolygonShape box;
        if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
            circle.m_p = Metres(collider.Center());
            circle.m_radius = sphere->Radius() / PhysicsWorld::LayoutUnitsPerMetre;
            definition.shape = &circle;
        } else if (const auto* rectangle = dynamic_cast<const BoxCollider*>(&collider)) {
            const b2Vec2 half = 0.5f * Metres(rectangle->Size());
            box.SetAsBox(half.x - b2_polygonRadius, half.y - b2_polygonRadius,
                         Metres(collider.Center()), 0);
            definition.shape = &box;
        } else {
            return;
        }
        body.CreateFixture(&definition);
    }

    static void SetMass(b2Body& body, float kilograms) {
        body.ResetMassData();
        if (kilograms <= 0) return;
        b2MassData mass;
        body.GetMassData(&mass);
        if (mass.mass > 0) mass.I *= kilograms / mass.mass;
        mass.mass = kilograms;
        body.SetMassData(&mass);
    }

    b2World world_;
    // The bodies of the objects with a PhysicsBody.
    std::map<const SceneObject*, b2Body*> twins_;
};

int AwakeChips(const GameingPanel& play) {
    int awake = 0;
    for (const auto& copy : play.ChipPool()->objPool)
        if (const SceneObject* chip = copy.Get(); chip && chip->ActiveInHierarchy())
            awake += !chip->GetComponent<PhysicsBody>()->IsSleeping();
    return awake;
}

GameingPanel* OpenPlayPanel(bench::HeadlessGame& game) {
    game.RunToMain();
    GameingPanel* play = game.OpenPlayPanel();
    if (!play) throw std::runtime_error("the game opened no play panel");
    return play;
}

// A Box2D world that makes as many steps as the engine has made.
struct Follower {
    RawWorld world;
    long long steps = 0;

    void CatchUp(long long engineSteps) {
        for (; steps < engineSteps; ++steps) world.Step();
    }
};

// The game with a settled full container and its two Box2D counterparts, made once: the
// benchmark library calls each benchmark more than once, and the game starts once per process.
// The twin went through the container's history with the engine; the copy is made afresh
// from the settled pile, its memory laid out anew.
class FullContainer {
public:
    FullContainer() : play_(OpenPlayPanel(game_)) {
        FrameLoop::AddSystem(counter_);
        Fill();
        for (int i = 0; i < kMostSettleFrames && (AwakeChips(*play_) > 0 || Restless(twin_)); ++i)
            Frame();
        copy_ = std::make_unique<Follower>();
        copy_->steps = counter_.steps;
        for (int i = 0; i < kMostSettleFrames && Restless(*copy_); ++i) copy_->world.Step();
    }
    static FullContainer& Get() {
        static FullContainer* made = new FullContainer;  // kept to the end of the process
        return *made;
    }

    GameingPanel& Play() const { return *play_; }
    Follower& Twin() { return twin_; }
    Follower& Copy() { return *copy_; }
    long long Steps() const { return counter_.steps; }

private:
    static bool Restless(const Follower& follower) { return follower.world.Awake() > 0; }
    void Frame() {
        bench::HeadlessGame::Frame();
        twin_.CatchUp(counter_.steps);
    }
    // Drops rows of chips from the pool into the container, a wave at a time so that none
    // stays on the dead line, until it holds kChips.
    void Fill() {
        const Vec3 floorSpot = play_->StartingPlaces()[2]->GetTransform().Position();
        while (static_cast<int>(play_->ChipValues().size()) < kChips) {
            for (int row = 0; row < kRowsPerWave; ++row)
                for (int column = 0; column < kChipsPerRow; ++column)
                    if (static_cast<int>(play_->ChipValues().size()) < kChips)
                        Drop(row, column, floorSpot);
            for (int i = 0; i < kWaveFrames; ++i) Frame();
        }
    }
    void Drop(int row, int column, Vec3 floorSpot) {
        SceneObject* chip = Util::GetInstance()->GetObject(play_->ChipPool());
        const float stagger = row % 2 ? 5.0f : -5.0f;
        chip->GetTransform().SetPosition(
            floorSpot +
            Vec3(kColumnSpacing * (column - 2.5f) + stagger, 300 + kRowSpacing * row, 0));
        chip->GetComponent<GameObjectItem>()->InitGameItem((row * kChipsPerRow + column) % 3, true,
                                                           DefaultConst::GameObjectItem);
        twin_.world.Spawn(*chip);
    }

    bench::HeadlessGame game_;
    GameingPanel* play_;
    Follower twin_;
    std::unique_ptr<Follower> copy_;
    StepCounter counter_;
};

// The measured sides, out of line so that a profiler can single them out:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrame*'
[[gnu::noinline]] void MeasuredFrame() {
    bench::HeadlessGame::Frame();
}
[[gnu::noinline]] void MeasuredBox2DSteps(Follower& box2d, long long engineSteps) {
    box2d.CatchUp(engineSteps);
}

// The game's and Box2D's time a frame, and their quotient.
void ReportTimes(benchmark::State& state, Clock::duration game, Clock::duration box2d) {
    const double frames = static_cast<double>(state.iterations());
    const auto micros = [frames](Clock::duration time) {
        return std::chrono::duration<double, std::micro>(time).count() / frames;
    };
    state.counters["game_us"] = micros(game);
    state.counters["box2d_us"] = micros(box2d);
    state.counters["ratio"] = micros(game) / micros(box2d);
}

void MeasureAgainst(benchmark::State& state, Follower& box2d) {
    FullContainer& scene = FullContainer::Get();
    box2d.CatchUp(scene.Steps());
    const long long stepsBefore = scene.Steps();
    Clock::duration engineTime{}, box2dTime{};
    long long allocations = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bench::AllocationScope scope;
        MeasuredFrame();
        allocations += scope.Count();
        const Clock::time_point between = Clock::now();
        MeasuredBox2DSteps(box2d, scene.Steps());
        box2dTime += Clock::now() - between;
        engineTime += between - start;
    }
    const double frames = static_cast<double>(state.iterations());
    const GameingPanel& play = scene.Play();
    ReportTimes(state, engineTime, box2dTime);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["steps_per_frame"] = static_cast<double>(scene.Steps() - stepsBefore) / frames;
    state.counters["chips"] = static_cast<double>(play.ChipValues().size());
    state.counters["chips_awake"] = AwakeChips(play);
    state.counters["box2d_awake"] = box2d.world.Awake();
    state.counters["box2d_bodies"] = box2d.world.Bodies();
    state.counters["box2d_touching"] = box2d.world.TouchingPairs();
    state.counters["game_over"] = play.IsGameOver();
}

// The limit: Box2D through the same history as the engine's world.
void BM_GameFrameFullContainerAgainstBox2DTwin(benchmark::State& state) {
    MeasureAgainst(state, FullContainer::Get().Twin());
}
BENCHMARK(BM_GameFrameFullContainerAgainstBox2DTwin)->Unit(benchmark::kMicrosecond);

// For comparison: a Box2D world with no history steps the same pile faster.
void BM_GameFrameFullContainerAgainstFreshBox2DCopy(benchmark::State& state) {
    MeasureAgainst(state, FullContainer::Get().Copy());
}
BENCHMARK(BM_GameFrameFullContainerAgainstFreshBox2DCopy)->Unit(benchmark::kMicrosecond);

// A finger held on the play area sweeps left and right: every frame the hit chip and the aim
// line follow it, and its body is moved to it before each step.
std::string SweepScript(int frames) {
    const float width = static_cast<float>(Input::ScreenWidth());
    const std::string y = " " + std::to_string(0.7f * static_cast<float>(Input::ScreenHeight()));
    std::string script = "1 down " + std::to_string(width / 2) + y + "\n";
    for (int frame = 2; frame <= frames; ++frame) {
        const float x = width * (0.3f + 0.4f * static_cast<float>(frame % 60) / 60.0f);
        script += std::to_string(frame) + " move " + std::to_string(x) + y + "\n";
    }
    return script;
}

void BM_GameFrameWhileAiming(benchmark::State& state) {
    FullContainer::Get();
    std::string error;
    std::optional<InputScript> script =
        InputScript::Parse(SweepScript(kAimingFrames + kAimingWarmUp), error);
    if (!script) return state.SkipWithError(error.c_str());
    Input::PlayScript(std::move(*script));
    for (int i = 0; i < kAimingWarmUp; ++i) MeasuredFrame();
    Clock::duration time{};
    long long allocations = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bench::AllocationScope scope;
        MeasuredFrame();
        allocations += scope.Count();
        time += Clock::now() - start;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["game_us"] = std::chrono::duration<double, std::micro>(time).count() / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["aiming"] = FullContainer::Get().Play().IsAiming();
}
BENCHMARK(BM_GameFrameWhileAiming)->Iterations(kAimingFrames)->Unit(benchmark::kMicrosecond);

// Play: a chip dropped every kDropFrames frames into the container, at columns across it, as a
// player drops them; chips merge, and the bodies a drop reaches wake. Before each frame the
// Box2D twin takes the state of the engine's bodies (outside the measured time), then steps
// as often as the engine did. Allocations are told apart by frames with a merge, frames that
// save the game in progress (after a drop, once the pile rests), frames of a drop's events
// (the press, the release, its end, the next held chip) and the others.
// The frames of a drop's events, counted from its release: the press (2 frames before), the
// release, the timer that ends the drop (about 0.5 s later) and the next held chip (0.1 s after
// that). The first drop releases on frame 1, the others 2 frames after their press.
bool DropCycleFrame(int frame) {
    const int sinceRelease = frame < kDropFrames ? frame - 1 : (frame - 2) % kDropFrames;
    return sinceRelease == 0 || sinceRelease == 30 || sinceRelease == 36 ||
           sinceRelease == kDropFrames - 2;
}

std::string DropScript(int frames) {
    const float width = static_cast<float>(Input::ScreenWidth());
    const std::string y = " " + std::to_string(0.7f * static_cast<float>(Input::ScreenHeight()));
    // The finger the aiming left on the screen drops first.
    std::string script = "1 up " + std::to_string(width / 2) + y + "\n";
    for (int drop = 1; drop * kDropFrames + 2 <= frames; ++drop) {
        const int at = drop * kDropFrames;
        const float x = width * (0.25f + 0.5f * static_cast<float>((drop * 7) % 11) / 10.0f);
        const std::string where = " " + std::to_string(x) + y + "\n";
        script += std::to_string(at) + " down" + where + std::to_string(at + 1) + " move" + where +
                  std::to_string(at + 2) + " up" + where;
    }
    return script;
}

std::vector<std::int32_t> SortedChipValues(const GameingPanel& play) {
    std::vector<std::int32_t> values = play.ChipValues();
    std::sort(values.begin(), values.end());
    return values;
}

// The container's chips changed other than by a dropped chip joining them: two merged.
bool Merged(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after) {
    if (after.size() == before.size() + 1)
        return !std::includes(after.begin(), after.end(), before.begin(), before.end());
    return after != before;
}

// What the store holds of the game in progress: it changes in a frame that saves the game.
std::string SavedGameText() {
    return engine::Preferences::Store().GetString(SavedGameStore::SavedGameKey);
}

// Allocations of one kind of frame: the program's, and the blocks C libraries took (SQLite,
// SDL, Box2D).
struct FrameKind {
    long long allocations = 0;
    long long allocationsOfC = 0;
    long long frames = 0;

    void Count(long long made, long long madeByC) {
        allocations += made;
        allocationsOfC += madeByC;
        ++frames;
    }
    void Add(const FrameKind& other) {
        allocations += other.allocations;
        allocationsOfC += other.allocationsOfC;
        frames += other.frames;
    }
    double PerFrame() const { return Share(allocations); }
    double OfCPerFrame() const { return Share(allocationsOfC); }

private:
    double Share(long long count) const {
        return frames ? static_cast<double>(count) / static_cast<double>(frames) : 0;
    }
};

void BM_GameFrameActivePlayAgainstBox2DTwin(benchmark::State& state) {
    FullContainer& scene = FullContainer::Get();
    GameingPanel& play = scene.Play();
    Follower& twin = scene.Twin();
    twin.CatchUp(scene.Steps());
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(DropScript(kActiveFrames), error);
    if (!script) return state.SkipWithError(error.c_str());
    Input::PlayScript(std::move(*script));
    Clock::duration engineTime{}, box2dTime{};
    // The frames of the first two drops (the finger left from aiming, then the first of the
    // script) fill buffers that later drops find ready; counted apart.
    FrameKind warmUp, quiet, drop, save, merge;
    long long awake = 0;
    int frame = 0;
    const long long stepsBefore = scene.Steps();
    for (auto _ : state) {
        ++frame;
        state.PauseTiming();
        twin.world.Follow(play);
        const std::vector<std::int32_t> chipsBefore = SortedChipValues(play);
        const std::string savedBefore = SavedGameText();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const bench::AllocationScope scope;
        MeasuredFrame();
        const long long allocations = scope.Count();
        const long long allocationsOfC = scope.CountOfC();
        const Clock::time_point between = Clock::now();
        MeasuredBox2DSteps(twin, scene.Steps());
        box2dTime += Clock::now() - between;
        engineTime += between - start;
        state.PauseTiming();
        if (Merged(chipsBefore, SortedChipValues(play)))
            merge.Count(allocations, allocationsOfC);
        else if (frame <= kActiveWarmUp)
            warmUp.Count(allocations, allocationsOfC);
        else if (SavedGameText() != savedBefore)
            save.Count(allocations, allocationsOfC);
        else if (DropCycleFrame(frame))
            drop.Count(allocations, allocationsOfC);
        else
            quiet.Count(allocations, allocationsOfC);
        awake += AwakeChips(play);
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    ReportTimes(state, engineTime, box2dTime);
    FrameKind withoutMergeOrSave = quiet;
    withoutMergeOrSave.Add(drop);
    FrameKind withoutMerge = withoutMergeOrSave;
    withoutMerge.Add(save);
    state.counters["allocs_per_quiet_frame"] = quiet.PerFrame();
    state.counters["allocs_per_drop_frame"] = drop.PerFrame();
    state.counters["allocs_per_save_frame"] = save.PerFrame();
    state.counters["allocs_per_merge_frame"] = merge.PerFrame();
    state.counters["allocs_per_frame_without_merge"] = withoutMerge.PerFrame();
    state.counters["allocs_per_frame_without_merge_or_save"] = withoutMergeOrSave.PerFrame();
    state.counters["c_allocs_per_frame_without_merge_or_save"] = withoutMergeOrSave.OfCPerFrame();
    state.counters["c_allocs_per_save_frame"] = save.OfCPerFrame();
    state.counters["allocs_first_drops"] = static_cast<double>(warmUp.allocations);
    state.counters["merge_frames"] = static_cast<double>(merge.frames);
    state.counters["save_frames"] = static_cast<double>(save.frames);
    state.counters["steps_per_frame"] = static_cast<double>(scene.Steps() - stepsBefore) / frames;
    state.counters["chips"] = static_cast<double>(play.ChipValues().size());
    state.counters["chips_awake_mean"] = static_cast<double>(awake) / frames;
    state.counters["game_over"] = play.IsGameOver();
}
BENCHMARK(BM_GameFrameActivePlayAgainstBox2DTwin)
    ->Iterations(kActiveFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
