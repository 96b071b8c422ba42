/*
 * Ties a collider's place in the physics system to its enabled state.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::OnEnable() { Engine::Current().System<PhysicsSystem>().AddCollider(*this); }

void Collider::OnDisable() {
    // Does nothing when the engine or the physics system does not exist, as can happen during
    // teardown.
    if (Engine* e = Engine::CurrentOrNull()) {
        if (auto* system = e->FindSystem<PhysicsSystem>()) system->RemoveCollider(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    // With several enabled bodies, the first in GetComponents order wins.
    for (Rigidbody* body : Owner().GetComponents<Rigidbody>()) {
        if (body->Enabled()) return body;
    }
    return nullptr;
}

ENG_REFLECT_IMPL(Collider, eng::Component, ENG_FIELDS(Centre, IsTrigger), ENG_METHODS())
}  // namespace eng
