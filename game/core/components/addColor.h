// Paints every vertex of its own mesh (the object's own copy) in `startCol` on each activation.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/fx/MeshRenderer.h"

class addColor : public eng::Behaviour {
public:
    eng::Color startCol{0.0f, 0.0f, 0.0f, 1.0f};

    void OnEnable() override;
    void paintBlack();

    ENG_REFLECT(addColor)

private:
    eng::Ref<eng::MeshRenderer> mesh;
};
