// A cubic Bezier path in the scene: its points (BezierCurve's layout) in the path object's own
// space, read in world space through the object's transform. Arc lengths are world lengths; the
// table is rebuilt when the points, the closed flag or the object's world transform change.
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/path/BezierCurve.h"

namespace eng {

class BezierPath : public Component {
public:
    std::vector<glm::vec3> Points;
    bool Closed = false;

    float Length() const;
    glm::vec3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    glm::vec3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    // Facing the direction of travel, kept upright (world up); no turn at all where the path runs
    // straight up or down.
    glm::quat GetRotationAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    // The world curve, up to date.
    const BezierCurve& Curve() const;

    ENG_REFLECT(BezierPath)

private:
    mutable BezierCurve curve_;
    mutable std::vector<glm::vec3> builtPoints_;
    mutable glm::mat4 builtMatrix_{0.0f};
    mutable bool builtClosed_ = false;
    mutable bool built_ = false;
};

}  // namespace eng
