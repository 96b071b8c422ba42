// Camera components: the main camera rule, render data from the transform, and conversions
// between world, screen and viewport points.
#include <gtest/gtest.h>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

using namespace eng;

namespace {
// Keeps the log quiet while a test runs. The engine member is built before the constructor body
// and destroyed after the destructor body, so echo is switched off just after the engine exists
// and back on just before it goes.
struct CameraFixture {
    CameraFixture() { Log::SetEcho(false); }
    ~CameraFixture() { Log::SetEcho(true); }
    // Puts each camera on an object of its own, so the order of the calls is the order that breaks
    // ties in depth. The settings are written after the component is added, so the queries have to
    // read them when asked.
    CameraComponent* Make(const char* name, float depth, bool main) {
        auto* c = GameObject::Create(name)->AddComponent<CameraComponent>();
        c->Depth = depth;
        c->IsMain = main;
        return c;
    }
    Engine engine;
};

// Compares axis by axis, so eps bounds the error on each axis and not the distance between the
// points. The checks do not stop the test, so one failure still reports the other axes.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}
}  // namespace

TEST(Camera, MainIsTheActiveFlaggedCameraDrawnLast) {
    CameraFixture f;
    EXPECT_EQ(CameraComponent::Main(), nullptr);
    CameraComponent* office = f.Make("Office", 0, true);
    CameraComponent* overlay = f.Make("Overlay", 5, false);
    CameraComponent* level = f.Make("Level", 2, true);
    CameraComponent* tie = f.Make("Tie", 2, true);
    // Level and Tie share depth 2 and Tie was made later, so it wins. Overlay has the greatest
    // depth, 5, but is not flagged as main.
    EXPECT_EQ(CameraComponent::Main(), tie) << "highest depth, then the latest made";
    // Drawing order: depths 0, 2, 2, 5, with equal depths in the order made. The main flag plays
    // no part here.
    EXPECT_EQ(CameraComponent::AllActive(), (std::vector<CameraComponent*>{office, level, tie, overlay}));
    // Hiding the owner and disabling the component each take a camera out of the choice, so the
    // main camera falls from Tie to Level to Office.
    tie->Owner().SetActive(false);
    EXPECT_EQ(CameraComponent::Main(), level);
    level->SetEnabled(false);
    EXPECT_EQ(CameraComponent::Main(), office);
    Destroy(&office->Owner());
    // Destruction waits for the end of a frame, so one has to run before Office is gone. Overlay
    // is then the one active camera, and being unflagged it leaves no main one.
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(CameraComponent::Main(), nullptr);
    EXPECT_EQ(CameraComponent::AllActive(), std::vector<CameraComponent*>{overlay});
}

TEST(Camera, RenderDataComesFromTheSettingsAndTheWorldPose) {
    CameraFixture f;
    GameObject* rig = GameObject::Create("Rig");
    rig->SetPosition({1, 2, 3});
    CameraComponent* c = f.Make("Cam", 3, true);
    c->Owner().SetParent(rig, false);
    // Set after parenting, so it counts from the rig: (1, 2, 3) + (0, 1, 0) gives the world
    // position (1, 3, 3) expected below.
    c->Owner().SetLocalPosition({0, 1, 0});
    c->Owner().SetLocalEuler({15, 0, 0});
    c->Orthographic = true;
    c->OrthographicSize = 7;
    c->Viewport = {0, 0, 0.5f, 1};
    c->ClearMode = ClearMode::DepthOnly;
    Camera data = c->ToCamera();
    EXPECT_EQ(data.projection, ProjectionKind::Orthographic);
    EXPECT_EQ(data.orthographicSize, 7.0f);
    ExpectNear(data.position, {1, 3, 3}, 1e-5f, "world position");
    // The dot product of two equal unit quaternions is 1. The negated quaternion is the same
    // rotation but gives -1, so this asks for the same sign too.
    EXPECT_NEAR(glm::dot(data.rotation, c->Owner().Rotation()), 1.0f, 1e-5f);
    EXPECT_EQ(data.viewport, glm::vec4(0, 0, 0.5f, 1));
    EXPECT_EQ(data.clear, ClearMode::DepthOnly);
    EXPECT_EQ(data.depth, 3.0f);
}

TEST(Camera, WorldToScreenAndBackRoundTrip) {
    struct Case {
        const char* what;
        bool ortho;
        glm::vec4 viewport;
    };
    // Viewports are x, y, width and height as fractions of the screen. The last case starts
    // halfway across, so a conversion that forgot the viewport's offset or width would fail there.
    const Case cases[] = {{"perspective", false, {0, 0, 1, 1}},
                          {"orthographic", true, {0, 0, 1, 1}},
                          {"perspective in the right half", false, {0.5f, 0, 0.5f, 1}}};
    for (const Case& c : cases) {
        CameraFixture f;
        Screen::SetSize(720, 1280);
        CameraComponent* cam = f.Make("Cam", 0, true);
        cam->Orthographic = c.ortho;
        cam->Viewport = c.viewport;
        cam->Owner().SetPosition({0, 3, -8});
        cam->Owner().SetEuler({20, 10, 0});
        const glm::vec3 world{0.7f, 1.2f, 2.0f};
        glm::vec3 screen = cam->WorldToScreenPoint(world);
        // z is the distance ahead of the camera, and the way back needs it: x and y alone name a
        // whole line of world points.
        EXPECT_GT(screen.z, 0.0f) << c.what;
        ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f, c.what);

        // The depth is dropped here, so the ray can only promise to pass through the point. The
        // unit vector from its origin to the point must then equal its direction, which holds for
        // both projections.
        Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
        glm::vec3 toWorld = world - ray.origin;
        ExpectNear(glm::normalize(toWorld), ray.direction, 1e-4f, std::string(c.what) + ": the ray passes through it");

        glm::vec3 vp = cam->WorldToViewportPoint(world);
        ExpectNear(cam->ViewportToScreenPoint(vp), screen, 1e-3f, c.what);
        ExpectNear(cam->ViewportToWorldPoint(vp), world, 1e-3f, c.what);
        // Viewport x and y run from 0 to 1 across the view, where screen values run to hundreds of
        // pixels, hence the tighter tolerance.
        ExpectNear(cam->ScreenToViewportPoint(screen), vp, 1e-5f, c.what);
    }
}

TEST(Camera, TheViewportCentreIsOnTheCameraAxis) {
    CameraFixture f;
    Screen::SetSize(1080, 1920);
    CameraComponent* cam = f.Make("Cam", 0, true);
    cam->Owner().SetPosition({0, 0, -10});
    // Half of 1080 by 1920 is (540, 960), and the depth is 0 - (-10) = 10.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f, "the origin, 10 ahead");
    // Depth 4 from a camera at z = -10 is z = -6.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 4}), {0, 0, -6}, 1e-4f, "screen to world at a depth");
    ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10}, 1e-5f, "viewport");
    // -20 - (-10) = -10: a point behind gets a negative depth, so the sign tells whether its x and
    // y mean anything.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0.0f) << "behind the camera";
}
