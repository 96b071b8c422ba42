/*
 * Sets the texture offset from the total game time instead of adding a step each frame: with
 * `MoveX` 0.5, 3 s gives 1.5.
 */
#include "game/core/components/AnimateTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/fx/MeshRenderer.h"

void AnimateTexture::Update() {
    auto* renderer = Owner().GetComponent<eng::MeshRenderer>();
    if (!renderer) return;
    const float t = static_cast<float>(eng::Time::GameTime());
    renderer->TextureOffset = {t * MoveX, t * MoveY};
}

ENG_REFLECT_IMPL(AnimateTexture, eng::Behaviour, ENG_FIELDS(MoveX, MoveY), ENG_METHODS())
