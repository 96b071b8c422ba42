// The surface a scrub brush works on: on Awake the renderer `Surface` gets a plane of `Cells` x
// `Cells` cells (10 x 10 units, facing +y: turn its object to stand it up), every vertex coloured
// `StartColour`. Red is the progress the brush counts, so a dirty or unpainted start keeps red at
// most 0.9. It sits on an active object above the surface, which may start hidden (the brush reads
// its colours from the level's first frame).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/fx/MeshRenderer.h"

class ScrubSurface : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> Surface;
    int Cells = 30;
    eng::Color StartColour{0.2f, 0.2f, 0.25f, 1.0f};

    void Awake() override;

    ENG_REFLECT(ScrubSurface)
};
