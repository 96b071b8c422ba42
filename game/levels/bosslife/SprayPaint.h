// The paint of one spray of the car-painting levels: while its spray shows (the colour chosen) and
// the gun is held during the paint stage, the car's surfaces take on its colour, a little more every
// frame (`Rate` of the way per second).
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/fx/MeshRenderer.h"

class SprayPaint : public eng::Behaviour {
public:
    eng::Color PaintColour = eng::Color::White();
    std::vector<eng::Ref<eng::MeshRenderer>> Surfaces;
    float Rate = 0.6f;

    void Update() override;

    ENG_REFLECT(SprayPaint)
};
