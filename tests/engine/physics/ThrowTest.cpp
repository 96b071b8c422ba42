// A throw as the office levels make one: a ball flung with an impulse and a spin flies, falls and
// meets what lies where it comes down: the floor short of the bin, the bin's trigger, or the bin's
// back wall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace phystest;
using namespace eng;

TEST(Throw, ABallFlungWithSpinLandsWhereItsFlightTakesIt) {
    struct Case {
        const char* what;
        float forward;      // m/s, with 3 m/s up
        const char* first;  // the first thing it meets
        bool restsInBin;
    };
    const Case cases[] = {
        {"too weak: the floor in front", 2.0f, "collision enter Floor", false},
        {"right: into the bin", 5.3f, "trigger enter Trigger", true},
        {"strong: off the back wall, down into the bin", 10.0f, "collision enter BackWall", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsFixture f;
        auto* floor = f.Make("Floor", {0, -0.5f, 0});
        floor->Size = {20, 1, 20};
        auto* bin = f.Make("Trigger", {0, 0.3f, 4}, true);
        bin->Size = {1.6f, 0.6f, 1.6f};
        auto* wall = f.Make("BackWall", {0, 1, 5.5f});
        wall->Size = {3, 2, 0.6f};
        auto* ball = f.Make<SphereCollider>("Ball", {0, 1, 0});
        Rigidbody* body = f.Body(*ball);
        ContactLog* log = f.Listen(*ball);
        f.Steps(1);
        body->AddForce({0, 3, c.forward}, ForceMode::Impulse);
        body->AddTorque({0.5f, 0, 0}, ForceMode::Impulse);
        f.Steps(1);
        EXPECT_GT(body->AngularVelocity().x, 1.0f) << "it spins";
        f.Steps(25);  // half a second: still in the air
        EXPECT_GT(ball->Owner().Position().y, 0.6f);
        f.Steps(35);
        ASSERT_FALSE(log->events.empty());
        EXPECT_EQ(log->events.front(), c.first) << testing::PrintToString(log->events);
        EXPECT_EQ(log->Count(std::string("trigger exit Trigger")) == 0 && log->Count("trigger enter Trigger") == 1,
                  c.restsInBin)
            << testing::PrintToString(log->events);
    }
}
