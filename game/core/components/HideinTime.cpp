#include "game/core/components/HideinTime.h"

#include "engine/core/GameObject.h"
#include "engine/fx/MeshRenderer.h"

void HideinTime::OnEnable() { Invoke("HideNow", static_cast<float>(time)); }

void HideinTime::HideNow() {
    if (auto* mesh = Owner().GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
}
