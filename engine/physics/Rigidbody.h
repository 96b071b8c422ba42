// A body that the physics step moves (dynamic) or that follows its transform and pushes others
// (kinematic). It is made of the enabled solid colliders on its own object. Forces added between
// steps are integrated over the next fixed step and then cleared; impulses change the velocity
// at the next step. Velocities read back what the last step left (or what was set since).
// Angular velocity is in radians per second. Limits: no joints; the centre of mass is the
// object's origin; a body without a solid collider falls but touches nothing.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {

enum class ForceMode { Force, Impulse };

// Bits of Rigidbody::Constraints.
enum RigidbodyConstraint : int {
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = 14,
    kFreezeRotation = 112,
};

class Rigidbody : public Component {
public:
    float Mass = 1.0f;
    bool UseGravity = true;
    bool IsKinematic = false;
    float Drag = 0.0f;          // linear damping, 0..1 per second
    float AngularDrag = 0.05f;  // angular damping, 0..1 per second
    int Constraints = 0;        // RigidbodyConstraint bits

    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& v);
    glm::vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    // World-space force (newtons) or impulse (newton-seconds) through the centre of mass.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // The same in the body's own frame, turned by its rotation now.
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    void WakeUp();

    ENG_REFLECT(Rigidbody)

private:
    friend class PhysicsSystem;
    friend struct PhysicsWorld;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f};
    glm::vec3 impulse_{0.0f};
    glm::vec3 angularImpulse_{0.0f};
    bool velocityDirty_ = false;
    bool wakeRequested_ = false;
    bool sleeping_ = false;
};

}  // namespace eng
