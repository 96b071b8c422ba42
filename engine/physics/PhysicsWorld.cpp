/*
 * Turns objects with enabled colliders or a body into Bullet objects and keeps the two sides in
 * agreement. Adding a component just edits its actor's lists and marks it dirty. A sync, run
 * before each step and before a ray is cast, compares the actor with a snapshot of what it was
 * built from, rebuilds it on a difference and then carries over moves. A step advances Bullet once
 * and copies dynamic bodies back to their objects. Removal does not wait for a sync: it takes the
 * actor's Bullet objects out at once.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

// btQuaternion takes x, y, z, w, while glm's constructor takes w first, so the order changes in
// both directions. Passing the parts straight through would still compile and give wrong
// rotations.
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Pose(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), eng::ToBt(p)); }

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Bullet multiplies changes of velocity by these factors, so 0 locks an axis and 1 leaves it free:
// with only the y bit set the result is (1, 0, 1).
glm::vec3 FrozenFactor(int constraints, int x, int y, int z) {
    return {constraints & x ? 0.0f : 1.0f, constraints & y ? 0.0f : 1.0f, constraints & z ? 0.0f : 1.0f};
}

void Place(btCollisionObject& object, const btTransform& pose) {
    // Both poses are set so that a jump leaves no trace of the old place. Kinematic bodies must
    // not go through here once they are running; see SyncActor.
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
}

bool IsTriggerLink(const btCollisionObject* o) {
    auto* link = static_cast<const Link*>(o->getUserPointer());
    return link && link->part && link->part->trigger;
}

// Pairs with a trigger only need to know whether the two overlap, not where or how deep: for two
// convex shapes one GJK distance query answers it, far cheaper than Bullet's contact points
// (penetration depth on every step for things sitting inside a trigger). The answer stays on
// the broadphase pair; pairs whose two sides both sleep keep their last answer.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const btCollisionShape* sa = a->getCollisionShape();
    const btCollisionShape* sb = b->getCollisionShape();
    // Compound shapes do not count as convex, so a body with several solids, or with one off its
    // centre, takes Bullet's own path and gets contact points even against a trigger.
    if (!(IsTriggerLink(a) || IsTriggerLink(b)) || !sa->isConvex() || !sb->isConvex()) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // False when neither side is active; returning here leaves the value stored on the pair as it
    // was.
    if (!dispatcher.needsCollision(a, b)) return;
    auto* ca = static_cast<const btConvexShape*>(sa);
    auto* cb = static_cast<const btConvexShape*>(sb);
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = b->getWorldTransform().getOrigin() - a->getWorldTransform().getOrigin();
    // The query works on the shapes without their margins and fails when those cores overlap, so
    // the margins are added back here. With margins of 0.04 each, cores 0.05 apart still overlap,
    // since 0.05 is not above 0.08; cores 0.1 apart do not.
    bool apart = btGjkEpaSolver2::Distance(ca, a->getWorldTransform(), cb, b->getWorldTransform(), guess, result) &&
                 result.distance > ca->getMargin() + cb->getMargin();
    pair.m_internalTmpValue = apart ? kTriggerApart : kTriggerOverlap;
}

}  // namespace

Collider* Actor::ColliderOf(const Link& link, int child) const {
    if (link.part) return link.part->collider;
    if (solids.empty()) return nullptr;
    // The child index means something only for a compound shape. Without one, or with an index out
    // of range such as -1, the first solid stands for the whole body.
    if (compoundShape && child >= 0 && static_cast<size_t>(child) < solids.size())
        return solids[static_cast<size_t>(child)];
    return solids.front();
}

PhysicsWorld::PhysicsWorld() {
    dispatcher.setNearCallback(&NearCallback);
    world.setGravity(eng::ToBt(gravity));
    // Only what moves gets a new box: active bodies in the step, and whatever the sync places.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Members are destroyed in reverse order, so the actors would go before the world, whose
    // destructor still visits the objects it holds. Clearing first leaves it nothing that dangles.
    for (auto& a : actors) Clear(*a);
}

Actor& PhysicsWorld::ActorFor(GameObject& object) {
    if (auto it = byObject.find(&object); it != byObject.end()) return *it->second;
    auto owned = std::make_unique<Actor>();
    owned->object = &object;
    // The actor lives on the heap, so its address survives growth of the vector; byObject and the
    // links behind Bullet's user pointers rely on that.
    Actor& a = *owned;
    actors.push_back(std::move(owned));
    byObject[&object] = &a;
    return a;
}

void PhysicsWorld::DropIfEmpty(Actor& actor) {
    if (!actor.colliders.empty() || actor.body) return;
    // The order matters: Clear needs the live actor, the map entry is found through actor.object,
    // and the last line frees the actor, so the caller's reference is dead on return.
    Clear(actor);
    byObject.erase(actor.object);
    std::erase_if(actors, [&](const std::unique_ptr<Actor>& a) { return a.get() == &actor; });
}

void PhysicsWorld::AddCollider(Collider& collider) {
    Actor& a = ActorFor(collider.Owner());
    if (std::find(a.colliders.begin(), a.colliders.end(), &collider) == a.colliders.end())
        a.colliders.push_back(&collider);
    a.dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    auto it = byObject.find(collider.OwnerPtr());
    if (it == byObject.end()) return;
    Actor& a = *it->second;
    std::erase(a.colliders, &collider);
    // Taken out of the world now, so no ray or step sees a collider that is going away.
    Clear(a);
    // Clear took down the whole actor, not just this collider's share. The flag makes the next
    // sync rebuild whatever colliders and body remain.
    a.dirty = true;
    DropIfEmpty(a);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    Actor& a = ActorFor(body.Owner());
    if (a.body && a.body != &body) {
        Log::Warning(
            Str("Rigidbody on ", body.Owner().Path(), ": the object already has an enabled body; this one is ignored"));
        return;
    }
    a.body = &body;
    a.dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    auto it = byObject.find(body.OwnerPtr());
    // A body that AddBody ignored fails this test, so disabling it leaves the accepted one
    // running.
    if (it == byObject.end() || it->second->body != &body) return;
    Actor& a = *it->second;
    // Colliders that were solids of the body are not lost: the next build finds no body and turns
    // them into parts.
    Clear(a);
    a.body = nullptr;
    a.dirty = true;
    DropIfEmpty(a);
}

size_t PhysicsWorld::ColliderCount() const {
    size_t n = 0;
    for (auto& a : actors) n += a->colliders.size();
    return n;
}

// ---- building ----

void PhysicsWorld::Clear(Actor& actor) {
    // Bullet keeps raw pointers, so each object leaves the world before it is freed, and the rigid
    // body goes before the motion state and shapes it points at. Clear does not touch the dirty
    // flag; a caller that wants a rebuild sets it.
    if (actor.rigid) {
        world.removeRigidBody(actor.rigid.get());
        actor.rigid.reset();
    }
    actor.motion.reset();
    actor.compound.reset();
    actor.solidShapes.clear();
    actor.placeholder.reset();
    actor.solids.clear();
    actor.compoundShape = false;
    for (auto& p : actor.parts) {
        if (p->object) world.removeCollisionObject(p->object.get());
    }
    actor.parts.clear();
    actor.built.clear();
}

void PhysicsWorld::Build(Actor& actor) {
    Clear(actor);
    actor.dirty = false;
    GameObject& o = *actor.object;
    glm::vec3 scale = o.LossyScale();
    glm::vec3 position = o.Position();
    glm::quat rotation = o.Rotation();
    actor.builtScale = scale;
    actor.builtWithBody = actor.body != nullptr;
    // The snapshot is taken before anything can fail. A collider that yields no shape is therefore
    // not retried on every sync, only once one of the compared values changes.
    for (Collider* c : actor.colliders) actor.built.push_back({c, c->Params(), c->Centre, c->IsTrigger});
    actor.invalidPose = !Finite(position) || !Finite(rotation) || !Finite(scale);
    if (actor.invalidPose) {
        Log::Error(Str(
            "physics: ", o.Path(),
            " has a position, rotation or scale that is not a number; its colliders are left out until it is fixed"));
        return;
    }
    if (actor.body) BuildBody(actor, scale, position, rotation);
    for (Collider* c : actor.colliders) {
        // With a body, solids merge into its shape and triggers stay separate parts, so triggers
        // add nothing to its mass or contacts. Without a body every collider becomes a part.
        if (!actor.body || c->IsTrigger) BuildPart(actor, *c, scale);
    }
}

void PhysicsWorld::BuildPart(Actor& actor, Collider& collider, const glm::vec3& scale) {
    auto shape = collider.BuildShape(scale, false);
    if (!shape || !shape->shape) return;
    auto part = std::make_unique<Part>();
    part->collider = &collider;
    part->trigger = collider.IsTrigger;
    part->shape = std::move(shape);
    part->object = std::make_unique<btCollisionObject>();
    part->object->setCollisionShape(part->shape->shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds overlaps for an object with this flag but does not push anything apart.
    if (part->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    part->object->setCollisionFlags(flags);
    // The user pointer leads into the part itself, which works because parts are held by pointer
    // and do not move when the vector grows.
    part->link = {&actor, part.get()};
    part->object->setUserPointer(&part->link);
    Part* raw = part.get();
    actor.parts.push_back(std::move(part));
    // Placed by the sync that follows; until then it sits at the object.
    GameObject& o = *actor.object;
    raw->position = o.Position();
    raw->rotation = o.Rotation();
    // The centre is scaled first, then rotated, then added to the position. A centre of (1, 0, 0)
    // at scale 2, turned 90 degrees about y, lands at (0, 0, -2) from the object. The pose is set
    // before the object joins the world, which computes its box on entry.
    Place(*raw->object, Pose(raw->position + raw->rotation * (collider.Centre * scale), raw->rotation));
    raw->placed = true;
    raw->moved = true;
    // Bullet makes a pair only if each side's mask holds the other's group. Static solids have
    // group 1 and mask 6, and 1 & 6 is 0, so two of them do not pair; triggers have group 4 and
    // mask 7, so they pair with everything, other triggers included.
    int group = raw->trigger ? kTriggerGroup : kStaticSolid;
    int mask = raw->trigger ? (kStaticSolid | kDynamicSolid | kTriggerGroup) : (kDynamicSolid | kTriggerGroup);
    world.addCollisionObject(raw->object.get(), group, mask);
}

void PhysicsWorld::BuildBody(Actor& actor, const glm::vec3& scale, const glm::vec3& position,
                             const glm::quat& rotation) {
    Rigidbody& rb = *actor.body;
    const bool kinematic = rb.IsKinematic;
    // These keep the component's raw values, not the corrected ones given to Bullet. A Drag of 3
    // is clamped to 1 below; storing 1 would make Changed see a difference, and rebuild, on every
    // sync.
    actor.builtKinematic = kinematic;
    actor.builtMass = rb.Mass;
    actor.builtDrag = rb.Drag;
    actor.builtAngularDrag = rb.AngularDrag;
    actor.builtGravity = rb.UseGravity;
    actor.builtConstraints = rb.Constraints;

    std::vector<Collider*> solids;
    for (Collider* c : actor.colliders) {
        if (!c->IsTrigger) solids.push_back(c);
    }
    btCollisionShape* shape = nullptr;
    for (Collider* c : solids) {
        // The second argument is true only for dynamic bodies. A collider without a shape is
        // skipped in both lists, which keeps solids[i] matched with solidShapes[i] and with
        // compound child i.
        auto s = c->BuildShape(scale, !kinematic);
        if (!s || !s->shape) continue;
        actor.solids.push_back(c);
        actor.solidShapes.push_back(std::move(s));
    }
    // A lone centred solid is used directly, which keeps a convex shape convex and so open to the
    // cheap trigger test. Other solids go into a compound at their offsets. The body's origin
    // stays at the object's, and Bullet takes that origin as the centre of mass.
    if (actor.solids.size() == 1 && actor.solids[0]->Centre == glm::vec3(0.0f)) {
        shape = actor.solidShapes[0]->shape.get();
    } else if (!actor.solids.empty()) {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(actor.solids.size()));
        for (size_t i = 0; i < actor.solids.size(); ++i) {
            btTransform local(btQuaternion::getIdentity(), eng::ToBt(actor.solids[i]->Centre * scale));
            compound->addChildShape(local, actor.solidShapes[i]->shape.get());
        }
        shape = compound.get();
        actor.compound = std::move(compound);
        actor.compoundShape = true;
    } else {
        // A body without solids still needs a shape for its inertia: a sphere of radius 0.5 gives
        // 0.4 * mass * 0.25, so 0.1 for mass 1. It touches nothing, as its group and mask are
        // zeroed below and rays refuse it.
        actor.placeholder = std::make_unique<btSphereShape>(0.5f);
        shape = actor.placeholder.get();
    }

    float mass = 0.0f;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        mass = rb.Mass;
        // The negated test also catches NaN. The fallback goes to Bullet alone; the component's
        // Mass stays as it was set. Kinematic bodies skip this and keep mass 0, which Bullet takes
        // as not moved by forces.
        if (!(mass > 0.0f) || !std::isfinite(mass)) {
            Log::Error(Str("Rigidbody on ", actor.object->Path(), ": Mass ", rb.Mass, " must be above zero; using 1"));
            mass = 1.0f;
        }
        shape->calculateLocalInertia(mass, inertia);
    }
    btTransform pose = Pose(position, rotation);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    if (kinematic) {
        actor.motion = std::make_unique<KinematicMotion>();
        // Set before the body is constructed, because with a motion state Bullet reads the
        // starting pose from it and not from the construction info.
        actor.motion->pose = pose;
        info.m_motionState = actor.motion.get();
    } else {
        info.m_startWorldTransform = pose;
    }
    info.m_linearDamping = std::clamp(rb.Drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(rb.AngularDrag, 0.0f, 1.0f);
    actor.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *actor.rigid;
    actor.bodyLink = {&actor, nullptr};
    body.setUserPointer(&actor.bodyLink);
    if (kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet does not read the motion state of a sleeping body, so a kinematic one that fell
        // asleep would stop following its object.
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setLinearFactor(
            eng::ToBt(FrozenFactor(rb.Constraints, kFreezePositionX, kFreezePositionY, kFreezePositionZ)));
        body.setAngularFactor(
            eng::ToBt(FrozenFactor(rb.Constraints, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ)));
        // The component holds the last known velocity, so a rebuild in mid-flight, after a change
        // of Mass for example, does not stop the body.
        body.setLinearVelocity(eng::ToBt(rb.velocity_));
        body.setAngularVelocity(eng::ToBt(rb.angularVelocity_));
        // Must be set before the body is added, since adding hands the world's gravity to any
        // dynamic body without this flag. It also keeps later changes of gravity away.
        if (!rb.UseGravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    // Records the pose just built, so the sync that follows does not take it for a move by code.
    actor.bodyPosition = position;
    actor.bodyRotation = rotation;
    int group = kinematic ? kStaticSolid : kDynamicSolid;
    int mask = kinematic ? (kDynamicSolid | kTriggerGroup) : (kStaticSolid | kDynamicSolid | kTriggerGroup);
    if (actor.solids.empty()) group = mask = 0;
    world.addRigidBody(&body, group, mask);
    if (!kinematic && !rb.UseGravity) body.setGravity(btVector3(0, 0, 0));
}

bool PhysicsWorld::Changed(const Actor& actor) const {
    if (actor.dirty) return true;
    // While the pose stays bad nothing is rebuilt, so the error is logged once. Falling through
    // would not do: a NaN scale differs even from itself and would force a rebuild on every sync.
    if (actor.invalidPose) {
        const GameObject& o = *actor.object;
        return Finite(o.Position()) && Finite(o.Rotation()) && Finite(o.LossyScale());
    }
    if ((actor.body != nullptr) != actor.builtWithBody) return true;
    if (actor.built.size() != actor.colliders.size()) return true;
    // Compared by position in the list, so a new order counts as a change too. The object's
    // position and rotation are left out of this method because SyncActor applies them without a
    // rebuild.
    for (size_t i = 0; i < actor.built.size(); ++i) {
        const BuiltCollider& b = actor.built[i];
        const Collider* c = actor.colliders[i];
        if (b.collider != c || b.trigger != c->IsTrigger || b.centre != c->Centre || b.params != c->Params())
            return true;
    }
    if (actor.object->LossyScale() != actor.builtScale) return true;
    if (const Rigidbody* rb = actor.body) {
        if (rb->IsKinematic != actor.builtKinematic || rb->Mass != actor.builtMass || rb->Drag != actor.builtDrag ||
            rb->AngularDrag != actor.builtAngularDrag || rb->UseGravity != actor.builtGravity ||
            rb->Constraints != actor.builtConstraints) {
            return true;
        }
    }
    return false;
}

// ---- syncing ----

void PhysicsWorld::Sync(bool forStep) {
    for (size_t i = 0; i < actors.size(); ++i) SyncActor(*actors[i], forStep);
}

void PhysicsWorld::SyncActor(Actor& actor, bool forStep) {
    if (Changed(actor)) Build(actor);
    GameObject& o = *actor.object;
    glm::vec3 position = o.Position();
    glm::quat rotation = o.Rotation();
    // With a bad position or rotation, whatever is already built stays where it last was.
    if (!Finite(position) || !Finite(rotation)) return;

    if (actor.rigid) {
        btRigidBody& body = *actor.rigid;
        Rigidbody& rb = *actor.body;
        // bodyPosition and bodyRotation hold what the last sync or read back saw, so a difference
        // means something other than physics moved the object.
        bool moved = position != actor.bodyPosition || rotation != actor.bodyRotation;
        if (actor.motion) {
            // Bullet reads the new pose at the step and takes the velocity from the change; the
            // world transform is set too so rays see it before then.
            actor.motion->pose = Pose(position, rotation);
            // Place would be wrong here. Bullet gets the velocity from the gap between the
            // interpolation pose, still that of the last step, and the new one: 0.1 units in a
            // 0.02 step makes 5 units per second. Setting both would make it zero, and the body
            // would not push things properly.
            body.setWorldTransform(actor.motion->pose);
            if (moved) world.updateSingleAabb(&body);
        } else if (moved) {
            // Moved by code: the body jumps there.
            Place(body, Pose(position, rotation));
            world.updateSingleAabb(&body);
            body.activate(true);
        }
        actor.bodyPosition = position;
        actor.bodyRotation = rotation;
        if (!actor.motion) {
            if (rb.wakeRequested_) body.activate(true);
            rb.wakeRequested_ = false;
            // Velocity is set before impulses are applied, so they add to it. With velocity 3 and
            // an impulse of 4 on mass 2 the result is 5; in the other order the assignment would
            // wipe out the impulse.
            if (rb.velocityDirty_) {
                body.setLinearVelocity(eng::ToBt(rb.velocity_));
                body.setAngularVelocity(eng::ToBt(rb.angularVelocity_));
                rb.velocityDirty_ = false;
            }
            // A sync for a ray leaves forces and impulses waiting for the next step. An impulse
            // changes velocity at once by impulse / mass, a force over the step by force * dt /
            // mass: 10 on mass 2 gives 5 as an impulse, but 0.1 as a force at dt 0.02.
            if (forStep) {
                if (rb.impulse_ != glm::vec3(0.0f)) body.applyCentralImpulse(eng::ToBt(rb.impulse_));
                if (rb.angularImpulse_ != glm::vec3(0.0f)) body.applyTorqueImpulse(eng::ToBt(rb.angularImpulse_));
                if (rb.force_ != glm::vec3(0.0f)) body.applyCentralForce(eng::ToBt(rb.force_));
                if (rb.torque_ != glm::vec3(0.0f)) body.applyTorque(eng::ToBt(rb.torque_));
                rb.impulse_ = rb.angularImpulse_ = rb.force_ = rb.torque_ = glm::vec3(0.0f);
            }
        } else {
            // Dropped rather than kept, so they do not pile up and all act at once when the body
            // turns dynamic.
            rb.force_ = rb.torque_ = rb.impulse_ = rb.angularImpulse_ = glm::vec3(0.0f);
            rb.velocityDirty_ = rb.wakeRequested_ = false;
        }
    }

    for (auto& p : actor.parts) {
        Part& part = *p;
        if (!part.placed || position != part.position || rotation != part.rotation) {
            part.position = position;
            part.rotation = rotation;
            glm::vec3 centre = rotation * (part.collider->Centre * actor.builtScale);
            Place(*part.object, Pose(position + centre, rotation));
            world.updateSingleAabb(part.object.get());
            part.placed = true;
            // Stays set until a step has run. If a ray's sync carries out the move, the step's own
            // sync sees no difference in pose, and this flag is what still tells it the part
            // moved.
            part.moved = true;
        }
        if (!forStep) continue;
        // A part that moved is processed this step and, when solid, wakes the bodies it touches;
        // one at rest sleeps, so pairs of resting things cost nothing.
        int flags = part.object->getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        flags |= part.moved ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        part.object->setCollisionFlags(flags);
        part.object->forceActivationState(part.moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    }
}

void PhysicsWorld::Step(float dt) {
    // The order is fixed: Bullet must see current poses and activity before stale trigger contacts
    // are dropped, both must precede the step, and results are copied back last.
    Sync(true);
    ForgetTriggerPoints();
    // Zero substeps makes Bullet advance exactly once by dt, with no splitting and no time carried
    // over.
    world.stepSimulation(dt, 0);
    for (auto& a : actors) {
        ReadBack(*a);
        for (auto& p : a->parts) p->moved = false;
    }
}

void PhysicsWorld::ForgetTriggerPoints() {
    // Bullet keeps contact points from earlier steps and only moves them along; that suits
    // resting solids, but a trigger crossed at speed would keep a stale point and report an
    // overlap that has ended. Pairs that can have moved start afresh each step; pairs where
    // both sides sleep keep theirs, which are still true.
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (!a->isActive() && !b->isActive()) continue;
        // Pairs of solids keep their points, which also carry the impulses the solver starts from;
        // clearing them would make resting stacks less steady.
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        m->clearManifold();
    }
}

void PhysicsWorld::ReadBack(Actor& actor) {
    if (!actor.rigid || !actor.body) return;
    btRigidBody& body = *actor.rigid;
    Rigidbody& rb = *actor.body;
    // Read before the early return, so the component also learns the velocity of kinematic bodies,
    // which Bullet worked out from their movement, and that a body has gone to sleep.
    rb.velocity_ = eng::FromBt(body.getLinearVelocity());
    rb.angularVelocity_ = eng::FromBt(body.getAngularVelocity());
    rb.sleeping_ = !body.isActive();
    // A kinematic body takes its pose from the object, not the other way round, and a sleeping one
    // leaves the object as it is.
    if (actor.motion || !body.isActive()) return;
    const btTransform& t = body.getWorldTransform();
    GameObject& o = *actor.object;
    o.SetPosition(eng::FromBt(t.getOrigin()));
    o.SetRotation(FromBt(t.getRotation()));
    // What the object reads back now, so the next sync can tell a move by code from ours.
    actor.bodyPosition = o.Position();
    actor.bodyRotation = o.Rotation();
}

// ---- rays ----

namespace {
struct RayCollector : btCollisionWorld::RayResultCallback {
    int32_t mask = -1;
    bool hitTriggers = true;
    bool nearestOnly = true;
    struct Hit {
        const btCollisionObject* object;
        int child;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;

    // Replaces Bullet's group and mask test, so the filter groups play no part in rays. That is
    // why a body without solids is refused by hand: its placeholder sphere is still in the world.
    // The layer is read at the time of the cast, so changing it needs no rebuild.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* link = static_cast<const Link*>(object->getUserPointer());
        if (!link || !link->actor) return false;
        if (link->part && link->part->trigger && !hitTriggers) return false;
        if (!link->part && link->actor->solids.empty()) return false;
        return Layers::InMask(link->actor->object->Layer(), mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // For a compound shape Bullet reports the child index in this field. Shapes that send no
        // such information give -1.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), normal});
        m_collisionObject = r.m_collisionObject;
        // Returning a smaller fraction makes Bullet skip whatever lies beyond this hit. When all
        // hits are wanted it stays at its starting value of 1, or colliders behind the first would
        // be lost.
        if (nearestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};
}  // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              int32_t layerMask, bool hitTriggers, bool nearestOnly) {
    std::vector<RaycastHit> out;
    float len = glm::length(direction);
    // NaN needs its own test for maxDistance, because NaN <= 0 is false.
    if (!Finite(origin) || !std::isfinite(len) || len < 1e-8f || std::isnan(maxDistance) || maxDistance <= 0)
        return out;
    // Builds and moves whatever changed since the last step, so the ray meets the current scene.
    Sync(false);
    glm::vec3 dir = direction / len;
    // An unlimited ray ends just past the farthest corner of everything in the world.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    float reach = 0;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose low or high for each axis: i = 5 gives hi.x, lo.y, hi.z.
        glm::vec3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        reach = std::max(reach, glm::length(corner - origin));
    }
    // Bullet needs a finite end point. If the farthest corner is 50 away, an infinite ray becomes
    // 51 long, and one of 20 stays 20. The shorter length also keeps hit fractions precise.
    float length = std::min(maxDistance, reach + 1.0f);
    if (!std::isfinite(length)) return out;
    RayCollector collector;
    collector.mask = layerMask;
    collector.hitTriggers = hitTriggers;
    collector.nearestOnly = nearestOnly;
    btVector3 from = eng::ToBt(origin), to = eng::ToBt(origin + dir * length);
    world.rayTest(from, to, collector);

    // Needed in nearest mode too: Bullet may report a far hit before a nearer one, and both are in
    // the list. A stable sort keeps ties in the order they were reported.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RayCollector::Hit& a, const RayCollector::Hit& b) { return a.fraction < b.fraction; });
    for (const RayCollector::Hit& h : collector.hits) {
        auto* link = static_cast<const Link*>(h.object->getUserPointer());
        Collider* collider = link->actor->ColliderOf(*link, h.child);
        if (!collider) continue;
        // One collider can be hit more than once, as with several triangles of a mesh. The list is
        // sorted, so hits at 0.2 and 0.6 leave just the one at 0.2.
        if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& o) { return o.collider == collider; })) continue;
        glm::vec3 n = eng::FromBt(h.normal);
        float nl = glm::length(n);
        if (nl > 0) n /= nl;
        // The fraction is a share of the shortened ray, not of maxDistance: 0.25 of a length of 40
        // is 10 units along the unit direction.
        float distance = h.fraction * length;
        out.push_back({collider, link->actor->object, origin + dir * distance, n, distance});
        // Stops after the first hit that was accepted; one without a collider has been passed over
        // above and does not end the search.
        if (nearestOnly) break;
    }
    return out;
}

}  // namespace eng
