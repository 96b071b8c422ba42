/*
 * Disables the renderers once, in `Start`. Children without one are skipped, and deeper
 * descendants are not visited.
 */
#include "game/core/components/Meshonoff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/fx/MeshRenderer.h"

void Meshonoff::Start() {
    for (const auto& child : Owner().Children()) {
        if (auto* mesh = child->GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
    }
}

ENG_REFLECT_IMPL(Meshonoff, eng::Behaviour, ENG_FIELDS(ismeshOn), ENG_METHODS())
