// One boss model's dress and face swaps. The placeholder rigs carry no textures, so a "material"
// here is the colour the body or face renderer takes; the swap lasts until the scene reloads.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/fx/MeshRenderer.h"

class BossHoldingIndividual : public eng::Behaviour {
public:
    static eng::Ref<BossHoldingIndividual> Instance;

    eng::Ref<eng::MeshRenderer> BodyMaterial, FaceMaterial;
    eng::Color CleanDress, CoffeeDress, CleanFace, KissFace;

    void Awake() override;
    void ChangeToCleanDress();
    void ChangeToCofeeDress();
    void ChangeToNormalFace();
    void ChangeToKissFace();

    ENG_REFLECT(BossHoldingIndividual)
};
