// The physics world of one engine, over Bullet. Each fixed step (Phase::Physics) it builds what
// colliders and bodies changed, moves transform-driven colliders and kinematic bodies to their
// objects, applies forces, steps once by the fixed step, writes dynamic bodies back to their
// objects and records which pairs touch. Right after (Phase::PhysicsEvents) it delivers enter,
// stay and exit events to ContactListener components. Colliders and bodies made during delivery
// join the next step; disabled or destroyed ones end their pairs with an exit at the next step.
// Same inputs and fixed step give the same results; no fixed steps run at time scale 0.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace eng {

class Collider;
class Rigidbody;
struct PhysicsWorld;
class ContactTracker;

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void Attach(Engine& engine) override;

    // Called by the components as they are enabled and disabled.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    void Step(float dt);
    void DeliverEvents();

    std::vector<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    int32_t layerMask, bool hitTriggers, bool nearestOnly);
    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Pairs touching after the last step (trigger and solid).
    size_t TouchingPairCount() const;
    size_t ColliderCount() const;

private:
    std::unique_ptr<PhysicsWorld> world_;
    std::unique_ptr<ContactTracker> contacts_;
};

}  // namespace eng
