// Shared set-up for the physics tests: an engine stepping one 0.02 s fixed step per frame, helpers
// to make objects with colliders, and a listener that writes down what it hears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace phystest {

// Serves as both the frame time and the fixed step below. If the two differed, Steps(n) would no
// longer run n physics steps.
inline constexpr double kStep = 0.02;

// Both vectors grow together in Note, so events[i] and contacts[i] belong to the same callback.
// Contacts are stored from the listener's side: the name and tag are those of the other object.
class ContactLog : public eng::Behaviour, public eng::ContactListener {
public:
    std::vector<std::string> events;  // "trigger enter Other", "collision exit Floor", ...
    std::vector<eng::Contact> contacts;

    void OnTriggerEnter(const eng::Contact& c) override { Note("trigger enter ", c); }
    void OnTriggerStay(const eng::Contact& c) override { Note("trigger stay ", c); }
    void OnTriggerExit(const eng::Contact& c) override { Note("trigger exit ", c); }
    void OnCollisionEnter(const eng::Contact& c) override { Note("collision enter ", c); }
    void OnCollisionExit(const eng::Contact& c) override { Note("collision exit ", c); }

    int Count(const std::string& event) const {
        int n = 0;
        // Matches the whole text, so the kind of event and the other object's name must both be
        // right.
        for (const std::string& e : events) n += e == event ? 1 : 0;
        return n;
    }

    ENG_REFLECT(ContactLog)

private:
    void Note(const char* what, const eng::Contact& c) {
        events.push_back(what + c.name);
        contacts.push_back(c);
    }
};

// As a base class it is built before the engine member of PhysicsFixture and destroyed after it.
// Messages from the engine's start are therefore kept in the log, and echo stays off until the
// engine is gone.
struct Quiet {
    Quiet() {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        eng::Layers::ResetToDefaults();
    }
    ~Quiet() { eng::Log::SetEcho(true); }
};

struct PhysicsFixture : Quiet {
    static eng::EngineConfig Config() {
        eng::EngineConfig c;
        c.fixedFrameTime = kStep;
        c.fixedDeltaTime = kStep;
        return c;
    }
    eng::Engine engine{Config()};

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }

    template <typename C = eng::BoxCollider>
    C* Make(const std::string& name, glm::vec3 position, bool trigger = false) {
        eng::GameObject* o = eng::GameObject::Create(name);
        // Placed before the collider is added, so the shape does not first appear at the origin.
        o->SetPosition(position);
        C* c = o->AddComponent<C>();
        c->IsTrigger = trigger;
        return c;
    }
    // Takes any component and adds the body to its object. Objects that never go through here stay
    // static, as the floors and walls do.
    eng::Rigidbody* Body(eng::Component& c, bool gravity = true) {
        auto* rb = c.Owner().AddComponent<eng::Rigidbody>();
        rb->UseGravity = gravity;
        return rb;
    }
    ContactLog* Listen(eng::Component& c) { return c.Owner().AddComponent<ContactLog>(); }
};

}  // namespace phystest
