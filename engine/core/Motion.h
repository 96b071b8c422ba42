// Small motion helpers the frame steps of scripts share: stepping a point towards another by at
// most a distance, building a facing from a direction, blending and turning rotations. Conventions
// as the transform's: left-handed, z forward, y up; angles in degrees.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

// `from` moved straight towards `to` by at most `maxDistance`, landing on it when closer.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance);
// The rotation whose forward axis points along `direction` with `up` as near its up axis as can be;
// the identity for a zero direction.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = {0, 1, 0});
// The normalized linear blend from `a` to `b` by `t` (clamped to 0..1), the short way round.
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);
// The spherical blend from `a` to `b` by `t` (clamped to 0..1), the short way round.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// `from` turned towards `to` by at most `maxDegrees`, landing on it when closer.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
// The angle between two rotations in degrees, 0..180.
float AngleBetween(const glm::quat& a, const glm::quat& b);

}  // namespace eng
