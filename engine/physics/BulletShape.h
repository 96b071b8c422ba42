// A Bullet shape with whatever it needs kept alive (triangle data). Internal to engine/physics:
// nothing outside it includes Bullet.
#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

namespace eng {

struct ColliderShape {
    std::unique_ptr<btTriangleMesh> triangles;  // before the shape, so it outlives it
    std::unique_ptr<btCollisionShape> shape;
};

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace eng
