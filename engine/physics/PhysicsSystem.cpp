/*
 * Joins the Bullet world and the contact tracker to the engine's fixed loop. A step advances the
 * world and then has the tracker collect from it, while delivery waits for its own later phase.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<PhysicsWorld>()), contacts_(std::make_unique<ContactTracker>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Attach(Engine& engine) {
    engine.AddHook(Phase::Physics, "physics",
                   [this, &engine] { Step(static_cast<float>(engine.GetTime().fixedDelta)); });
    engine.AddHook(Phase::PhysicsEvents, "physics events", [this] { DeliverEvents(); });
}

void PhysicsSystem::AddCollider(Collider& collider) { world_->AddCollider(collider); }
void PhysicsSystem::RemoveCollider(Collider& collider) {
    // The tracker is told first, while the collider still has its actor and Bullet objects; the
    // next call destroys those at once.
    contacts_->Remember(collider);
    world_->RemoveCollider(collider);
}
void PhysicsSystem::AddBody(Rigidbody& body) { world_->AddBody(body); }
void PhysicsSystem::RemoveBody(Rigidbody& body) { world_->RemoveBody(body); }

void PhysicsSystem::Step(float dt) {
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    world_->Step(dt);
    contacts_->Collect(*world_);
}

void PhysicsSystem::DeliverEvents() { contacts_->Deliver(); }

std::vector<RaycastHit> PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                               int32_t layerMask, bool hitTriggers, bool nearestOnly) {
    return world_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, nearestOnly);
}

glm::vec3 PhysicsSystem::Gravity() const { return world_->gravity; }

void PhysicsSystem::SetGravity(const glm::vec3& gravity) {
    world_->gravity = gravity;
    // Bullet hands the new gravity to awake bodies only.
    for (auto& a : world_->actors) {
        // Only kinematic bodies have a motion, so this wakes the dynamic ones. It has to come
        // before setGravity, or a box asleep on the floor would stay there when gravity turns
        // upward.
        if (a->rigid && !a->motion) a->rigid->activate(true);
    }
    world_->world.setGravity(ToBt(gravity));
}

size_t PhysicsSystem::TouchingPairCount() const { return contacts_->TouchingCount(); }
size_t PhysicsSystem::ColliderCount() const { return world_->ColliderCount(); }

}  // namespace eng
