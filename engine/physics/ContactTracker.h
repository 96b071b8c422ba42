// Which collider pairs touch after each step, and the enter, stay and exit events that follow
// from comparing with the step before. A pair is a trigger pair when either collider is a
// trigger (overlap: some contact point at or below zero distance), else a solid pair (any point
// Bullet keeps). Events wait in a buffer until Deliver, which calls the ContactListener
// components of both objects: exits first, then enters, then stays, each in a fixed pair order.
// Internal to engine/physics.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace eng {

class Collider;
class Component;
class GameObject;
struct PhysicsWorld;

class ContactTracker {
public:
    void Collect(PhysicsWorld& world);
    void Deliver();
    // A collider leaving the world: keep its object's name and tag for the exits still to come.
    void Remember(const Collider& collider);
    size_t TouchingCount() const { return touching_.size(); }

private:
    struct Pair {
        uint64_t first = 0, second = 0;  // collider serials, first < second
        bool trigger = false;
        Ref<Collider> a, b;
        Ref<GameObject> objectA, objectB;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // pointing from b towards a
    };
    struct Names {
        std::string name;
        std::string tag;
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        Kind kind;
        Pair pair;
        Names namesA, namesB;  // for exits whose object is gone
    };

    void SendTo(Kind kind, const Pair& pair, bool sideA, const Names& otherNames);

    std::vector<Pair> touching_;  // sorted by (first, second)
    std::vector<Pair> scratch_;
    std::vector<Event> pending_;
    std::unordered_map<uint64_t, Names> remembered_;
    std::vector<Ref<Component>> listeners_;
};

}  // namespace eng
