// One fixed step of the engine's physics (bodies, placement sync, contact reports to a trivial
// component) against Box2D alone stepping the same bodies with the same settings, in one run:
// 60 chips resting in a walled box and one falling onto them.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Grows from program start and is never reset, so a reader takes the difference of two readings.
std::size_t allocations = 0;

}  // namespace

// Counts every allocation of the program, to show that a steady step makes none. Kept out of
// line: inlined, the compiler would take their malloc and free for a mismatch with new/delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here, so a request for nothing
    // asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The size goes unused because malloc keeps its own record of each block; both forms of delete
// must free what operator new took from malloc.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Centre and full extent in layout units: the left wall, centred at -310 and 20 wide, spans -320
// to -300.
struct Wall {
    Vec2 center, size;
};
// Floor top at 0; inner faces at x = -300 and 300; 1000 high.
constexpr Wall kWalls[] = {
    {{0, -10}, {640, 20}}, {{-310, 500}, {20, 1000}}, {{310, 500}, {20, 1000}}};

struct Chip {
    Vec2 position;
    float diameter;
};
constexpr int kPileSize = 60;
constexpr Chip kFalling{{0, 950}, 150};
constexpr int kSettleSteps = 1500;
constexpr float kFriction = 0.6f;
// Only gives Box2D a mass to start from: RawScene::Spawn rescales each chip to kMass, and the
// walls are static.
constexpr float kDensity = 1;
constexpr float kMass = 1;
// Only RawScene applies this. EngineScene sets no drag, so the two scenes can agree only if a new
// PhysicsBody starts with the same value.
constexpr float kAngularDrag = 0.05f;

// Ten rows of six, with alternate rows shifted 20 left or right. Chip 8 is in row 1, column 2: x =
// -250 + 200 + 20 = -30, y = 60 + 105 = 165, diameter 85. Diameters run from 85 to 100, so the
// spacing of 100 by 105 keeps the chips from overlapping each other at the start.
std::vector<Chip> PileChips() {
    std::vector<Chip> chips;
    for (int i = 0; i < kPileSize; ++i) {
        const int row = i / 6, column = i % 6;
        const float x = -250.0f + 100 * column + (row % 2 ? 20 : -20);
        chips.push_back({{x, 60.0f + 105 * row}, 85.0f + 5 * (i % 4)});
    }
    return chips;
}

b2Vec2 Metres(Vec2 layout) {
    return {layout.x / PhysicsWorld::LayoutUnitsPerMetre,
            layout.y / PhysicsWorld::LayoutUnitsPerMetre};
}

// One count shared by all chips. It also grows while the pile settles, so the benchmark subtracts
// the value it had before the timed loop.
class ReportCounter final : public Component {
public:
    void OnContactStay(const Contact&) override { ++reports; }
    static inline std::size_t reports = 0;
};

const ComponentRegistrar<ReportCounter> registrar([] {
    ComponentRegistry::Register<ReportCounter>("ReportCounter");
});

// The scene through the engine: chips copied from a template, as the game makes them.
class EngineScene {
public:
    EngineScene() {
        RegisterPhysicsComponents();
        auto wall = SceneObject::CreateDetached("wall");
        auto* box = wall->AddComponent<BoxCollider>();
        box->SetFriction(kFriction);
        for (const Wall& each : kWalls) {
            // The single template is resized and moved before each copy, so each of the three
            // copies carries its own wall's measures. It has no PhysicsBody, unlike the chips.
            box->SetSize({each.size.x, each.size.y, 20});
            wall->GetTransform().SetPosition({each.center.x, each.center.y, 0});
            Instantiate(*wall);
        }
        chip_ = SceneObject::CreateDetached("chip");
        chip_->AddComponent<PhysicsBody>()->SetMass(kMass);
        chip_->AddComponent<SphereCollider>()->SetFriction(kFriction);
        chip_->AddComponent<ReportCounter>();
        for (const Chip& chip : PileChips()) pile_.push_back(Spawn(chip));
    }

