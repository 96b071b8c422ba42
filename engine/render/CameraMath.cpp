// Camera matrices and conversions; the conversions are solved directly from the projection so a
// round trip is exact up to float rounding.
#include "engine/render/CameraMath.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {

// Half extents of the view at distance 1 (perspective) or absolute (orthographic).
glm::vec2 HalfExtents(const Camera& camera, float aspect) {
    // Orthographic size is already half the height, so size 5 at aspect 0.5 gives (2.5, 5) at any
    // distance.
    if (camera.projection == ProjectionKind::Orthographic)
        return {camera.orthographicSize * aspect, camera.orthographicSize};
    // A 60 degree field of view gives tan 30, about 0.577, so at distance 10 the view reaches
    // about 5.77 units above and below the centre.
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return {tanHalf * aspect, tanHalf};
}

}  // namespace

glm::vec4 ViewportPixels(const Camera& camera, glm::vec2 screenSize) {
    return {camera.viewport.x * screenSize.x, camera.viewport.y * screenSize.y, camera.viewport.z * screenSize.x,
            camera.viewport.w * screenSize.y};
}

float ViewportAspect(const Camera& camera, glm::vec2 screenSize) {
    const glm::vec4 vp = ViewportPixels(camera, screenSize);
    // A viewport without height counts as square, which avoids a division by zero.
    return vp.w > 0.0f ? vp.z / vp.w : 1.0f;
}

glm::mat4 ViewMatrix(const Camera& camera) {
    // Left-handed and looking along +z: the view is simply the inverse of the camera's pose.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(camera.rotation);
    return glm::inverse(pose);
}

glm::mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    if (camera.projection == ProjectionKind::Orthographic) {
        const glm::vec2 half = HalfExtents(camera, aspect);
        // LH matches the engine's +z forward; NO maps depth to -1..1, OpenGL's default clip range.
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, camera.nearPlane, camera.farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearPlane, camera.farPlane);
}

glm::mat4 ViewProjection(const Camera& camera, glm::vec2 screenSize) {
    return ProjectionMatrix(camera, ViewportAspect(camera, screenSize)) * ViewMatrix(camera);
}

glm::vec3 WorldToScreen(const Camera& camera, glm::vec2 screenSize, glm::vec3 world) {
    // The point in camera space; its z is the distance along the forward axis and is returned
    // unchanged as the screen z.
    const glm::vec3 local = glm::inverse(camera.rotation) * (world - camera.position);
    const glm::vec4 vp = ViewportPixels(camera, screenSize);
    const glm::vec2 half = HalfExtents(camera, ViewportAspect(camera, screenSize));
    glm::vec2 ndc = glm::vec2(local.x, local.y) / half;
    // Only perspective shrinks with distance. A point level with the camera has z 0, and the tiny
    // substitute yields huge finite coordinates where it is off axis.
    if (camera.projection == ProjectionKind::Perspective) ndc /= (local.z != 0.0f ? local.z : 1e-6f);
    // Maps -1..1 onto the viewport: 0, 0 on a full 1080 by 1920 screen lands at 540, 960.
    return {vp.x + (ndc.x * 0.5f + 0.5f) * vp.z, vp.y + (ndc.y * 0.5f + 0.5f) * vp.w, local.z};
}

glm::vec3 ScreenToWorld(const Camera& camera, glm::vec2 screenSize, glm::vec3 screen) {
    const glm::vec4 vp = ViewportPixels(camera, screenSize);
    const glm::vec2 half = HalfExtents(camera, ViewportAspect(camera, screenSize));
    // Undoes the steps of WorldToScreen in reverse. A viewport with no width or height maps to its
    // centre line instead of dividing by zero.
    const glm::vec2 ndc{vp.z > 0.0f ? (screen.x - vp.x) / vp.z * 2.0f - 1.0f : 0.0f,
                        vp.w > 0.0f ? (screen.y - vp.y) / vp.w * 2.0f - 1.0f : 0.0f};
    glm::vec2 xy = ndc * half;
    if (camera.projection == ProjectionKind::Perspective) xy *= screen.z;
    return camera.position + camera.rotation * glm::vec3(xy, screen.z);
}

Ray ScreenToRay(const Camera& camera, glm::vec2 screenSize, glm::vec2 screen) {
    Ray ray;
    ray.origin = ScreenToWorld(camera, screenSize, {screen, camera.nearPlane});
    if (camera.projection == ProjectionKind::Orthographic) {
        // Orthographic rays are parallel; only their origins differ.
        ray.direction = glm::normalize(camera.rotation * glm::vec3(0.0f, 0.0f, 1.0f));
    } else {
        // Perspective rays fan out from the camera, so the near plane must be above 0: at 0 the
        // origin is the camera position and there is no direction to normalise.
        ray.direction = glm::normalize(ray.origin - camera.position);
    }
    return ray;
}

}  // namespace eng
