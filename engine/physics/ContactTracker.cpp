/*
 * Turns each step's Bullet contacts into enter, stay and exit events. Collect gathers touching
 * pairs from contact manifolds and from marked broadphase pairs, sorts them by collider serials,
 * and walks that list beside touching_, the step before, to find what began, went on or ended. The
 * events wait in pending_ until Deliver hands them to listeners. Remember has to run while a
 * leaving collider's object still exists and before the Collect that reports its exit, since that
 * Collect clears the remembered names.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Orders pairs by first serial, then second: (3, 9) comes before (4, 5). The sort and the merge
// walk must share this order, or a lasting pair could come out as both an exit and an enter.
bool Before(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

// Indexed by the numeric value of Kind, so the names must stay in that enum's order.
const char* KindName(int kind) {
    static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit", "OnCollisionEnter",
                                  "OnCollisionExit"};
    return names[kind];
}

}  // namespace

void ContactTracker::Remember(const Collider& collider) {
    const uint64_t serial = collider.Serial();
    // Only a collider in a touching pair can still owe an exit, so names are stored for no other.
    for (const Pair& p : touching_) {
        if (p.first == serial || p.second == serial) {
            remembered_[serial] = {collider.Owner().Name(), collider.Owner().Tag()};
            return;
        }
    }
}

void ContactTracker::Collect(PhysicsWorld& world) {
    std::vector<Pair>& now = scratch_;
    now.clear();
    btDispatcher& dispatcher = world.dispatcher;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet can hold a manifold for a pair that is merely near; without contact points it
        // does not count as touching.
        if (points == 0) continue;
        auto* linkA = static_cast<const Link*>(m->getBody0()->getUserPointer());
        auto* linkB = static_cast<const Link*>(m->getBody1()->getUserPointer());
        if (!linkA || !linkB || !linkA->actor || !linkB->actor) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* a = linkA->actor->ColliderOf(*linkA, first.m_index0);
        Collider* b = linkB->actor->ColliderOf(*linkB, first.m_index1);
        if (!a || !b || a->OwnerPtr() == b->OwnerPtr()) continue;  // an object's own colliders never pair
        const bool trigger = (linkA->part && linkA->part->trigger) || (linkB->part && linkB->part->trigger);
        // Distance is negative in penetration, so the smallest is the deepest: 0.01, -0.03 and
        // -0.01 pick the second point. It decides the trigger test below and supplies the reported
        // position and normal.
        int deepest = 0;
        for (int p = 1; p < points; ++p) {
            if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
        }
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        // Triggers touch when they overlap; solids keep touching while Bullet keeps the contact,
        // so a body resting on the floor does not flicker between enter and exit.
        if (trigger && pt.getDistance() > 0) continue;
        Pair& pair = now.emplace_back();
        pair.trigger = trigger;
        pair.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
        pair.normal = FromBt(pt.m_normalWorldOnB);  // from b towards a
        // Bullet may list the same two colliders in either order. Putting the lower serial first
        // gives the pair one key from step to step; the normal flips with the swap so that it
        // still points from b towards a.
        if (a->Serial() > b->Serial()) {
            std::swap(a, b);
            pair.normal = -pair.normal;
        }
        pair.first = a->Serial();
        pair.second = b->Serial();
        pair.a = Ref<Collider>(a);
        pair.b = Ref<Collider>(b);
        pair.objectA = Ref<GameObject>(a->OwnerPtr());
        pair.objectB = Ref<GameObject>(b->OwnerPtr());
    }
    // Convex pairs with a trigger are answered by an overlap test in the near callback.
    btBroadphasePairArray& overlaps = world.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < overlaps.size(); ++i) {
        const btBroadphasePair& bp = overlaps[i];
        if (bp.m_internalTmpValue != kTriggerOverlap) continue;
        auto* linkA =
            static_cast<const Link*>(static_cast<btCollisionObject*>(bp.m_pProxy0->m_clientObject)->getUserPointer());
        auto* linkB =
            static_cast<const Link*>(static_cast<btCollisionObject*>(bp.m_pProxy1->m_clientObject)->getUserPointer());
        if (!linkA || !linkB || !linkA->actor || !linkB->actor) continue;
        // There is no contact point here to take an index from, hence -1.
        Collider* a = linkA->actor->ColliderOf(*linkA, -1);
        Collider* b = linkB->actor->ColliderOf(*linkB, -1);
        if (!a || !b || a->OwnerPtr() == b->OwnerPtr()) continue;
        if (a->Serial() > b->Serial()) std::swap(a, b);
        // Point and normal stay zero, which SendTo never passes on for trigger events.
        Pair& pair = now.emplace_back();
        pair.trigger = true;
        pair.first = a->Serial();
        pair.second = b->Serial();
        pair.a = Ref<Collider>(a);
        pair.b = Ref<Collider>(b);
        pair.objectA = Ref<GameObject>(a->OwnerPtr());
        pair.objectB = Ref<GameObject>(b->OwnerPtr());
    }
    std::sort(now.begin(), now.end(),
              [](const Pair& x, const Pair& y) { return Before(x.first, x.second, y.first, y.second); });
    // One pair per collider pair, even when Bullet keeps several manifolds for it.
    now.erase(std::unique(now.begin(), now.end(),
                          [](const Pair& x, const Pair& y) { return x.first == y.first && x.second == y.second; }),
              now.end());

    std::vector<Event> enters, stays;
    stays.reserve(now.size());
    auto exit = [&](const Pair& old) {
        // The pair and names are copied into the event because touching_ is replaced and
        // remembered_ cleared before delivery.
        Event& e = pending_.emplace_back(Event{old.trigger ? Kind::TriggerExit : Kind::CollisionExit, old, {}, {}});
        if (auto it = remembered_.find(old.first); it != remembered_.end()) e.namesA = it->second;
        if (auto it = remembered_.find(old.second); it != remembered_.end()) e.namesB = it->second;
    };
    // Merge walk over two sorted lists. With (1, 2), (1, 4) before and (1, 3), (1, 4) now, (1, 2)
    // exits, (1, 3) enters, and (1, 4) matches and moves both indices on. When neither takeOld nor
    // takeNew holds, the keys are equal.
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < now.size()) {
        const bool takeOld = j == now.size() || (i < touching_.size() && Before(touching_[i].first, touching_[i].second,
                                                                                now[j].first, now[j].second));
        const bool takeNew =
            i == touching_.size() ||
            (j < now.size() && Before(now[j].first, now[j].second, touching_[i].first, touching_[i].second));
        if (takeOld) {
            exit(touching_[i++]);
        } else if (takeNew) {
            const Pair& fresh = now[j++];
            enters.push_back({fresh.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, fresh, {}, {}});
        } else {
            const Pair& old = touching_[i++];
            const Pair& cur = now[j++];
            if (old.trigger != cur.trigger) {
                // IsTrigger changed: the old kind of pair ends and the new one begins.
                exit(old);
                enters.push_back({cur.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, cur, {}, {}});
            } else if (cur.trigger) {
                // A solid pair that goes on touching gives no event; only triggers have a stay.
                stays.push_back({Kind::TriggerStay, cur, {}, {}});
            }
        }
    }
    // Exits went straight into pending_ during the walk, so appending enters and then stays sets
    // the delivery order.
    for (Event& e : enters) pending_.push_back(std::move(e));
    for (Event& e : stays) pending_.push_back(std::move(e));
    remembered_.clear();
    // The current pairs become the baseline for the next Collect, and the old vector's storage is
    // reused as scratch.
    touching_.swap(now);
}

void ContactTracker::Deliver() {
    // Taking the whole buffer first keeps the loop valid if a listener causes new events; those
    // wait for the next Deliver.
    std::vector<Event> batch;
    batch.swap(pending_);
    for (const Event& e : batch) {
        // Each side is given the names of the other, as a fallback for when that object is gone.
        SendTo(e.kind, e.pair, true, e.namesB);
        SendTo(e.kind, e.pair, false, e.namesA);
    }
}

void ContactTracker::SendTo(Kind kind, const Pair& pair, bool sideA, const Names& otherNames) {
    GameObject* object = (sideA ? pair.objectA : pair.objectB).Get();
    // A destroyed object has no one left to tell, but its partner still gets the event through the
    // other SendTo call.
    if (!object) return;
    // A snapshot: a listener may add components while it is called.
    listeners_.clear();
    for (auto& c : object->Components()) {
        if (dynamic_cast<ContactListener*>(c.get())) listeners_.emplace_back(c.get());
    }
    if (listeners_.empty()) return;
    std::vector<Ref<Component>> listeners;
    listeners.swap(listeners_);  // a listener's own physics calls may come back here
    Contact contact;
    contact.collider = sideA ? pair.b : pair.a;
    contact.object = sideA ? pair.objectB : pair.objectA;
    contact.self = sideA ? pair.a : pair.b;
    if (GameObject* o = contact.object.Get()) {
        contact.name = o->Name();
        contact.tag = o->Tag();
    } else {
        contact.name = otherNames.name;
        contact.tag = otherNames.tag;
    }
    if (kind == Kind::CollisionEnter || kind == Kind::CollisionExit) {
        contact.point = pair.point;
        // The stored normal points towards a, so it is negated for b: each listener sees it
        // pointing at its own object.
        contact.normal = sideA ? pair.normal : -pair.normal;
    }
    for (Ref<Component>& ref : listeners) {
        // Looked up again just before the call, since an earlier listener may have destroyed or
        // disabled this component.
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<ContactListener*>(c);
        Engine::GuardOn(KindName(static_cast<int>(kind)), *c, [&] {
            switch (kind) {
                case Kind::TriggerEnter: listener->OnTriggerEnter(contact); break;
                case Kind::TriggerStay: listener->OnTriggerStay(contact); break;
                case Kind::TriggerExit: listener->OnTriggerExit(contact); break;
                case Kind::CollisionEnter: listener->OnCollisionEnter(contact); break;
                case Kind::CollisionExit: listener->OnCollisionExit(contact); break;
            }
        });
    }
    // Hands the vector's storage back for the next call, holding no stale references.
    listeners.clear();
    listeners_.swap(listeners);
}

}  // namespace eng