    // Steps the physics world directly instead of running a frame, so the other systems stay out
    // of the measured time.
    void Step() { PhysicsWorld::Instance().FixedStep(Time::FixedDeltaTime); }
    void DropFalling() { falling_ = Spawn(kFalling); }
    // Back to the top once it nears the pile, so that every step has one chip in the air.
    void Recycle(float belowHeight) {
        if (falling_->GetTransform().Position().y > belowHeight) return;
        falling_->GetTransform().SetPosition({kFalling.position.x, kFalling.position.y, 0});
        auto* body = falling_->GetComponent<PhysicsBody>();
        // Without clearing both velocities the chip would start again from the top with the speed
        // it had gathered.
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    Vec2 PositionOf(int i) const { return Vec2(pile_[i]->GetTransform().Position()); }
    int Asleep() const {
        int asleep = 0;
        for (const SceneObject* chip : pile_)
            asleep += chip->GetComponent<PhysicsBody>()->IsSleeping();
        return asleep;
    }

private:
    // Adjusts the shared template and then copies it, so the radius and position must be set
    // before Instantiate. The falling chip's diameter of 150 becomes a radius of 75.
    SceneObject* Spawn(const Chip& chip) {
        chip_->GetComponent<SphereCollider>()->SetRadius(chip.diameter / 2);
        chip_->GetTransform().SetPosition({chip.position.x, chip.position.y, 0});
        return Instantiate(*chip_);
    }

    Engine engine_;  // first made, last gone
    // Declared after engine_, so it is destroyed first, while the physics world its components
    // belong to still exists.
    std::unique_ptr<SceneObject> chip_;
    std::vector<SceneObject*> pile_;
    // Null until DropFalling, which must therefore come before Recycle.
    SceneObject* falling_ = nullptr;
};

// The same scene on Box2D alone, built the way the engine builds it.
class RawScene {
public:
    RawScene() : world_(Metres(Vec2(PhysicsWorld::DefaultGravity))) {
        // Box2D surrounds polygons with a thin skin of this radius; taking it off the half extents
        // puts the outer surface at the wall's stated size.
        const float skin = b2_polygonRadius;
        for (const Wall& wall : kWalls) {
            b2BodyDef definition;
            definition.position = Metres(wall.center);
            b2PolygonShape shape;
            const b2Vec2 half = 0.5f * Metres(wall.size);
            shape.SetAsBox(half.x - skin, half.y - skin);
            AddFixture(*world_.CreateBody(&definition), shape);
        }
        // Walls first, then chips in the same order as EngineScene: Box2D's results depend on
        // creation order, and the benchmark compares positions exactly.
        for (const Chip& chip : PileChips()) pile_.push_back(Spawn(chip));
    }

