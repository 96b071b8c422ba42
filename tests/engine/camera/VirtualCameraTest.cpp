// Virtual follow cameras and the brain on the real camera that they drive.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathFollower.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
using testkit::ExpectNear;
using testkit::kFrame;

// A car, a virtual camera following it, and a real camera with the brain that copies the virtual
// one's pose. The pointers belong to the engine's objects, so they are good only while those live.
struct Rig : testkit::EngineFixture {
    Rig() : EngineFixture(false) {
        car = GameObject::Create("Car");
        follow = GameObject::Create("CarCamera")->AddComponent<VirtualCamera>();
        follow->Follow = car;
        camera = GameObject::Create("Camera")->AddComponent<CameraComponent>();
        brain = camera->Owner().AddComponent<CameraBrain>();
        // Runs one frame so that the virtual camera has snapped to its place and the brain has
        // copied it before a test changes anything.
        engine.Frame(kFrame);
    }
    GameObject* car;
    VirtualCamera* follow;
    CameraComponent* camera;
    CameraBrain* brain;
};
}  // namespace

TEST(VirtualCamera, ClosesOnItsPlaceWithItsDampingAndSnapsWithNone) {
    struct Case {
        float damping;
        double after;
        float gapLeft;  // of a 10-unit jump
    };
    // The gap shrinks as 10 * exp(-time / damping): damping 0.5 leaves 3.68 after 0.5 s and 0.50
    // after 1.5 s, and damping 0.25 leaves 1.35 after 0.5 s. Damping 0 closes it within one frame.
    const Case cases[] = {{0.0f, kFrame, 0.0f},
                          {0.5f, 0.5, 10 * std::exp(-1.0f)},
                          {0.5f, 1.5, 10 * std::exp(-3.0f)},
                          {0.25f, 0.5, 10 * std::exp(-2.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "damping " << c.damping << " after " << c.after);
        Rig r;
        r.follow->Damping = c.damping;
        // In world space the offset (0, 2, -5) is added as it stands, so the place to reach
        // depends on the car's position alone.
        r.follow->OffsetSpace = FollowSpace::World;
        ExpectNear(r.follow->Owner().Position(), {0, 2, -5}, 1e-5f, "snapped to its place when enabled");
        r.car->SetPosition({10, 0, 0});
        r.Seconds(c.after);
        // The car's jump moves that place from (0, 2, -5) to (10, 2, -5), so the distance left is
        // measured along x.
        const float gap = glm::distance(r.follow->Owner().Position(), glm::vec3(10, 2, -5));
        EXPECT_NEAR(gap, c.gapLeft, 0.02f);
        ExpectNear(r.camera->Owner().Position(), r.follow->Owner().Position(), 1e-5f, "the brain copies it");
    }
}

TEST(VirtualCamera, TheOffsetTurnsWithTheTargetsHeadingAndLooksAtItsTarget) {
    Rig r;
    r.follow->Damping = 0.0f;
    // Follow decides where the camera stands and LookAt where it points. They are set separately,
    // here to the same car.
    r.follow->LookAt = r.car;
    r.car->SetEuler({20, 90, 0});  // pitched and turned to face +x
    r.Seconds(kFrame);
    // A heading of 90 turns +z towards +x, so the offset (0, 2, -5) becomes (-5, 2, 0). Had the
    // pitch of 20 been applied as well, the height would no longer be 2.
    ExpectNear(r.follow->Owner().Position(), {-5, 2, 0}, 1e-4f, "behind the car, level whatever its pitch");
    const glm::vec3 toCar = glm::normalize(r.car->Position() - r.follow->Owner().Position());
    ExpectNear(r.camera->Owner().Forward(), toCar, 1e-4f, "the real camera looks at the car");
    // A right vector with no y part means no roll.
    EXPECT_NEAR(r.camera->Owner().Right().y, 0.0f, 1e-5f) << "kept upright";
}

TEST(VirtualCamera, TheBrainTakesTheHighestPriorityAndItsLensAndRemovingItLeavesTheView) {
    Rig r;
    auto* overview = GameObject::Create("Overview")->AddComponent<VirtualCamera>();
    // This one has nothing to follow, so it stays where its object is put.
    overview->Owner().SetPosition({0, 30, 0});
    overview->Priority = 5;
    overview->FieldOfView = 40.0f;
    r.Seconds(kFrame);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), r.follow) << "priority 10 over 5";
    EXPECT_EQ(r.camera->FieldOfView, 60.0f) << "a rig with no lens leaves the camera's";
    // Both now have priority 10, and the one enabled later wins, which is the overview. Its lens
    // of 40 then replaces the camera's 60.
    overview->Priority = 10;
    r.Seconds(kFrame);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), overview) << "a tie goes to the one enabled last";
    EXPECT_EQ(r.camera->FieldOfView, 40.0f);
    ExpectNear(r.camera->Owner().Position(), {0, 30, 0}, 1e-5f, "");
    // Hiding its object is enough to take a virtual camera out of the brain's choice.
    overview->Owner().SetActive(false);
    r.Seconds(kFrame);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), r.follow);

    // Taken before the brain goes, to show that removing it puts no earlier pose back.
    const glm::vec3 view = r.camera->Owner().Position();
    Destroy(r.brain);
    r.car->SetPosition({50, 0, 0});
    r.Seconds(1.0);
    ExpectNear(r.camera->Owner().Position(), view, 1e-6f, "the view stays where it was");
    // The rig still has its default damping, so it need not have arrived at x = 50 yet, only be
    // well on its way.
    EXPECT_GT(r.follow->Owner().Position().x, 40.0f) << "the rig itself goes on following";
}

TEST(VirtualCamera, FollowsAPathFollowerInTheSameFrame) {
    Rig r;
    r.follow->Damping = 0.0f;
    r.follow->OffsetSpace = FollowSpace::World;
    auto* path = GameObject::Create("Road")->AddComponent<BezierPath>();
    // The points lie evenly on the x axis, so the curve is a straight line, and speed 6 brings the
    // car to about x = 6 in a second.
    path->Points = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    auto* follower = r.car->AddComponent<PathFollower>();
    follower->Path = path;
    follower->autoStart = true;
    follower->speed = 6.0f;
    r.Seconds(1.0);
    const glm::vec3 car = r.car->Position();
    EXPECT_GT(car.x, 5.0f);
    // If the camera moved before the follower, it would trail by 6 times the frame time, far above
    // this tolerance.
    ExpectNear(r.camera->Owner().Position(), car + glm::vec3(0, 2, -5), 1e-4f, "no frame of lag");
}
