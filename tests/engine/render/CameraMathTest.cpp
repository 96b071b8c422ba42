// Camera conventions (left-handed, +x on the right when looking along +z) and the round trips
// between world, screen and rays, for both projections and off-centre viewports.
#include "engine/render/CameraMath.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// A portrait screen whose centre is (270, 480). The expected pixels below follow from it.
constexpr glm::vec2 kScreen{540, 960};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

Camera Perspective() { return Camera{}; }

// Turned about all three axes and drawn into part of the screen, so a mistake in axis order or
// viewport offset cannot cancel out.
Camera TiltedOrthographic() {
    Camera c;
    c.projection = ProjectionKind::Orthographic;
    c.orthographicSize = 3.0f;
    c.position = {1, 4, -6};
    c.rotation = glm::quat(glm::radians(glm::vec3(30, -20, 5)));
    c.viewport = {0.25f, 0.5f, 0.5f, 0.5f};
    return c;
}

// Draws into the left half at full height, x 0 to 270, so its aspect of 270 / 960 differs from the
// screen's.
Camera TurnedPerspective() {
    Camera c;
    c.fieldOfView = 40.0f;
    c.position = {-2, 1, 3};
    c.rotation = glm::quat(glm::radians(glm::vec3(-10, 120, 0)));
    c.viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    return c;
}

}  // namespace

TEST(CameraMath, LeftHandedAxesPutXRightYUpZAway) {
    const Camera camera = Perspective();
    // The z that WorldToScreen returns is the distance along the camera's forward axis in world
    // units, not a depth between 0 and 1: a point 5 ahead gives 5, and one behind the camera gives
    // a negative value.
    const glm::vec3 centre = WorldToScreen(camera, kScreen, {0, 0, 5});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-5f);
    EXPECT_GT(WorldToScreen(camera, kScreen, {1, 0, 5}).x, centre.x);
    EXPECT_GT(WorldToScreen(camera, kScreen, {0, 1, 5}).y, centre.y);
    EXPECT_LT(WorldToScreen(camera, kScreen, {0, 0, -5}).z, 0.0f);

    Camera right = camera;  // turned to look along +x
    // Angles are given in degrees as pitch, yaw, roll and turned into radians for the quaternion.
    // A yaw of 90 carries +z onto +x, so (5, 0, 0) lies straight ahead.
    right.rotation = glm::quat(glm::radians(glm::vec3(0, 90, 0)));
    const glm::vec3 ahead = WorldToScreen(right, kScreen, {5, 0, 0});
    EXPECT_NEAR(ahead.x, 270.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 5.0f, 1e-5f);
    Camera down = camera;  // a positive pitch looks down
    down.rotation = glm::quat(glm::radians(glm::vec3(90, 0, 0)));
    EXPECT_NEAR(WorldToScreen(down, kScreen, {0, -5, 0}).z, 5.0f, 1e-5f);
}

TEST(CameraMath, FieldOfViewAndOrthographicSizeReachTheTopEdge) {
    Camera camera = Perspective();
    camera.fieldOfView = 90.0f;  // half height at distance d is d
    EXPECT_NEAR(WorldToScreen(camera, kScreen, {0, 4, 4}).y, kScreen.y, 1e-2f);
    camera.projection = ProjectionKind::Orthographic;
    camera.orthographicSize = 2.0f;
    // The orthographic size is half the height of the view, and distance plays no part: y 2 meets
    // the top edge at z 9 as it would at z 1.
    EXPECT_NEAR(WorldToScreen(camera, kScreen, {0, 2, 9}).y, kScreen.y, 1e-2f);
    // Half the width is the size times the aspect: 2 * 540 / 960 = 1.125 units reach the right
    // edge.
    EXPECT_NEAR(WorldToScreen(camera, kScreen, {2.0f * 540 / 960, 0, 1}).x, kScreen.x, 1e-2f);
}

TEST(CameraMath, HelpersAgreeWithTheMatricesTheGpuUses) {
    for (const Camera& camera : {Perspective(), TiltedOrthographic(), TurnedPerspective()}) {
        const glm::mat4 vp = ViewProjection(camera, kScreen);
        const glm::vec4 viewport = ViewportPixels(camera, kScreen);
        // Six units ahead of whichever camera it is, so the point lies in front of all three and
        // between their near and far planes.
        const glm::vec3 world = camera.position + camera.rotation * glm::vec3(0.7f, -0.4f, 6.0f);
        const glm::vec4 clip = vp * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // The steps a GPU takes after the vertex stage: divide by w, map -1..1 to 0..1, then scale
        // and shift into the viewport. For a viewport from x 135, 270 wide, ndc 0 gives 135 + 0.5
        // * 270 = 270.
        const glm::vec2 gpu = glm::vec2(viewport) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w);
        const glm::vec3 helper = WorldToScreen(camera, kScreen, world);
        EXPECT_NEAR(helper.x, gpu.x, 1e-2f);
        EXPECT_NEAR(helper.y, gpu.y, 1e-2f);
        EXPECT_GT(clip.z / clip.w, -1.0f);
        EXPECT_LT(clip.z / clip.w, 1.0f);
    }
}

TEST(CameraMath, WorldScreenAndRayRoundTrip) {
    // Given in camera space with z positive, so they lie ahead of any camera they are used with.
    // Some fall outside the view: at z 4 a 40 degree camera sees 4 * tan(20) = 1.46 up, less than
    // 2.5. The conversions must hold there too, as they do not clip.
    const glm::vec3 points[] = {{0, 0, 8}, {1.5f, -2, 12}, {-3, 2.5f, 4}, {0.2f, 0.1f, 0.9f}};
    for (const Camera& camera : {Perspective(), TiltedOrthographic(), TurnedPerspective()}) {
        for (const glm::vec3& local : points) {
            const glm::vec3 world = camera.position + camera.rotation * local;
            const glm::vec3 screen = WorldToScreen(camera, kScreen, world);
            ExpectNear(ScreenToWorld(camera, kScreen, screen), world, 1e-3f, "screen to world");
            const Ray ray = ScreenToRay(camera, kScreen, glm::vec2(screen));
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // The direction has length 1, so this dot product is the distance along the ray to the
            // spot nearest the point. If that spot is the point itself, the ray passes through it.
            const float t = glm::dot(world - ray.origin, ray.direction);
            EXPECT_GT(t, 0.0f) << "the point lies ahead of the ray";
            ExpectNear(ray.origin + ray.direction * t, world, 2e-3f, "ray passes through the point");
            // The ray starts on the near plane.
            EXPECT_NEAR(glm::dot(ray.origin - camera.position, camera.rotation * glm::vec3(0, 0, 1)), camera.nearPlane,
                        1e-4f);
        }
    }
}

TEST(CameraMath, ViewportCentreIsTheCameraAxis) {
    const Camera camera = TiltedOrthographic();  // viewport x 135..405, y 480..960
    // The middle of that viewport: (135 + 405) / 2 = 270 and (480 + 960) / 2 = 720.
    const Ray ray = ScreenToRay(camera, kScreen, {270, 720});
    ExpectNear(ray.direction, camera.rotation * glm::vec3(0, 0, 1), 1e-5f, "direction");
    ExpectNear(ray.origin, camera.position + camera.rotation * glm::vec3(0, 0, camera.nearPlane), 1e-4f, "origin");
    EXPECT_FLOAT_EQ(ViewportAspect(camera, kScreen), 270.0f / 480.0f);
}
