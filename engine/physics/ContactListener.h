// What a component hears from the physics step. A component that wants trigger and contact
// events also derives from ContactListener and overrides what it needs:
//   class Door : public eng::Behaviour, public eng::ContactListener { void OnTriggerEnter(const eng::Contact& c)
//   override; };
// Events are collected during a fixed step and delivered right after it, to every active and
// enabled listener on both objects of the pair. Limits: only components on the collider's own
// object hear it (no forwarding to parents).
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace eng {

class Collider;
class GameObject;

// The other side of a pair, as seen by the listener's object.
struct Contact {
    Ref<Collider> collider;  // the other collider; tests false once it is destroyed
    Ref<GameObject> object;  // its object
    Ref<Collider> self;      // the listener's own collider in this pair
    std::string name;        // the other object's name and tag when the pair was last seen
    std::string tag = "Untagged";
    // Solid contacts only, at the start of the contact: a point between the two surfaces and
    // the normal pointing away from the other object, towards the listener's.
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};

    bool CompareTag(std::string_view t) const { return tag == t; }
};

class ContactListener {
public:
    virtual ~ContactListener() = default;
    // One of the two colliders is a trigger. Stay comes once per fixed step while they overlap.
    virtual void OnTriggerEnter(const Contact& other) { (void)other; }
    virtual void OnTriggerStay(const Contact& other) { (void)other; }
    virtual void OnTriggerExit(const Contact& other) { (void)other; }
    // Two solid colliders touch; one of them belongs to a dynamic body.
    virtual void OnCollisionEnter(const Contact& other) { (void)other; }
    virtual void OnCollisionExit(const Contact& other) { (void)other; }
};

}  // namespace eng
