/*
 * Changes a boss's look by setting the colour of two renderers, one for the body and one for the
 * face. The four Change methods differ only in the renderer and colour they hand to Paint, so
 * dress and face change independently.
 */
#include "game/core/BossHoldingIndividual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

eng::Ref<BossHoldingIndividual> BossHoldingIndividual::Instance;

namespace {
void Paint(const eng::Ref<eng::MeshRenderer>& renderer, const eng::Color& colour, const char* field,
           const BossHoldingIndividual& owner) {
    // A renderer left unset costs only a warning with the object's path and the field's name; the
    // other swap still works.
    if (!renderer) {
        eng::Log::Warning(eng::Str(owner.Owner().Path(), ": BossHoldingIndividual.", field, " is not set"));
        return;
    }
    renderer->Colour = colour;
}
}  // namespace

void BossHoldingIndividual::Awake() {
    // The handle moves to whichever model awoke last. Painting here replaces the colours the
    // renderers came with, so CleanDress and CleanFace decide the starting look.
    Instance = this;
    ChangeToCleanDress();
    ChangeToNormalFace();
}

void BossHoldingIndividual::ChangeToCleanDress() { Paint(BodyMaterial, CleanDress, "BodyMaterial", *this); }
void BossHoldingIndividual::ChangeToCofeeDress() { Paint(BodyMaterial, CoffeeDress, "BodyMaterial", *this); }
void BossHoldingIndividual::ChangeToNormalFace() { Paint(FaceMaterial, CleanFace, "FaceMaterial", *this); }
void BossHoldingIndividual::ChangeToKissFace() { Paint(FaceMaterial, KissFace, "FaceMaterial", *this); }

ENG_REFLECT_IMPL(BossHoldingIndividual, eng::Behaviour,
                 ENG_FIELDS(BodyMaterial, FaceMaterial, CleanDress, CoffeeDress, CleanFace, KissFace),
                 ENG_METHODS(ChangeToCleanDress, ChangeToCofeeDress, ChangeToNormalFace, ChangeToKissFace))
