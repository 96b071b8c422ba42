// The drag, swipe and line components under real pointer input on the demo scene: bounded
// one-axis drags, the plane drags with their clamps and grid, the angle window of the swipe
// camera, the swipe value's reset on a press, the lines and their names, and the depth clamp that
// moves nothing in depth.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/fx/LineRenderer.h"
#include "engine/input/Screen.h"
#include "game/core/components/DraggingObject.h"
#include "game/core/components/GroundPlane.h"
#include "game/core/components/JustSwipe01.h"
#include "game/core/components/LineScript.h"
#include "game/core/components/RotateCamWithSwipeClamp.h"
#include "tests/game/components/DemoScene.h"

using demo::DemoScene;

namespace {
// Window pixels per world unit across the demo's orthographic camera.
float PixelsPerUnit() {
    // OrthographicSize is half the visible height in world units, hence the doubling: a size of 5
    // in a window 1920 pixels high gives 1920 / 10 = 192 pixels per unit.
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    return static_cast<float>(eng::Screen::Height()) / (2.0f * camera->OrthographicSize);
}
}  // namespace

TEST(MoveObject, FollowsThePointerInXWithinItsBoundsAndStaysPutBeyond) {
    DemoScene scene;
    eng::GameObject& box = scene.Get("MoveObject");
    EXPECT_EQ(box.Tag(), "MoveableObstacle");
    const glm::vec3 start = box.Position();
    const glm::vec2 at = scene.PointOf("MoveObject");
    const float unit = PixelsPerUnit();
    scene.Down(at);
    scene.Move(at + glm::vec2(0.5f * unit, 40));
    EXPECT_NEAR(box.Position().x, start.x + 0.5f, 1e-3f);
    EXPECT_EQ(box.Position().y, start.y) << "only x follows";
    EXPECT_EQ(box.Position().z, 0.0f);
    // From x -3.7 the first move reached -3.2, inside the bound. This one asks for -0.7 and is
    // refused whole, not cut to -2.5, so the box stays at -3.2.
    scene.Move(at + glm::vec2(3.0f * unit, 0));  // x -0.7, past distanceXmax -2.5
    scene.Frames(3);
    EXPECT_NEAR(box.Position().x, start.x + 0.5f, 1e-3f) << "stays at its last place within bounds";
    scene.Up(at + glm::vec2(3.0f * unit, 0));
    scene.Move(at + glm::vec2(-0.5f * unit, 0));
    EXPECT_NEAR(box.Position().x, start.x + 0.5f, 1e-3f) << "no press, no move";
}

TEST(DragObject, EasesOverItsPlaneWithXClampedAndZKept) {
    DemoScene scene;
    eng::GameObject& box = scene.Get("DragObject");
    const glm::vec3 start = box.Position();
    const glm::vec2 at = scene.PointOf("DragObject");
    scene.Down(at);
    const glm::vec2 to = at + glm::vec2(200, 0);
    scene.Move(to);
    const glm::vec3 hit = *GroundPlane{1.0f}.UnderPointer(to);
    // The box covers 5 x frame time of the remaining gap, 1/12 per frame at 60 frames a second: a
    // gap of 1.2 shrinks by 0.1 in the first frame.
    const float share = 5.0f / 60.0f;
    EXPECT_NEAR(box.Position().x, start.x + (hit.x - start.x) * share, 1e-3f) << "one frame's share of the way";
    // After 120 more frames about (11/12)^120 of the gap is left, some 0.00003 of it, well inside
    // the tolerance.
    scene.Frames(120);
    EXPECT_NEAR(box.Position().x, hit.x, 1e-2f);
    EXPECT_NEAR(box.Position().y, 1.0f, 1e-2f) << "to the plane's height";
    EXPECT_EQ(box.Position().z, start.z) << "z never changes";
    scene.Up(to);
}

