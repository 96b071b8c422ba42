#include "game/levels/home_family_quiz/DragHandleCopies.h"

#include "engine/core/Reflect.h"
#include "game/levels/bosslife/BossRashController.h"

namespace {
void SetIceEffect(bool on) {
    // The ice pack lives only inside the rash level; outside it there is no effect to switch.
    if (BossRashController::Instance && BossRashController::Instance->IceEffect)
        BossRashController::Instance->IceEffect->EmissionEnabled = on;
}
}  // namespace

void DragMassage::AfterHintsPressed() {
    if (HandsAnim) HandsAnim->SetInteger("Equals", 1);
}

void DragMassage::Released() {
    if (HandsAnim) HandsAnim->SetInteger("Equals", 0);
}

void DragBossRash::WithRashLevelPressed() { SetIceEffect(true); }

void DragBossRash::Released() { SetIceEffect(false); }

ENG_REFLECT_IMPL(DragMassage, BoundedDragHandle, ENG_FIELDS(HandsAnim), ENG_METHODS())
ENG_REFLECT_IMPL(DragBossRash, BoundedDragHandle, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(DragTrimmer, BoundedDragHandle, ENG_FIELDS(), ENG_METHODS())
