// Colliders: the shapes the physics world sees. A collider on an object with an enabled Rigidbody
// is part of that body; any other collider follows its object's transform each fixed step (moved
// by transform, it counts as kinematic). Two enabled colliders overlapping give trigger events
// when either is a trigger, with or without bodies; solid contacts need a dynamic body on one
// side. Size fields are in the object's local units and follow its world scale; changes to any
// field, IsTrigger included, take effect at the next fixed step. Limits: colliders on child
// objects of a body are not part of it; a body's trigger colliders follow it one step behind.
#pragma once

#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {

class Rigidbody;
struct ColliderShape;

class Collider : public Component {
public:
    glm::vec3 Centre{0.0f};
    bool IsTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled Rigidbody on this object, if any.
    Rigidbody* AttachedRigidbody() const;

    // Numbers that, when changed, call for a new shape.
    using ShapeParams = std::array<float, 6>;
    virtual ShapeParams Params() const = 0;
    // The Bullet shape at this world scale; null (and logged) when the collider cannot make one.
    // `dynamicBody` asks for a shape a moving body can carry.
    virtual std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool dynamicBody) const = 0;

    ENG_REFLECT(Collider)
};

}  // namespace eng