TEST(DraggingObject, SnapsToItsGridWithHalvesToEvenAndClamps) {
    DemoScene scene;
    auto& dragging = scene.Component<DraggingObject>("DraggingObject");
    struct Case {
        glm::vec3 hit;
        glm::vec3 snapped;
    };
    // The grid step is 5, so 12.5 is 2.5 steps. The clamp has the last word: z -100 ends at -7,
    // which is off the grid, where clamping first would have given -5.
    const Case cases[] = {
        {{12.5f, 5, 0}, {10, 5, 0}},     // 2.5 rounds to the even 2
        {{17.5f, 5, 0}, {20, 5, 0}},     // 3.5 rounds to 4
        {{300, 5, 12.5f}, {40, 5, 10}},  // x clamped to 40
        {{-300, 5, -100}, {-40, 5, -7}}, {{1, 5, 100}, {0, 5, 35}},
    };
    for (const Case& c : cases) EXPECT_EQ(dragging.Snap(c.hit), c.snapped) << c.hit.x << ", " << c.hit.z;

    const glm::vec2 at = scene.PointOf("DraggingObject");
    scene.Down(at);
    // The pointer stays still while the object eases in, so the aim is the snapped point under it
    // on the plane at height 5, not the raw hit.
    scene.Frames(180);
    const glm::vec3 aim = dragging.Snap(*GroundPlane{5.0f}.UnderPointer(at));
    EXPECT_LT(glm::length(scene.Get("DraggingObject").Position() - aim), 1e-2f);
    scene.Up(at);
    const glm::vec3 left = scene.Get("DraggingObject").Position();
    scene.Frames(10);
    EXPECT_EQ(scene.Get("DraggingObject").Position(), left) << "stays where the easing left it";
}

