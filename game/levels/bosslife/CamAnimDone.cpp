/*
 * Forwards animation events, reaching the photo level through its shared Instance, so ShowCamUI
 * does nothing while no such level exists.
 */
#include "game/levels/bosslife/CamAnimDone.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/levels/bosslife/BossStealingMoney.h"

void CamAnimDone::Vibrate() { eng::Platform::Haptics().Play(eng::HapticKind::Medium); }

void CamAnimDone::ShowCamUI() {
    if (BossStealingMoney::Instance) BossStealingMoney::Instance->AllowPicTrueNow();
}

ENG_REFLECT_IMPL(CamAnimDone, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Vibrate, ShowCamUI))
