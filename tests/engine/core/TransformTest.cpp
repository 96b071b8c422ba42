// Transform extras: axes, turns about the object's own axes, looking at a point, points between
// local and world space, the changed flag, and re-parenting.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using namespace coretest;
using namespace eng;

using testkit::ExpectNear;

TEST(Transform, AxesTurnsAndLooksFollowTheLeftHandedConvention) {
    CoreFixture f;
    GameObject* parent = GameObject::Create("Parent");
    // The child has no rotation of its own, so the yaw checked on its axes comes from the parent.
    parent->SetEuler({0, 90, 0});
    GameObject* o = GameObject::Create("O", parent);
    ExpectNear(o->Forward(), {1, 0, 0}, "a yaw of 90 faces +x");
    ExpectNear(o->Right(), {0, 0, -1}, "and its right is -z");
    ExpectNear(o->Up(), {0, 1, 0}, "up stays up");

    // A negative pitch looks up: it carries the object's local +z onto its local +y, which is
    // world up here because the parent only yaws.
    o->Rotate({-90, 0, 0}, Space::Self);  // pitch up about its own right axis
    ExpectNear(o->Forward(), {0, 1, 0}, "pitched up about its own axis");
    // Clearing the local rotation leaves the parent's yaw, so the object faces +x again. A quarter
    // turn about world z then takes +x to +y; a roll about its own forward would leave that axis
    // unmoved.
    o->SetLocalRotation(glm::quat(1, 0, 0, 0));
    o->Rotate({0, 0, 90}, Space::World);  // roll about world z, not its own forward
    ExpectNear(o->Forward(), {0, 1, 0}, "turned about the world's z");

    o->SetPosition({0, 0, 0});
    // (3, 4, 0) is 5 long, which gives the unit direction (0.6, 0.8, 0).
    o->LookAt({3, 4, 0});
    ExpectNear(o->Forward(), {0.6f, 0.8f, 0}, "looks at the point");
    // A right axis without a y part means that the look added no roll.
    EXPECT_NEAR(o->Right().y, 0.0f, 1e-5f) << "kept upright";
    // The direction is parallel to up, so their cross product is zero and another axis has to
    // settle the roll.
    o->LookAt({0, 9, 0});  // straight up, along the up vector
    ExpectNear(o->Forward(), {0, 1, 0}, "looking straight up is still a rotation");
}

TEST(Transform, PointsGoBetweenLocalAndWorldThroughTheWholeChain) {
    CoreFixture f;
    GameObject* mesh = GameObject::Create("Mesh");
    mesh->SetPosition({10, 0, 0});
    mesh->SetLocalScale({2, 2, 2});
    GameObject* part = GameObject::Create("Part", mesh);
    part->SetLocalPosition({0, 1, 0});
    part->SetLocalEuler({0, 90, 0});
    // From the inside out: the yaw turns (0, 0, 1) into (1, 0, 0), the local position makes it (1,
    // 1, 0), the parent's scale doubles it to (2, 2, 0), and its position adds 10 on x.
    ExpectNear(part->TransformPoint({0, 0, 1}), {12, 2, 0}, "local z of the turned part is world x, scaled");
    ExpectNear(part->InverseTransformPoint({12, 2, 0}), {0, 0, 1}, "and back");
    // The result keeps length 1 although the parent scales by 2.
    ExpectNear(part->TransformDirection({0, 0, 1}), {1, 0, 0}, "directions ignore position and scale");
}

TEST(Transform, EveryKindOfChangeRaisesTheChangedFlagForItAndItsChildren) {
    // Each case goes through a different setter, because each of them has to raise the flag on the
    // object and on what hangs below it.
    const struct {
        const char* what;
        std::function<void(GameObject&)> change;
    } cases[] = {
        {"position",
         [](GameObject& o) {
             o.SetPosition({1, 0, 0});
         }},
        {"local rotation",
         [](GameObject& o) {
             o.SetLocalEuler({0, 30, 0});
         }},
        {"scale",
         [](GameObject& o) {
             o.SetLocalScale({2, 1, 1});
         }},
        {"a translation",
         [](GameObject& o) {
             o.Translate({0, 1, 0});
         }},
        {"a turn",
         [](GameObject& o) {
             o.Rotate({0, 5, 0});
         }},
        {"a new parent", [](GameObject& o) { o.SetParent(GameObject::Create("Elsewhere")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine per case, so no earlier change can have raised the flags.
        CoreFixture f;
        GameObject* o = GameObject::Create("O");
        GameObject* child = GameObject::Create("Child", o);
        // Both flags are lowered first, so a raised one can come only from the change under test.
        o->SetHasChanged(false);
        child->SetHasChanged(false);
        c.change(*o);
        EXPECT_TRUE(o->HasChanged());
        EXPECT_TRUE(child->HasChanged()) << "its world pose moved too";
        o->SetHasChanged(false);
        EXPECT_FALSE(o->HasChanged()) << "cleared by the code that read it";
    }
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    CoreFixture f;
    // The hand's yaw matters: with an unturned parent, a mistake in converting the rotation would
    // not show in the positions.
    GameObject* hand = GameObject::Create("Hand");
    hand->SetPosition({1, 2, 3});
    hand->SetEuler({0, 90, 0});
    const struct {
        const char* what;
        // True recomputes the local pose so that the phone stays at (5, 0, 0). False keeps the
        // local numbers: the hand's yaw turns (5, 0, 0) into (0, 0, -5), and adding (1, 2, 3)
        // gives (1, 2, -2).
        bool keepWorld;
        glm::vec3 world;
    } cases[] = {{"keeping the world pose", true, {5, 0, 0}}, {"keeping the local numbers", false, {1, 2, -2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* phone = GameObject::Create("Phone");
        phone->SetPosition({5, 0, 0});
        phone->SetParent(hand, c.keepWorld);
        ExpectNear(phone->Position(), c.world, "world position");
        // Without a second argument the world pose is kept, so both cases stay where the first
        // parenting left them.
        phone->SetParent(nullptr);
        ExpectNear(phone->Position(), c.world, "unparented, it stays where it is");
        EXPECT_EQ(phone->Parent(), nullptr);
    }
    GameObject* cup = GameObject::Create("Cup");
    cup->SetPosition({9, 9, 9});
    // The world position is not kept, and the local pose is then zeroed. With no offset or turn of
    // its own, the cup takes over the hand's pose and nothing of (9, 9, 9) remains.
    cup->SetParent(hand, false);
    cup->SetLocalPosition({0, 0, 0});
    cup->SetLocalRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(cup->Position(), hand->Position(), "held at the hand's own place");
    ExpectNear(cup->Forward(), hand->Forward(), "facing the hand's way");
}
