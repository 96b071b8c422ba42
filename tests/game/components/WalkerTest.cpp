// The joystick walker with the demo's on-screen stick, its follow camera, the slow tutorial mover,
// and the line-of-sight camera hiding the wall in front of its target, one wall at a time.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Motion.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "game/core/components/CameraController.h"
#include "game/core/components/CameraController_Hide.h"
#include "game/core/components/CameraController_New.h"
#include "game/core/components/CameraJoystick.h"
#include "game/core/components/Player_JoystickControlls_New.h"
#include "game/core/components/TransparentWall.h"
#include "tests/game/components/DemoScene.h"

using demo::DemoScene;

namespace {
// Presses and drags the on-screen stick in units of its radius: {0.1, 0} puts the pointer 13
// pixels from the centre, {0, 1} puts it 130 pixels away, at the edge. Hold has to come first,
// since Point only moves a pointer that is already down.
struct Stick : DemoScene {
    glm::vec2 centre{0.0f};
    float radius = 130.0f;  // half the stick's 260-pixel square
    // The DemoScene base is built before this body runs, so the canvas object exists when its
    // point is looked up.
    Stick() { centre = PointOf("Canvas/Joystick"); }
    void Hold(glm::vec2 direction) { Down(centre + direction * radius); }
    void Point(glm::vec2 direction) { Move(centre + direction * radius); }
    void Let() { Up(centre); }
    // Degrees: the stick held fully right ends near 90.
    float Yaw() { return eng::QuatToEuler(Get("Walker").Rotation()).y; }
};

// Reads the renderer's switch, not the object's active flag. The wall must carry a MeshRenderer,
// as the result is used without a null check.
bool Hidden(eng::GameObject& wall) { return !wall.GetComponent<eng::MeshRenderer>()->Enabled(); }
}  // namespace

TEST(JoystickWalker, AStickOfATenthOrLessNeitherMovesNorTurns) {
    Stick s;
    eng::GameObject& walker = s.Get("Walker");
    // The wall stands 0.7 ahead, so two units back leave 2.7, outside the one unit at which it
    // stops the walk.
    walker.SetPosition(walker.Position() + glm::vec3(0, 0, -2));  // clear of its wall
    s.Frames(2);
    const glm::vec3 at = walker.Position();
    const glm::quat facing = walker.Rotation();
    s.Hold({0.1f, 0});
    s.Frames(30);
    // Shows that the press did land on the stick, so the stillness below comes from the small
    // deflection and not from a missed press.
    EXPECT_TRUE(s.Component<eng::Joystick>("Canvas/Joystick").Held());
    EXPECT_EQ(walker.Position(), at);
    EXPECT_EQ(walker.Rotation(), facing);
    // The same press goes on, now 39 pixels from the centre.
    s.Point({0.0f, 0.3f});
    s.Frames(30);
    EXPECT_GT(walker.Position().z, at.z + 0.5f) << "past a tenth it walks ahead";
    s.Let();
    // Sampled straight after the release, so a step in any of the next ten frames would fail the
    // exact comparison.
    const glm::vec3 stopped = walker.Position();
    s.Frames(10);
    EXPECT_EQ(walker.Position(), stopped) << "let go: it stops";
}

// Walking is blocked by what the walker faces, not by where the stick points. The stick moves from
// ahead to right, and the walker stays put until its body has turned off the wall.
TEST(JoystickWalker, AWallWithinOneUnitStopsTheWalkNotTheTurn) {
    Stick s;
    eng::GameObject& walker = s.Get("Walker");
    const glm::vec3 at = walker.Position();
    s.Hold({0, 1});
    s.Frames(30);
    EXPECT_TRUE(s.Component<Player_JoystickControlls_New>("Walker").HittingWall());
    EXPECT_EQ(walker.Position(), at) << "the wall 0.7 ahead stops it";
    s.Point({1, 0});
    // Three frames are 0.05 s: long enough to turn past one degree, too short to face clear of the
    // wall.
    s.Frames(3);
    EXPECT_GT(s.Yaw(), 1.0f) << "it turns towards the stick against the wall";
    EXPECT_EQ(walker.Position(), at) << "still facing the wall: no step yet";
    s.Frames(90);
    EXPECT_NEAR(s.Yaw(), 90.0f, 1.0f);
    EXPECT_GT(walker.Position().x, at.x + 1.0f) << "facing away, it walks again";
    s.Let();
}

