// What the two dressing levels share: the figure (the wife or the daughter) and her clothes, the two
// dresses, the call with the walk to the dressing spot, and the first step of a dress choice. The
// scene flag `DressForDaughter` changes which outfit changes the trousers. The dresses' relays
// (`SelectDressClick`) report to whichever of the two levels is running.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "game/levels/home_family_quiz/ChoiceSpotLevel.h"

class DressLevel : public ChoiceSpotLevel {
public:
    ObjectRef WifeDress1, WifeDress2, WifeDress3;
    eng::Ref<eng::MeshRenderer> WifePant, WifeShoes;
    std::shared_ptr<eng::Material> PantMaterial, ShoesMaterial;
    eng::Ref<eng::Animator> WifeAnimator;
    eng::Ref<eng::BoxCollider> Dress1, Dress2;
    bool DressForDaughter = false;
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<float> AudioClips_Level;  // the voices' tones: [0] the boss's call, then the level's own

    void LiftTheCall();
    eng::Task LiftTheCallNow();
    // The tapped dress (1 or 2); each level goes on its own way after the first step.
    virtual eng::Task DressSelected(int index) = 0;

    ENG_REFLECT(DressLevel)

protected:
    const char* BossController() const override { return "Controllers/Boss_Dress"; }
    // The figure changes clothes as the dress and the flag say; the prompt goes.
    void PutOnDress(int index);
    void PlayVoice(int index);
};
