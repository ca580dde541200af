/*
 * Reduces a falling-bodies simulation and a sweep of math calls to one 64-bit number each, so that
 * two builds can be compared bit for bit. Both functions build their input from constants and loop
 * indices alone, then feed the resulting floats to a Fingerprint. Its hash depends on order, so
 * the order of bodies, table rows and values within a row is as much a part of the result as the
 * numbers are.
 */
#include "tests/parity/ParityScene.h"

#include <box2d/box2d.h>

#include <bit>
#include <initializer_list>

#include "engine/platform/StableMath.h"

namespace parity {
namespace {

constexpr int kBodies = 40;
// 900 steps of 0.02 make 18 simulated seconds.
constexpr int kSteps = 900;
constexpr float kStep = 0.02f;  // the engine's fixed step
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kTableSize = 4096;

class Fingerprint {
public:
    void Add(float value) {
        // Hashes the exact bits, so 0 and -0 differ. Taking the bytes by shifts, lowest first,
        // keeps the result independent of the machine's byte order.
        for (std::uint32_t bits = std::bit_cast<std::uint32_t>(value), i = 0; i < 4; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xff;
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddWall(b2World& world, b2Vec2 centre, b2Vec2 halfSize) {
    b2BodyDef definition;
    definition.position = centre;
    b2PolygonShape shape;
    shape.SetAsBox(halfSize.x, halfSize.y);
    // A default body definition is static, so the density of 0 does no harm. Box2D copies the
    // shape, which may then go out of scope.
    world.CreateBody(&definition)->CreateFixture(&shape, 0);
}

// Every other body a box turned by its own angle, spinning; the others circles of four sizes.
b2Body* AddFalling(b2World& world, int i) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Six columns, with integer division giving the row: body 13 is in column 1 of row 2, at x =
    // -1.3, y = 2.6. The walls' inner faces are at -2.5 and 2.5.
    definition.position = {-2.2f + 0.9f * static_cast<float>(i % 6), 1.0f + 0.8f * (i / 6)};
    definition.angle = 0.37f * static_cast<float>(i);
    definition.angularVelocity = 1.3f * static_cast<float>(i % 5 - 2);
    b2Body* body = world.CreateBody(&definition);
    b2FixtureDef fixture;
    fixture.density = 1;
    fixture.friction = 0.4f;
    fixture.restitution = 0.1f;
    b2CircleShape circle;
    b2PolygonShape box;
    if (i % 2) {
        // The box sits 0.05 off the body's origin, so its centre of mass is not the point that
        // transform.p reports.
        box.SetAsBox(0.3f, 0.18f, {0.05f, 0}, 0.2f * static_cast<float>(i));
        fixture.shape = &box;
    } else {
        // Here i is even, so i % 4 is 0 or 2 and the radius 0.2 or 0.4.
        circle.m_radius = 0.2f + 0.1f * static_cast<float>(i % 4);
        fixture.shape = &circle;
    }
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace

std::uint64_t Box2DSceneFingerprint() {
    b2World world({0, -9.81f});
    AddWall(world, {0, -0.5f}, {3.5f, 0.5f});
    AddWall(world, {-3, 4}, {0.5f, 5});
    AddWall(world, {3, 4}, {0.5f, 5});
    // Kept in order of creation, which fixes the order of hashing. The world owns the bodies, so
    // the pointers hold only while it lives.
    b2Body* bodies[kBodies];
    for (int i = 0; i < kBodies; ++i) bodies[i] = AddFalling(world, i);
    for (int step = 0; step < kSteps; ++step)
        world.Step(kStep, kVelocityIterations, kPositionIterations);
    Fingerprint fingerprint;
    for (const b2Body* body : bodies) {
        const b2Transform& transform = body->GetTransform();
        for (const float value :
             {transform.p.x, transform.p.y, transform.q.s, transform.q.c, body->GetAngle(),
              body->GetLinearVelocity().x, body->GetLinearVelocity().y, body->GetAngularVelocity()})
            fingerprint.Add(value);
    }
    return fingerprint.Value();
}

std::uint64_t StableMathFingerprint() {
    using engine::StableMath;
    Fingerprint fingerprint;
    for (int i = 0; i < kTableSize; ++i) {
        // Exact in a float, since the divisor 4096 is a power of two. From it x climbs from -60 to
        // just under 60, and y falls from 7.3 to about -3.8, through both signs.
        const float t = static_cast<float>(i) / kTableSize;  // [0, 1)
        const float x = -60 + 120 * t;
        const float y = 7.3f - 11.1f * t;
        for (const float value :
             {StableMath::Sin(x), StableMath::Cos(x), StableMath::Atan2(y, x), StableMath::Exp(x),
              StableMath::Pow(t, 0.1f * y * y), StableMath::Pow(1 + t, y), StableMath::Hypot(x, y)})
            fingerprint.Add(value);
    }
    return fingerprint.Value();
}

}  // namespace parity
