/*
 * Answers distance queries along a path by keeping a world-space copy of the curve and passing
 * each question to it. Every query goes through the check in Curve(), so edited points or a moved
 * object count from the next call, with no notification needed.
 */
#include "engine/path/BezierPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"

namespace eng {

const BezierCurve& BezierPath::Curve() const {
    const glm::mat4 m = Owner().LocalToWorld();
    // The tests are exact, so any change at all rebuilds the whole curve; built_ forces the first
    // build.
    if (!built_ || builtClosed_ != Closed || builtMatrix_ != m || builtPoints_ != Points) {
        std::vector<glm::vec3> world;
        world.reserve(Points.size());
        // Moving the control points moves a cubic Bezier exactly under an affine matrix; w = 1
        // lets the translation apply.
        for (const glm::vec3& p : Points) world.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
        curve_ = BezierCurve(std::move(world), Closed, DebugName());
        builtPoints_ = Points;
        builtMatrix_ = m;
        builtClosed_ = Closed;
        built_ = true;
    }
    return curve_;
}

float BezierPath::Length() const { return Curve().Length(); }

glm::vec3 BezierPath::GetPointAtDistance(float distance, EndOfPath end) const {
    return Curve().PointAtDistance(distance, end);
}

glm::vec3 BezierPath::GetDirectionAtDistance(float distance, EndOfPath end) const {
    return Curve().DirectionAtDistance(distance, end);
}

glm::quat BezierPath::GetRotationAtDistance(float distance, EndOfPath end) const {
    const glm::vec3 forward = GetDirectionAtDistance(distance, end);
    // Straight up or down there is no heading to keep upright.
    if (forward.x * forward.x + forward.z * forward.z < 1e-8f) return glm::quat(1, 0, 0, 0);
    return LookRotation(forward);
}

ENG_REFLECT_IMPL(BezierPath, eng::Component, ENG_FIELDS(Points, Closed), ENG_METHODS())
}  // namespace eng