    void Step() {
        world_.Step(Time::FixedDeltaTime, PhysicsWorld::DefaultVelocityIterations,
                    PhysicsWorld::DefaultPositionIterations);
    }
    void DropFalling() { falling_ = Spawn(kFalling); }
    void Recycle(float belowHeight) {
        if (falling_->GetPosition().y * PhysicsWorld::LayoutUnitsPerMetre > belowHeight) return;
        falling_->SetTransform(Metres(kFalling.position), 0);
        falling_->SetLinearVelocity(b2Vec2_zero);
        falling_->SetAngularVelocity(0);
        // Neither SetTransform nor setting a zero velocity wakes a body, so one that had fallen
        // asleep would otherwise hang at the top.
        falling_->SetAwake(true);
    }
    Vec2 PositionOf(int i) const {
        return {pile_[i]->GetPosition().x * PhysicsWorld::LayoutUnitsPerMetre,
                pile_[i]->GetPosition().y * PhysicsWorld::LayoutUnitsPerMetre};
    }

private:
    // CreateFixture clones the shape, so callers may pass a local one.
    static void AddFixture(b2Body& body, const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.friction = kFriction;
        definition.density = kDensity;
        body.CreateFixture(&definition);
    }
    b2Body* Spawn(const Chip& chip) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = Metres(chip.position);
        definition.angularDamping = kAngularDrag;
        b2Body* body = world_.CreateBody(&definition);
        b2CircleShape shape;
        shape.m_radius = chip.diameter / 2 / PhysicsWorld::LayoutUnitsPerMetre;
        AddFixture(*body, shape);
        b2MassData mass;
        body->GetMassData(&mass);
        // Inertia is proportional to mass, so it scales by the same factor: a mass of 2 with
        // inertia 0.5 becomes 1 with 0.25. This must precede the next line, which overwrites the
        // mass used as divisor.
        mass.I *= kMass / mass.mass;
        mass.mass = kMass;
        // Comes after AddFixture because adding a fixture with density makes Box2D recompute the
        // mass from the shapes.
        body->SetMassData(&mass);
        return body;
    }

    b2World world_;
    // Plain pointers: world_ owns the bodies and frees them when it is destroyed.
    std::vector<b2Body*> pile_;
    b2Body* falling_ = nullptr;
};

// An upper bound in layout units: pile radii reach at most 50, so adding 75 to the highest centre
// leaves at least 25 to spare.
float PileTop(const EngineScene& scene) {
    float top = 0;
    for (int i = 0; i < kPileSize; ++i) top = std::max(top, scene.PositionOf(i).y + 75);
    return top;
}

void BM_FixedStepEngineAgainstBox2D(benchmark::State& state) {
    EngineScene engine;
    RawScene raw;
    for (int i = 0; i < kSettleSteps; ++i) {
        engine.Step();
        raw.Step();
    }
    bool same = true;
    // Exact float comparison, made before the falling chip is added: one chip off by the last bit
    // gives 0 in same_as_box2d.
    for (int i = 0; i < kPileSize; ++i) same = same && engine.PositionOf(i) == raw.PositionOf(i);
    const int asleep = engine.Asleep();
    // A centre at this height puts the falling chip's lower edge 30 above the pile's bound. With a
    // bound of 600 it is 600 + 75 + 30 = 705.
    const float recycleHeight = PileTop(engine) + kFalling.diameter / 2 + 30;
    engine.DropFalling();
    raw.DropFalling();

    Clock::duration engineTime{}, rawTime{};
    std::size_t engineAllocations = 0;
    const std::size_t reportsBefore = ReportCounter::reports;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::size_t allocationsBefore = allocations;
        engine.Step();
        engineAllocations += allocations - allocationsBefore;
        // Ends the engine's span and begins Box2D's. The allocation count is read before this, so
        // it covers engine.Step() alone.
        const Clock::time_point between = Clock::now();
        raw.Step();
        rawTime += Clock::now() - between;
        engineTime += between - start;
        // Recycling comes after both spans, so its cost enters neither engine_us nor box2d_us,
        // though the benchmark's own time per iteration includes it.
        engine.Recycle(recycleHeight);
        raw.Recycle(recycleHeight);
    }
    const double steps = static_cast<double>(state.iterations());
    const auto micros = [steps](Clock::duration time) {
        return std::chrono::duration<double, std::micro>(time).count() / steps;
    };
    state.counters["engine_us"] = micros(engineTime);
    state.counters["box2d_us"] = micros(rawTime);
    state.counters["ratio"] = micros(engineTime) / micros(rawTime);
    state.counters["allocs_per_step"] = engineAllocations / steps;
    state.counters["reports_per_step"] = (ReportCounter::reports - reportsBefore) / steps;
    state.counters["pile_asleep"] = asleep;
    state.counters["same_as_box2d"] = same;
}
BENCHMARK(BM_FixedStepEngineAgainstBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
