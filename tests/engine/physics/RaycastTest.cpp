/*
 * Casts rays into small scenes of colliders and checks which one is met, at what distance, and
 * when nothing is met. Each test builds its scene through a fresh PhysicsFixture, whose Make
 * returns a unit box unless a type or size is given, so expected distances are mostly the centre
 * less half a unit. No physics step runs between a scene change and the ray that looks for it,
 * because queries must see the current state. The last test joins rays to the camera by going from
 * world to screen and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/CameraMath.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace phystest;
using namespace eng;

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}

TEST(Raycast, HitsTheNearestColliderWithPointNormalAndDistance) {
    PhysicsFixture f;
    auto* near = f.Make("Near", {0, 0, 5});
    auto* far = f.Make("Far", {0, 0, 9});
    (void)far;
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.0f);  // the direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->object, &near->Owner());
    // The near face is at 5 - 0.5 = 4.5. Distance is in world units: counted in multiples of the
    // direction, whose length is 2, it would be 2.25.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->Name(), "Near");
    EXPECT_EQ(all[1].object->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f)) << "too short";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100.0f)) << "another way";
}

TEST(Raycast, TriggersAreHitUnlessAskedNot) {
    PhysicsFixture f;
    auto* cell = f.Make("Cell", {0, 0, 3}, true);
    auto* wall = f.Make("Wall", {0, 0, 6});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, cell);
    // Mask -1 has every layer bit set, so only the last argument filters here: false leaves
    // triggers out, and the ray passes through Cell to Wall.
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f, -1, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
}

TEST(Raycast, LayerMasksFilterByTheObjectsLayer) {
    PhysicsFixture f;
    Layers::Define(8, "BossCharacter");
    Layers::Define(9, "Wall");
    auto* boss = f.Make("Boss", {0, 0, 2});
    boss->Owner().SetLayer(8);
    auto* wall = f.Make("Wall", {0, 0, 4});
    wall->Owner().SetLayer(9);
    // Back gets no SetLayer call and stays on the Default layer, which gives the Default mask
    // something to find behind the other two.
    auto* back = f.Make("Back", {0, 0, 6});
    struct Case {
        // Bit n lets layer n through. -257 is ~256 in two's complement, and 256 is 1 << 8, so that
        // mask clears the BossCharacter bit and keeps the rest. An unknown layer name finds
        // nothing, as mask 0 does.
        int32_t mask;
        const char* expected;  // nullptr: no hit
    } cases[] = {
        {-1, "Boss"},
        {-257, "Wall"},  // every layer but 8
        {Layers::Mask("Wall"), "Wall"},
        {Layers::Mask("BossCharacter"), "Boss"},
        {Layers::Mask("Default"), "Back"},
        {0, nullptr},
        {Layers::Mask("NoSuchLayer"), nullptr},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInfinity, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << "mask " << c.mask;
            // Skips the name check, which would compare a string with a null pointer.
            continue;
        }
        ASSERT_TRUE(hit) << "mask " << c.mask;
        EXPECT_EQ(hit->object->Name(), c.expected) << "mask " << c.mask;
    }
    boss->Owner().SetLayer(9);  // a layer change is seen at once
    // This mask found Wall at z 4 in the table. Boss at z 2 has now left the one layer it
    // excludes, so Boss is the nearest match.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInfinity, -257)->object->Name(), "Boss");
    (void)back;
}

TEST(Raycast, AnUnlimitedRayReachesFarAndBadRaysHitNothing) {
    PhysicsFixture f;
    f.Make("Far", {0, 0, 5000});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInfinity);
    ASSERT_TRUE(hit);
    // Floats of this size are about 0.0005 apart, half of the 1e-3 allowed in the short casts, so
    // the tolerance is looser here.
    EXPECT_NEAR(hit->distance, 4999.5f, 0.05f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero direction cannot be normalised. NaN fails every ordered comparison, so a check such
    // as length < 0 does not catch it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, kInfinity));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {nan, 0, 1}, kInfinity));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}, kInfinity));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nan));
    EXPECT_FALSE(Physics::Raycast({0, 0, 4990}, {0, 0, -1}, kInfinity)) << "looking away";
}

TEST(Raycast, SeesCollidersMadeMovedOrDisabledSinceTheLastStep) {
    PhysicsFixture f;
    f.Steps(1);
    auto* box = f.Make("Box", {0, 0, 3});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit) << "made this frame, before any step";
    box->Owner().SetPosition({0, 0, 7});
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
    // Half the new depth is 1.5, which moves the near face from 6.5 to 7 - 1.5 = 5.5.
    box->Size = {1, 1, 3};
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f)->distance, 5.5f, 1e-3f) << "a new size is seen too";
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f));
    // Enabled again first, so the next miss can come only from the inactive owner.
    box->SetEnabled(true);
    box->Owner().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f));
}

TEST(Raycast, EachShapeAndEachColliderOfABodyIsHitWhereItIs) {
    PhysicsFixture f;
    auto* sphere = f.Make<SphereCollider>("Sphere", {0, 0, 0});
    sphere->Owner().SetLocalScale({2, 2, 2});  // radius 1
    auto* capsule = f.Make<CapsuleCollider>("Capsule", {3, 0, 0});
    // Lying down, its top is one radius up, at y 0.5, giving 5 - 0.5 = 4.5. Left upright it would
    // reach y 1 and give 4.
    capsule->Direction = 0;  // lying along x: ends at 3 +- 1
    auto* mesh = f.Make<MeshCollider>("Mesh", {6, 0, 0});
    // Centred on x 6, the plane spans x 1 to 11 and lies beneath Capsule and Hull as well, so
    // their rays must stop at the shape above it.
    mesh->Shape = PrimitiveShape::Plane;  // 10 x 10 at y 0, hollow triangles
    auto* hull = f.Make<MeshCollider>("Hull", {9, 0, 0});
    hull->Shape = PrimitiveShape::Cylinder;
    hull->Convex = true;
    struct Case {
        glm::vec3 origin, direction;
        const char* expected;
        float distance;
    } cases[] = {
        {{0, 5, 0}, {0, -1, 0}, "Sphere", 4.0f},  {{-5, 0, 0.0f}, {1, 0, 0}, "Sphere", 4.0f},
        {{3, 5, 0}, {0, -1, 0}, "Capsule", 4.5f}, {{6.3f, 5, 0}, {0, -1, 0}, "Mesh", 5.0f},
        {{9, 5, 0}, {0, -1, 0}, "Hull", 4.0f},  // cylinder top at y 1
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(c.origin, c.direction, 20.0f);
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->object->Name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 0.02f) << c.expected;
    }

    // A body of two colliders: each ray names the collider it hit.
    GameObject* rig = GameObject::Create("Rig");
    rig->SetPosition({0, 0, 20});
    auto* head = rig->AddComponent<SphereCollider>();
    head->Centre = {0, 2, 0};
    auto* torso = rig->AddComponent<BoxCollider>();
    rig->AddComponent<Rigidbody>()->IsKinematic = true;
    // The sphere covers y 1.5 to 2.5 and the box y -0.5 to 0.5, so each ray can meet just one of
    // them.
    EXPECT_EQ(Physics::Raycast({0, 2, 10}, {0, 0, 1}, 20.0f)->collider, head);
    EXPECT_EQ(Physics::Raycast({0, 0, 10}, {0, 0, 1}, 20.0f)->collider, torso);
}

TEST(Raycast, AScreenPointRayHitsTheColliderDrawnThere) {
    PhysicsFixture f;
    Camera camera;
    camera.position = {0, 0, -10};
    const glm::vec2 screen(1080, 1920);
    f.Make("Left", {-2, 0, 0});
    f.Make("Right", {2, 0, 0});
    f.Make("Cell", {0, 2, 0}, true);
    for (const char* name : {"Left", "Right", "Cell"}) {
        GameObject* target = GameObject::FindInScene(name);
        // Position is the centre of the box, so the ray back through its pixel should pass through
        // that centre. Only x and y go into ScreenToRay; a direction needs no depth.
        glm::vec3 at = WorldToScreen(camera, screen, target->Position());
        Ray ray = ScreenToRay(camera, screen, {at.x, at.y});
        auto hit = Physics::Raycast(ray.origin, ray.direction, kInfinity);
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->object, target) << name;
    }
    EXPECT_FALSE(Physics::Raycast(ScreenToRay(camera, screen, {10, 10}).origin,
                                  ScreenToRay(camera, screen, {10, 10}).direction, kInfinity));
}
