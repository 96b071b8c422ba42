// The Bullet side of the physics system: one actor per object that has enabled colliders or an
// enabled body, the Bullet objects built for it, and the sync between objects and Bullet before
// and after a step. Internal to engine/physics. Limits: main thread only; an actor's Bullet
// objects are rebuilt whole when any of its colliders or its body changes shape or kind.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace eng {

class GameObject;
class Rigidbody;
struct Actor;
struct Part;

// What a Bullet object's user pointer points at.
struct Link {
    Actor* actor = nullptr;
    Part* part = nullptr;  // null: the actor's body
};

// A collider that follows its object's transform: every collider of an object without a body,
// and the triggers of an object with one.
struct Part {
    Collider* collider = nullptr;
    bool trigger = false;
    std::unique_ptr<ColliderShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Link link;
    bool placed = false;
    bool moved = true;  // since the last step
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
};

struct BuiltCollider {
    Collider* collider = nullptr;
    Collider::ShapeParams params{};
    glm::vec3 centre{0.0f};
    bool trigger = false;
};

class KinematicMotion : public btMotionState {
public:
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform&) override {}
};

struct Actor {
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;         // enabled body, if any
    std::vector<Collider*> colliders;  // enabled colliders, in the order they were enabled
    bool dirty = true;
    bool invalidPose = false;  // built while its transform was not a number: nothing in the world

    // What the Bullet objects were built from, to notice changes.
    std::vector<BuiltCollider> built;
    glm::vec3 builtScale{1.0f};
    bool builtWithBody = false;
    bool builtKinematic = false;
    float builtMass = 0, builtDrag = 0, builtAngularDrag = 0;
    bool builtGravity = true;
    int builtConstraints = 0;

    std::vector<std::unique_ptr<Part>> parts;
    // The body: its solid colliders (child i of a compound shape is solids[i]).
    std::vector<Collider*> solids;
    std::unique_ptr<btCollisionShape> compound;
    std::vector<std::unique_ptr<ColliderShape>> solidShapes;
    std::unique_ptr<btCollisionShape> placeholder;
    std::unique_ptr<KinematicMotion> motion;
    std::unique_ptr<btRigidBody> rigid;
    Link bodyLink;
    bool compoundShape = false;
    glm::vec3 bodyPosition{0.0f};
    glm::quat bodyRotation{1, 0, 0, 0};

    // The collider a Bullet object stands for; `child` is the compound child index when known.
    Collider* ColliderOf(const Link& link, int child) const;
};

// Collision filter groups: solids that do not move by physics, dynamic bodies, triggers. Static
// solids never pair with each other.
enum FilterGroup : int { kStaticSolid = 1, kDynamicSolid = 2, kTriggerGroup = 4 };

// What the last step found for a convex pair with a trigger, kept on Bullet's broadphase pair.
enum TriggerOverlap : int { kTriggerUntested = 0, kTriggerOverlap = 1, kTriggerApart = 2 };

struct PhysicsWorld {
    PhysicsWorld();
    ~PhysicsWorld();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // Builds what changed and moves transform-driven things; `forStep` also applies forces.
    void Sync(bool forStep);
    void Step(float dt);
    std::vector<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    int32_t layerMask, bool hitTriggers, bool nearestOnly);
    size_t ColliderCount() const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<std::unique_ptr<Actor>> actors;  // in the order objects joined
    std::unordered_map<const GameObject*, Actor*> byObject;

private:
    Actor& ActorFor(GameObject& object);
    void DropIfEmpty(Actor& actor);
    void Clear(Actor& actor);
    void Build(Actor& actor);
    void BuildBody(Actor& actor, const glm::vec3& scale, const glm::vec3& position, const glm::quat& rotation);
    void BuildPart(Actor& actor, Collider& collider, const glm::vec3& scale);
    bool Changed(const Actor& actor) const;
    void SyncActor(Actor& actor, bool forStep);
    void ReadBack(Actor& actor);
    void ForgetTriggerPoints();
};

}  // namespace eng
