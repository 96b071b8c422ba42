/*
 * Keeps what game code asks of a body until physics picks it up. Setters and force calls change
 * only the component's own fields: velocities are replaced, forces and impulses add up in separate
 * sums, and flags mark a changed velocity or a wish to wake. PhysicsSystem, a friend of the class,
 * gets the body on enable and loses it on disable.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

void Rigidbody::OnEnable() { Engine::Current().System<PhysicsSystem>().AddBody(*this); }

void Rigidbody::OnDisable() {
    // The engine or its physics system may already be gone at shutdown; then there is nothing to
    // leave.
    if (Engine* e = Engine::CurrentOrNull()) {
        if (auto* system = e->FindSystem<PhysicsSystem>()) system->RemoveBody(*this);
    }
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    velocity_ = v;
    velocityDirty_ = true;
    wakeRequested_ = true;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    velocityDirty_ = true;
    wakeRequested_ = true;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    (mode == ForceMode::Impulse ? impulse_ : force_) += force;
    wakeRequested_ = true;
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(Owner().Rotation() * force, mode); }

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    (mode == ForceMode::Impulse ? angularImpulse_ : torque_) += torque;
    wakeRequested_ = true;
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(Owner().Rotation() * torque, mode);
}

void Rigidbody::WakeUp() { wakeRequested_ = true; }

ENG_REFLECT_IMPL(Rigidbody, eng::Component, ENG_FIELDS(Mass, UseGravity, IsKinematic, Drag, AngularDrag, Constraints),
                 ENG_METHODS(WakeUp))
}  // namespace eng
