/*
 * Blends the surfaces' colour towards the paint colour on each frame in which the level is
 * painting and the gun is held.
 */
#include "game/levels/bosslife/SprayPaint.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/levels/bosslife/CarPaintingLevel.h"
#include "game/levels/bosslife/GunControllerTest.h"

void SprayPaint::Update() {
    const CarPaintingLevel* level = CarPaintingLevel::Running();
    const GunControllerTest* gun = GunControllerTest::Instance.Get();
    if (!level || !level->Painting() || !gun || !gun->IsTouched) return;
    // At Rate 0.6 a 0.1 s frame gives t = 0.06, so a channel at 0 heading for 1 becomes 0.06, then
    // 0.1164. The clamp stops a very long frame from overshooting.
    const float t = std::clamp(Rate * static_cast<float>(eng::Time::DeltaTime()), 0.0f, 1.0f);
    for (const eng::Ref<eng::MeshRenderer>& surface : Surfaces) {
        if (!surface) continue;
        const eng::Color c = surface->Colour;
        // Alpha keeps the surface's own value.
        surface->Colour = eng::Color(c.r + (PaintColour.r - c.r) * t, c.g + (PaintColour.g - c.g) * t,
                                     c.b + (PaintColour.b - c.b) * t, c.a);
    }
}

ENG_REFLECT_IMPL(SprayPaint, eng::Behaviour, ENG_FIELDS(PaintColour, Surfaces, Rate), ENG_METHODS())