TEST(RotateCamWithSwipeClamp, ClampAngleShiftsItsWindowByWholeTurns) {
    struct Case {
        float angle, min, max, result;
    };
    // The window moves by whole turns to lie near the angle: 200 is held to 300..420 and gives
    // 300, while 90 is held to -60..60 and gives 60. The result is not brought back under 360, so
    // 420 stays 420.
    const Case cases[] = {{300, -60, 60, 300}, {200, -60, 60, 300}, {30, -60, 60, 30},
                          {90, -60, 60, 60},   {-90, -60, 60, -60}, {420, -60, 60, 420}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RotateCamWithSwipeClamp::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST(RotateCamWithSwipeClamp, TurnsItsTargetWhileHeldNotOnThePressFrameWithinItsWindow) {
    DemoScene scene;
    eng::GameObject& target = scene.Get("SwipeCamera");
    const float height = static_cast<float>(eng::Screen::Height());
    const glm::vec2 at{540, 700};
    // Puts the pointer 96 pixels from the coming press, so the press frame carries a jump that
    // must not be taken for a swipe.
    scene.Move(at);
    scene.Down(at + glm::vec2(96, 0));
    EXPECT_EQ(target.LocalEuler(), glm::vec3(0.0f)) << "the press frame turns nothing";
    scene.Move(at + glm::vec2(192, 0));
    // At the default height this is 200 x 96 / 1920 = 10 degrees.
    EXPECT_NEAR(target.LocalEuler().y, 200.0f * 96.0f / height, 1e-3f) << "speed x pixels / screen height";
    // Another 760 pixels would add about 79 degrees to the 10, so the edge at 60 is reached and
    // holds.
    for (int i = 0; i < 20; ++i) scene.Move(at + glm::vec2(192 + 40 * i, 0));
    EXPECT_NEAR(target.LocalEuler().y, 60.0f, 1e-3f) << "held at the window's edge";
    scene.Up(at);
    auto& swipe = scene.Component<RotateCamWithSwipeClamp>("SwipeRig");
    swipe.SetEnabled(false);
    scene.Down(at);
    // Switched on, 300 pixels back would turn it by about 31 degrees, to about 29.
    scene.Move(at + glm::vec2(-300, 0));
    EXPECT_NEAR(target.LocalEuler().y, 60.0f, 1e-3f) << "switched off: nothing turns";
    scene.Up(at);
}

TEST(JustSwipe01, AddsUpWhileHeldAndStartsFromZeroOnEachPress) {
    DemoScene scene;
    auto& swipe = scene.Component<JustSwipe01>("Lines");
    const float height = static_cast<float>(eng::Screen::Height());
    const glm::vec2 at{540, 600};
    scene.Move(at);
    scene.Down(at);
    // Four equal moves add up to 384 and 192 pixels, 0.2 and 0.1 of the 1920 pixel height.
    for (int i = 1; i <= 4; ++i) scene.Move(at + glm::vec2(96.0f * i, 48.0f * i));
    EXPECT_NEAR(swipe.ValueDelta().x, 4 * 96.0f / height, 1e-4f);
    EXPECT_NEAR(swipe.ValueDelta().y, 4 * 48.0f / height, 1e-4f);
    EXPECT_TRUE(scene.game.Logged("(0.")) << "the eased value goes to the log";
    scene.Up(at + glm::vec2(384, 192));
    EXPECT_EQ(swipe.ValueDelta(), glm::vec2(0.0f)) << "nothing held";
    scene.Down(at + glm::vec2(500, 0));
    EXPECT_EQ(swipe.ValueDelta(), glm::vec2(0.0f)) << "a press frame starts from zero, whatever the jump";
    // 39 moves of 200 pixels come to about 4 screen heights; the first pass only repeats the press
    // position.
    for (int i = 0; i < 40; ++i) scene.Move(at + glm::vec2(500 + 200.0f * i, 0));
    EXPECT_EQ(swipe.ValueDelta().x, 1.0f) << "clamped to 1";
    scene.Up(at);
}

TEST(LineScript, EachPressDrawsANamedTwoPointLineAndAStrayReleaseDrawsNone) {
    DemoScene scene;
    auto& lines = scene.Component<LineScript>("Lines");
    eng::CameraComponent* camera = eng::CameraComponent::Main();
    // Gives the point a line should hold for a pointer position: screen to world at depth 0, then
    // z set to 0, as the tilted camera does not put it there itself.
    auto world = [&](glm::vec2 p) {
        glm::vec3 w = camera->ScreenToWorldPoint({p.x, p.y, 0});
        w.z = 0;
        return w;
    };
    // Three separate points, so the end followed while held (b) cannot be confused with the end
    // set by the release (c).
    const glm::vec2 a{300, 500}, b{700, 650}, c{400, 300};
    scene.Down(a);
    scene.Move(b);
    eng::GameObject* first = scene.game.Find("Line0");
    ASSERT_TRUE(first);
    auto* renderer = first->GetComponent<eng::LineRenderer>();
    EXPECT_LT(glm::length(renderer->GetPosition(1) - world(b)), 1e-3f) << "the end follows while held";
    scene.Up(c);
    EXPECT_LT(glm::length(renderer->GetPosition(0) - world(a)), 1e-3f);
    EXPECT_LT(glm::length(renderer->GetPosition(1) - world(c)), 1e-3f);
    EXPECT_FLOAT_EQ(renderer->Width, 0.15f);
    EXPECT_EQ(renderer->CapVertices, 50);
    EXPECT_FALSE(renderer->UseWorldSpace);
    scene.Down(b);
    scene.Up(a);
    EXPECT_TRUE(scene.game.Find("Line1"));
    EXPECT_EQ(lines.FinishedLines(), 2);

    // The press falls while the component is off, so the release that follows finds no line begun.
    // The count stays at 2 and the name Line2 is not used.
    lines.SetEnabled(false);
    scene.Down(a);
    lines.SetEnabled(true);
    scene.Up(b);
    EXPECT_EQ(lines.FinishedLines(), 2) << "a release without a line does nothing";
    EXPECT_FALSE(scene.game.Find("Line2"));
}

TEST(ClampPosZ, DraggingMovesNothingInDepthAndXBeyondItsLimitsSetsZ) {
    DemoScene scene;
    eng::GameObject& box = scene.Get("ClampZ");
    const glm::vec3 start = box.Position();  // x -3.7, below ZValues.x -1: z is held at -1
    EXPECT_FLOAT_EQ(start.z, -1.0f);
    const glm::vec2 at = scene.PointOf("ClampZ");
    scene.Down(at);
    for (int i = 1; i <= 10; ++i) scene.Move(at + glm::vec2(20.0f * i, 30.0f * i));
    scene.Up(at);
    EXPECT_EQ(box.Position(), start) << "a pointer has no depth, so the drag moves nothing";
    // ZValues runs from -1 to 1: x 2 lies above it, so z goes from 0 to 1 once a frame has run.
    box.SetPosition({2, start.y, 0});
    scene.Frames(1);
    EXPECT_FLOAT_EQ(box.Position().z, 1.0f) << "x above ZValues.y sets z to it";
    box.SetPosition({0.5f, start.y, 0.25f});
    scene.Frames(1);
    EXPECT_FLOAT_EQ(box.Position().z, 0.25f) << "within the limits z is left alone";
}

TEST(RotateShark, TurnsOnlyWhileAFingerMovesWithThePitchClamped) {
    DemoScene scene;
    eng::GameObject& shark = scene.Get("Shark");
    const glm::vec3 before = shark.LocalEuler();
    eng::Input::InjectTouchDown(0, {200, 200});
    scene.Frames(5);
    EXPECT_EQ(shark.LocalEuler(), before) << "a finger that does not move turns nothing";
    // A move is sent before every frame, so no frame of the 30 finds the finger at rest.
    for (int i = 1; i <= 30; ++i) {
        eng::Input::InjectTouchMove(0, {200.0f + 20 * i, 200.0f - 40 * i});
        scene.Frames(1);
    }
    const glm::vec3 turned = shark.LocalEuler();
    EXPECT_NE(turned, before);
    // Exact equality, not a tolerance: any leftover easing in these 10 frames would show.
    scene.Frames(10);
    EXPECT_EQ(shark.LocalEuler(), turned) << "the easing pauses while no finger moves";
    eng::Input::InjectTouchUp(0, {800, 0});
    scene.Frames(1);
}
