/*
 * The three contact callbacks share `Raise`, which filters by tag, invokes the bindings and then
 * logs; they differ only in the list, event name and log prefix they pass.
 */
#include "game/core/components/ObjectTriggerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"

void ObjectTriggerEvent::OnTriggerEnter(const eng::Contact& other) {
    // A contact without a collider falls back to its own name. This line is logged before the tag
    // filter and whatever `logs` says.
    const std::string description = other.collider ? other.collider->DebugName() : other.name;
    eng::Log::Info(description + " => " + other.tag);
    Raise(other, onTriggerEnter, "onTriggerEnter", "OnTriggerEnter : ");
}

void ObjectTriggerEvent::OnTriggerStay(const eng::Contact& other) {
    Raise(other, onTriggerStay, "onTriggerStay", "onTriggerStay : ");
}

void ObjectTriggerEvent::OnTriggerExit(const eng::Contact& other) {
    Raise(other, onTriggerExit, "onTriggerExit", "onTriggerExit : ");
}

void ObjectTriggerEvent::Raise(const eng::Contact& other, const std::vector<eng::EventBinding>& event, const char* name,
                               const char* line) {
    // With the default "Untagged", only objects carrying that tag get through.
    if (!matchTag.empty() && other.tag != matchTag) return;
    eng::InvokeBindings(event, *this, name, eng::Ref<eng::Object>(other.object.Get()));
    if (logs) eng::Log::Info(line + other.name);
}

ENG_REFLECT_IMPL(ObjectTriggerEvent, eng::Behaviour,
                 ENG_FIELDS(matchTag, logs, onTriggerEnter, onTriggerExit, onTriggerStay, color1), ENG_METHODS())
