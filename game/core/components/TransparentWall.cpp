/*
 * Hides or shows a wall by switching mesh renderers, with isTransparent holding the last request
 * and Awake capturing the colour that each switch writes back.
 */
#include "game/core/components/TransparentWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

void TransparentWall::Awake() {
    renderer_1 = Owner().GetComponent<eng::MeshRenderer>();
    if (renderer_1) materialColor = renderer_1->Colour;
}

void TransparentWall::ChangeTransparency(bool transparent) {
    if (transparent == isTransparent) return;
    isTransparent = transparent;
    if (auto* own = Owner().GetComponent<eng::MeshRenderer>()) own->SetEnabled(!transparent);
    for (const auto& child : Owner().Children()) {
        if (auto* mesh = child->GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(!transparent);
    }
    eng::Log::Info(transparent ? "Wall Hidden------------4-------------" : "Wall Hidden------------5-------------");
    // Runs on hiding and on showing alike, so a colour set on this renderer since Awake is lost at
    // either switch.
    if (renderer_1) renderer_1->Colour = materialColor;
}

ENG_REFLECT_IMPL(TransparentWall, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(ChangeTransparency))
