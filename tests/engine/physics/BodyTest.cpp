/*
 * Steps real rigid bodies through the engine and compares their motion with values worked out by
 * hand: forces, torques, gravity, contacts, kinematic moves, constraints and time scale. Each test
 * builds its own PhysicsFixture, makes objects with colliders, adds bodies where needed and runs a
 * number of 0.02 s steps. A change made through a transform or a force shows up in velocities,
 * positions and contact events after a step, so the checks come after Steps. The pile test runs
 * one scene twice and demands identical numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace phystest;
using namespace eng;

namespace {
// The expected velocity is in world space even when the force is given in the body's own axes.
struct ForceCase {
    const char* label;
    glm::vec3 euler;  // the body's turn
    glm::vec3 force;
    ForceMode mode;
    bool relative;
    glm::vec3 velocity;  // after one step
};
}  // namespace

TEST(Body, AForceActsForOneStepAndAnImpulseAtOnce) {
    // Mass 2, step 0.02: a force F gives F / 2 * 0.02, an impulse J gives J / 2.
    const ForceCase cases[] = {
        {"world force", {0, 0, 0}, {10, 0, 0}, ForceMode::Force, false, {0.1f, 0, 0}},
        {"world impulse", {0, 0, 0}, {0, 0, 3}, ForceMode::Impulse, false, {0, 0, 1.5f}},
        {"local force on a body turned 90 about y", {0, 90, 0}, {0, 0, 10}, ForceMode::Force, true, {0.1f, 0, 0}},
        {"local force on an unturned body", {0, 0, 0}, {0, 10, 0}, ForceMode::Force, true, {0, 0.1f, 0}},
    };
    for (const ForceCase& c : cases) {
        // A new engine per case, so no velocity is left over from the one before.
        PhysicsFixture f;
        auto* box = f.Make("Box", {0, 0, 0});
        box->Owner().SetEuler(c.euler);
        // Gravity is off, or it would add to the y velocity being compared.
        Rigidbody* rb = f.Body(*box, false);
        rb->Mass = 2.0f;
        if (c.relative)
            rb->AddRelativeForce(c.force, c.mode);
        else
            rb->AddForce(c.force, c.mode);
        f.Steps(1);
        EXPECT_NEAR(rb->Velocity().x, c.velocity.x, 1e-4f) << c.label;
        EXPECT_NEAR(rb->Velocity().y, c.velocity.y, 1e-4f) << c.label;
        EXPECT_NEAR(rb->Velocity().z, c.velocity.z, 1e-4f) << c.label;
        glm::vec3 moved = box->Owner().Position();
        // The step updates the velocity first and moves the body by the new value: 0.1 * 0.02 =
        // 0.002 in the very first step, where moving by the old velocity would give zero.
        EXPECT_NEAR(glm::length(moved), glm::length(c.velocity) * 0.02f, 1e-5f) << c.label << ": moved by v * dt";
        f.Steps(1);
        EXPECT_NEAR(glm::length(rb->Velocity()), glm::length(c.velocity), 1e-4f)
            << c.label << ": the force is gone after one step";
    }
}

TEST(Body, ATorqueSpinsTheBodyByTorqueOverInertia) {
    PhysicsFixture f;
    auto* ball = f.Make<SphereCollider>("Ball", {0, 0, 0});
    Rigidbody* rb = f.Body(*ball, false);
    // Drag would slow the spin and spoil the angle checked after 50 steps.
    rb->AngularDrag = 0.0f;
    rb->AddTorque({0, 1, 0});  // solid sphere, mass 1, radius 0.5: inertia 0.1
    f.Steps(1);
    // Inertia is 2/5 * 1 * 0.5^2 = 0.1, so torque 1 over one step gives 1 / 0.1 * 0.02 = 0.2
    // rad/s.
    EXPECT_NEAR(rb->AngularVelocity().y, 0.2f, 1e-4f);
    f.Steps(49);  // one second more at 0.2 rad/s
    float turned = glm::degrees(glm::angle(ball->Owner().Rotation()));
    EXPECT_NEAR(turned, glm::degrees(0.2f * 50 * 0.02f), 0.5f);
    EXPECT_NEAR(glm::length(ball->Owner().Position()), 0.0f, 1e-5f) << "a torque does not push the body";

    rb->AddRelativeTorque({0, 0, 0.5f}, ForceMode::Impulse);  // about the body's own z
    f.Steps(1);
    glm::vec3 ownZ = ball->Owner().Rotation() * glm::vec3(0, 0, 1);
    // An impulse of 0.5 over inertia 0.1 gives 5 rad/s. The earlier spin about y is subtracted
    // first, and the rest is measured along the ball's z axis as it is now turned.
    EXPECT_NEAR(glm::dot(rb->AngularVelocity() - glm::vec3(0, 0.2f, 0), ownZ), 5.0f, 0.05f);
}

TEST(Body, FallsUnderGravityLandsOnAFloorAndReportsTheContact) {
    PhysicsFixture f;
    // One unit thick and centred at -0.5, the floor has its top at y = 0, so a unit crate comes to
    // rest with its centre at 0.5.
    auto* floor = f.Make("Floor", {0, -0.5f, 0});
    floor->Size = {10, 1, 10};
    auto* crate = f.Make("Crate", {0, 2, 0});
    crate->Owner().SetTag("Car");
    f.Body(*crate);
    ContactLog* crateLog = f.Listen(*crate);
    ContactLog* floorLog = f.Listen(*floor);

    f.Steps(10);  // 0.2 s: y = 2 - 0.5 g t^2 (about 1.80, one step's Euler error aside)
    // Stepping falls slightly further than the formula: 9.81 * 0.02^2 * 55 = 0.216 against 0.196.
    // The gap of about 0.02 is why the tolerance is 0.03.
    EXPECT_NEAR(crate->Owner().Position().y, 2.0f - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
    EXPECT_TRUE(crateLog->events.empty());

    f.Steps(100);
    EXPECT_NEAR(crate->Owner().Position().y, 0.5f, 0.03f) << "rests on the floor";
    // The crate goes on resting for many steps, yet enter is reported once to each side.
    EXPECT_EQ(crateLog->Count("collision enter Floor"), 1);
    EXPECT_EQ(floorLog->Count("collision enter Crate"), 1);
    ASSERT_FALSE(floorLog->contacts.empty());
    EXPECT_TRUE(floorLog->contacts[0].CompareTag("Car"));
    // Each listener gets the normal pointing towards itself, so the two logs hold opposite signs
    // for the same contact.
    EXPECT_GT(crateLog->contacts[0].normal.y, 0.9f) << "the normal points from the floor to the crate";
    EXPECT_LT(floorLog->contacts[0].normal.y, -0.9f);

    crate->Owner().SetPosition({0, 5, 0});  // moved by code: the body jumps
    f.Steps(1);
    EXPECT_GT(crate->Owner().Position().y, 4.9f);
    // The exit is expected within three steps of the jump, and once per side.
    f.Steps(2);
    EXPECT_EQ(crateLog->Count("collision exit Floor"), 1);
    EXPECT_EQ(floorLog->Count("collision exit Crate"), 1);
}

TEST(Body, StaticAndKinematicSolidsNeverReportContactsToEachOther) {
    PhysicsFixture f;
    auto* wall = f.Make("Wall", {0, 0, 0});
    // The two unit boxes overlap by 0.8, so the silence comes from the kinds of body and not from
    // a gap between them.
    auto* door = f.Make("Door", {0.2f, 0, 0});
    Rigidbody* rb = f.Body(*door);
    rb->IsKinematic = true;
    ContactLog* log = f.Listen(*wall);
    f.Steps(5);
    EXPECT_TRUE(log->events.empty());
    EXPECT_NEAR(door->Owner().Position().x, 0.2f, 1e-6f) << "a kinematic body ignores gravity";
    door->Owner().SetPosition({3, 0, 0});
    f.Steps(1);
    // The move from 0.2 to 3 within one step is read as a velocity: 2.8 / 0.02 = 140.
    EXPECT_NEAR(rb->Velocity().x, 2.8f / 0.02f, 1.0f) << "a kinematic body's velocity follows its moves";
}

TEST(Body, KinematicBodyMovedByTransformPushesADynamicOne) {
    PhysicsFixture f;
    auto* pusher = f.Make("Pusher", {-2, 0, 0});
    f.Body(*pusher)->IsKinematic = true;
    auto* crate = f.Make("Crate", {0, 0, 0});
    // Without gravity the crate stays in the pusher's path; there is no floor to hold it.
    f.Body(*crate, false);
    for (int i = 0; i < 60; ++i) {
        // Small moves of 0.05 a step keep the boxes from jumping through each other. The last
        // position is 0.95, well past the spot where the crate's near face began.
        pusher->Owner().SetPosition({-2 + 0.05f * i, 0, 0});
        f.Steps(1);
    }
    EXPECT_GT(crate->Owner().Position().x, 0.8f);
}

TEST(Body, ConstraintsAndNoGravity) {
    PhysicsFixture f;
    auto* a = f.Make("A", {0, 0, 0});
    Rigidbody* rb = f.Body(*a);
    // The flags combine as bits. Position along x is left free, so the push must still work while
    // the torque has no effect.
    rb->Constraints = kFreezePositionY | kFreezeRotation;
    rb->AddForce({100, 0, 0});
    rb->AddTorque({0, 5, 0});
    f.Steps(10);
    EXPECT_NEAR(a->Owner().Position().y, 0.0f, 1e-6f) << "y is frozen, gravity or not";
    EXPECT_GT(a->Owner().Position().x, 0.0f);
    EXPECT_NEAR(glm::length(rb->AngularVelocity()), 0.0f, 1e-6f);
}

TEST(Body, NothingMovesAtTimeScaleZero) {
    PhysicsFixture f;
    auto* a = f.Make("A", {0, 3, 0});
    Rigidbody* rb = f.Body(*a);
    rb->AddForce({0, 0, 50});
    // Frames still run at scale zero but take no physics step, so the force stays pending. It is
    // not lost and does not pile up over the 30 frames.
    Time::SetTimeScale(0.0f);
    f.Steps(30);
    EXPECT_EQ(a->Owner().Position(), glm::vec3(0, 3, 0));
    Time::SetTimeScale(1.0f);
    f.Steps(1);
    EXPECT_GT(a->Owner().Position().z, 0.0f) << "the force waited for the next step";
}

namespace {
// A small pile of mixed shapes thrown onto a floor; returns where everything ended.
std::vector<float> RunPile() {
    PhysicsFixture f;
    f.Make("Floor", {0, -0.5f, 0})->Size = {20, 1, 20};
    std::vector<GameObject*> bodies;
    // Sphere, capsule and box take turns. They start 1.1 apart in height with small sideways
    // offsets and different torques, so they hit each other off centre and tumble.
    for (int i = 0; i < 12; ++i) {
        glm::vec3 at(0.3f * (i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f * (i % 2));
        // The casts give the three branches of the conditional one common type, without which it
        // would not compile.
        Collider* c = i % 3 == 0   ? static_cast<Collider*>(f.Make<SphereCollider>("S", at))
                      : i % 3 == 1 ? static_cast<Collider*>(f.Make<CapsuleCollider>("C", at))
                                   : static_cast<Collider*>(f.Make("B", at));
        Rigidbody* rb = f.Body(*c);
        rb->AddTorque({0.1f * i, 0, 0.2f});
        bodies.push_back(&c->Owner());
    }
    f.Steps(150);
    std::vector<float> out;
    for (GameObject* o : bodies) {
        glm::vec3 p = o->Position();
        glm::quat q = o->Rotation();
        // Seven floats per body, 84 in all, with rotation included so that a difference in spin
        // alone is noticed too.
        out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return out;
}
}  // namespace

TEST(Body, SameInputsGiveTheSameResults) {
    std::vector<float> first = RunPile();
    std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly and not within a tolerance, as any small difference would grow through the
    // collisions. ASSERT stops at the first mismatch, which names the body: index / 7.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "value " << i;
}

TEST(Body, BadMassIsLoggedAndABodyWithoutSolidsStillFalls) {
    PhysicsFixture f;
    auto* a = f.Make("Ghost", {0, 0, 0}, true);  // only a trigger
    Rigidbody* rb = f.Body(*a);
    // A mass of zero is reported, but the body is still simulated and falls.
    rb->Mass = 0.0f;
    f.Steps(10);
    EXPECT_TRUE(Log::Contains("Mass 0 must be above zero"));
    EXPECT_LT(a->Owner().Position().y, -0.05f);
}

TEST(Body, GravityCanChangeAndAnObjectWithABrokenTransformWaitsOutside) {
    PhysicsFixture f;
    EXPECT_EQ(Physics::Gravity(), glm::vec3(0, -9.81f, 0));
    auto* a = f.Make("A", {0, 0, 0});
    Rigidbody* rb = f.Body(*a);
    Physics::SetGravity({0, 0, 0});
    f.Steps(10);
    EXPECT_EQ(a->Owner().Position(), glm::vec3(0.0f));
    Physics::SetGravity({0, 10, 0});
    f.Steps(1);
    // From rest, one step at 10 gives 10 * 0.02 = 0.2.
    EXPECT_NEAR(rb->Velocity().y, 0.2f, 1e-4f);

    auto* broken = f.Make("Broken", {0, 0, 5});
    broken->Owner().SetPosition({std::nanf(""), 0, 5});
    f.Steps(2);
    EXPECT_TRUE(Log::Contains("Broken has a position, rotation or scale that is not a number"));
    // The ray starts inside A, which has risen only about 0.02 by now. A miss is expected all the
    // same, so a collider around the origin of the ray does not count as a hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f));
    broken->Owner().SetPosition({0, 0, 5});
    f.Steps(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f)) << "back once the transform is fixed";
}
