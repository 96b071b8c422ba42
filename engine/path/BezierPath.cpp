#include "engine/path/BezierPath.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace eng {

const BezierCurve& BezierPath::Curve() const {
    const glm::mat4 m = Owner().LocalToWorld();
    if (!built_ || builtClosed_ != Closed || builtMatrix_ != m || builtPoints_ != Points) {
        std::vector<glm::vec3> world;
        world.reserve(Points.size());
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
    glm::vec3 forward = GetDirectionAtDistance(distance, end);
    glm::vec3 level(forward.x, 0.0f, forward.z);
    if (glm::length(level) < 1e-6f) return glm::quat(1, 0, 0, 0);
    // Left-handed, y up: turns +z onto the direction without rolling.
    return glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0));
}

}  // namespace eng
