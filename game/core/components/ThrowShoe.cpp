/*
 * Looks up the rigid body again on each activation and pushes it along its local z; without one it
 * logs an error and applies no force.
 */
#include "game/core/components/ThrowShoe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

void ThrowShoe::OnEnable() {
    rb = Owner().GetComponent<eng::Rigidbody>();
    if (!rb) {
        eng::Log::Error(eng::Str(Owner().Path(), ": ThrowShoe needs a Rigidbody on its own object"));
        return;
    }
    rb->AddRelativeForce({0.0f, 0.0f, 200.0f}, eng::ForceMode::Force);
}

ENG_REFLECT_IMPL(ThrowShoe, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
