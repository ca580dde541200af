/*
 * Wakes the bodies whose boxes in Box2D's broad phase overlap those of a given fixture, or of each
 * fixture on a given body, with one box query per child shape.
 */
#include "engine/physics/internal/Waking.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {
namespace {

class WakeInBox final : public b2QueryCallback {
public:
    explicit WakeInBox(const b2Body& source) : source_(source) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // The query also finds the source's own fixtures; skipping them leaves its sleep state
        // alone.
        if (fixture->GetBody() != &source_) fixture->GetBody()->SetAwake(true);
        // True carries the query on to the next fixture; false would end it.
        return true;
    }

private:
    const b2Body& source_;
};

}  // namespace

void WakeBodiesNear(const b2Fixture& fixture) {
    const b2Body& body = *fixture.GetBody();
    // Proxies exist only while the body is enabled; a switched-off shape touches nothing.
    if (!body.IsEnabled()) return;
    WakeInBox wake(body);
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
        body.GetWorld()->QueryAABB(&wake, fixture.GetAABB(child));
}

void WakeBodiesNear(b2Body& body) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        WakeBodiesNear(*fixture);
}

}  // namespace engine
