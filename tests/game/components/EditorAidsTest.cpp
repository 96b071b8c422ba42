// The editor aids and inert components in the running game: they take their settings and draw or
// move nothing; the lattice computes its points.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraComponent.h"
#include "engine/fx/LineRenderer.h"
#include "game/core/components/PanZoom.h"
#include "game/core/components/PositionGenerator.h"
#include "game/core/components/Timer.h"
#include "tests/game/components/DemoScene.h"

using demo::DemoScene;

// The spacing follows from the box and the counts: a size of 2 around the origin puts the lower
// corner at (-1, -1, -1), and two points along x and z give steps of 2 / 2 = 1, hence the
// coordinates -1 and 0. The single layer in y stays at -1. In the list z changes before x does.
TEST(PositionGenerator, ALatticeOfPartPointsInItsBoxKFastest) {
    DemoScene scene;
    auto& lattice = scene.Component<PositionGenerator>("Lattice");
    lattice.size = {2, 2, 2};
    std::vector<glm::vec3> local;
    lattice.GetRandomPos(local, true);
    const std::vector<glm::vec3> expected = {{-1, -1, -1}, {-1, -1, 0}, {0, -1, -1}, {0, -1, 0}};
    EXPECT_EQ(local, expected) << "(2, 1, 2): four points from the lower corner, one step short of the upper faces";
    std::vector<glm::vec3> world;
    lattice.GetRandomPos(world, false);
    ASSERT_EQ(world.size(), 4u);
    EXPECT_EQ(world[1], lattice.Owner().TransformPoint(expected[1]));
    // Each case makes one count zero or negative and keeps the other two positive, so a single bad
    // axis must be enough to empty the result.
    for (glm::vec3 part : {glm::vec3(0, 1, 2), glm::vec3(2, -1, 2), glm::vec3(2, 1, 0)}) {
        lattice.part = part;
        std::vector<glm::vec3> none;
        lattice.GetRandomPos(none, true);
        EXPECT_TRUE(none.empty()) << part.x << " " << part.y << " " << part.z;
    }
}

TEST(InertComponents, TakeTheirSettingsAndMoveOrDrawNothing) {
    DemoScene scene;
    eng::GameObject& camera = scene.Get("Camera");
    const glm::vec3 at = camera.Position();
    // Position and size are taken before any input, so the exact comparisons further down cover
    // the press, the scroll, the second finger and the calls by name together.
    const float size = camera.GetComponent<eng::CameraComponent>()->OrthographicSize;
    auto& plain = scene.Component<PanZoom>("PanZoomPlain");
    EXPECT_EQ(plain.zoomOutMax, 8.0f);
    const glm::vec2 press{540, 900};
    scene.Down(press);
    EXPECT_NE(plain.TouchStart(), glm::vec3(0.0f)) << "notes the press's world point";
    eng::Input::InjectScroll(3);
    eng::Input::InjectTouchDown(1, {300, 300});
    scene.Frames(2);
    // The true result matters as much as the still camera: without it, a name that reached no
    // method would pass unnoticed.
    EXPECT_TRUE(eng::CallMethod(plain, "zoom", 2.0f));
    EXPECT_TRUE(eng::CallMethod(plain, "MoveToArea", 1));
    EXPECT_TRUE(eng::CallMethod(plain, "MoveToTrivia", 0));
    eng::Input::InjectTouchUp(1, {300, 300});
    scene.Up(press);
    EXPECT_EQ(camera.Position(), at) << "the camera is never moved";
    EXPECT_EQ(camera.GetComponent<eng::CameraComponent>()->OrthographicSize, size) << "nor zoomed";

    const glm::vec3 clickAt = scene.Get("ClickOnCamera").Position();
    const glm::vec2 onIt = scene.PointOf("ClickOnCamera");
    scene.Down(onIt);
    scene.Up(onIt);
    EXPECT_EQ(scene.Get("ClickOnCamera").Position(), clickAt);
    for (const char* aid : {"GuideLine", "ClickOnCamera", "Lattice", "HideMesh"})
        EXPECT_EQ(scene.Get(aid).GetComponentInChildren<eng::LineRenderer>(), nullptr) << aid << " draws nothing";
    EXPECT_EQ(scene.game.LogLines(eng::LogLevel::Error).size(), 0u) << scene.game.LogText();
}

// The comparison is strict: 2 against a limit of 2 has not crossed, 2.5 has.
TEST(InertComponents, TheTimerRecordCrossesOnlyPastItsLimit) {
    EXPECT_FALSE(Timer(1.0f, 2.0f).IsTimeCrosed());
    EXPECT_FALSE(Timer(2.0f, 2.0f).IsTimeCrosed());
    EXPECT_TRUE(Timer(2.5f, 2.0f).IsTimeCrosed());
}
