/*
 * Finds the current engine afresh on each call and forwards to its PhysicsSystem. With no engine
 * running, the lookup logs an error and the call falls back: ray casts come back empty, gravity
 * reads as (0, -9.81, 0) and setting it does nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {
namespace {
PhysicsSystem* System() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        Log::Error("physics: no engine is running; make an eng::Engine before casting rays or setting gravity");
        return nullptr;
    }
    return &e->System<PhysicsSystem>();
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           int32_t layerMask, bool hitTriggers) {
    PhysicsSystem* s = System();
    if (!s) return std::nullopt;
    // The final true asks for the nearest hit only, so the list holds at most one entry, and the
    // search can shorten the ray with each hit it finds.
    std::vector<RaycastHit> hits = s->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int32_t layerMask, bool hitTriggers) {
    PhysicsSystem* s = System();
    if (!s) return {};
    return s->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, false);
}

glm::vec3 Physics::Gravity() {
    PhysicsSystem* s = System();
    return s ? s->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (PhysicsSystem* s = System()) s->SetGravity(gravity);
}

}  // namespace eng
