/*
 * `OnEnable` schedules `HideNow` by name, and that disables only the renderer. Nothing here
 * enables it again on a later activation.
 */
#include "game/core/components/HideinTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/fx/MeshRenderer.h"

void HideinTime::OnEnable() { Invoke("HideNow", static_cast<float>(time)); }

void HideinTime::HideNow() {
    if (auto* mesh = Owner().GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
}

ENG_REFLECT_IMPL(HideinTime, eng::Behaviour, ENG_FIELDS(time), ENG_METHODS(HideNow))