TEST(FollowCameras, TheFollowerClosesAtTenUnitsASecondAndTheTutorialMoverCreeps) {
    Stick s;
    eng::GameObject& cam = s.Get("FollowCam");
    eng::GameObject& walker = s.Get("Walker");
    walker.SetPosition(walker.Position() + glm::vec3(3, 0, 0));
    // The follower's resting point, the walker's position plus a fixed offset. It stays valid for
    // the checks below because no stick moves the walker here.
    const glm::vec3 aim = walker.Position() + glm::vec3(2.2f, 0.2f, -0.5f);
    const float before = glm::length(aim - cam.Position());
    s.Frames(6);
    EXPECT_NEAR(before - glm::length(aim - cam.Position()), 1.0f, 1e-3f) << "10 units a second for 0.1 s";
    // Another second allows 10 more units, more than is left, so the camera has to land on the aim
    // without passing it.
    s.Seconds(1);
    EXPECT_LT(glm::length(aim - cam.Position()), 1e-4f);
    EXPECT_EQ(CameraController_New::Instance.Get(), &s.Component<CameraController_New>("FollowCam"));
    EXPECT_TRUE(CameraJoystick::Instance);
    EXPECT_TRUE(CameraController::Instance);

    eng::GameObject& mover = s.Get("Tutorial");
    const glm::vec3 mark = s.Get("TutorialMark").Position();
    // Measured only now, so what the mover covered during the earlier frames does not count.
    const float gap = glm::length(mark - mover.Position());
    s.Seconds(1);
    const float covered = 1.0f - glm::length(mark - mover.Position()) / gap;
    // Each frame covers 0.1/60 of the gap still left. After 60 frames about 0.905 of it remains,
    // so about 0.095 is covered, slightly less than a plain tenth.
    EXPECT_NEAR(covered, 1.0f - std::pow(1.0f - 0.1f / 60.0f, 60.0f), 2e-3f) << "about a tenth a second";
}

TEST(WallHidingCamera, HidesTheNearerOfTwoWallsThenTheFartherAloneThenNone) {
    DemoScene scene;
    eng::GameObject& near = scene.Get("NearWall");
    eng::GameObject& far = scene.Get("FarWall");
    eng::GameObject& target = scene.Get("HideTarget");
    scene.Frames(3);
    EXPECT_TRUE(Hidden(near)) << "the nearer wall hides";
    EXPECT_FALSE(near.Child(0)->GetComponent<eng::MeshRenderer>()->Enabled()) << "its children hide with it";
    EXPECT_FALSE(Hidden(far));
    // Three frames have run with the same wall in the way, so one line means the hide is not
    // repeated each frame.
    EXPECT_EQ(scene.game.CountLogged("Wall Hidden------------4-------------"), 1) << "hiding the same wall once";

    // Over the short near wall, through the tall far one.
    target.SetPosition(target.Position() + glm::vec3(0, 1.5f, 0));
    scene.Frames(3);
    EXPECT_FALSE(Hidden(near)) << "shown again once the line no longer crosses it";
    EXPECT_TRUE(Hidden(far));
    EXPECT_TRUE(scene.game.Logged("Wall Hidden------------3-------------"));

    // The target is now 9.5 above its start, which lifts the line over the tall wall too.
    target.SetPosition(target.Position() + glm::vec3(0, 8.0f, 0));
    scene.Frames(3);
    EXPECT_FALSE(Hidden(near));
    EXPECT_FALSE(Hidden(far)) << "a clear line shows the hidden wall again";
}

TEST(WallHidingCamera, TransparencyTwiceLogsOnceAndNoTargetFallsBackOnThePlayerRig) {
    DemoScene scene;
    auto& wall = scene.Component<TransparentWall>("FarWall");
    // Drops whatever building the scene logged, so the counts below cover only the calls made
    // here.
    eng::Log::Clear();
    wall.ChangeTransparency(true);
    wall.ChangeTransparency(true);
    EXPECT_EQ(scene.game.CountLogged("Wall Hidden------------4-------------"), 1);
    wall.ChangeTransparency(false);
    EXPECT_EQ(scene.game.CountLogged("Wall Hidden------------5-------------"), 1);

    auto& hide = scene.Component<CameraController_Hide>("HideCam");
    // Following is on at once even without a target; the frame after it supplies the fallback.
    hide.Init(nullptr);
    EXPECT_TRUE(hide.Follow());
    scene.Frames(1);
    EXPECT_EQ(hide.Target().Get(), &scene.Get("Walker")) << "the game manager's player rig";
    hide.Init(&scene.Get("HideTarget"));
    // Compared with no frame in between, so Init itself must move the camera rather than let it
    // glide there.
    EXPECT_EQ(scene.Get("HideCam").Position(), scene.Get("HideTarget").Position() + hide.offsetValue)
        << "Init places the camera at the target plus the offset";
}
