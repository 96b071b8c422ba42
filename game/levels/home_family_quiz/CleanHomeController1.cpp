/*
 * Opens the carpet room from a tap instead of a call. `StartLevel` stages the player alone with
 * her cup and paper and shows the tap prompt. `OnTapToStart` then hands the `StartAnimation`
 * coroutine to the shared opening, and that coroutine ends in the base class's `ShowGameView`.
 */
#include "game/levels/home_family_quiz/CleanHomeController1.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/SetPosRotation.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<CleanHomeController1> CleanHomeController1::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CleanHomeController1::Instance = nullptr; });
}  // namespace

void CleanHomeController1::Awake() { Instance = this; }

void CleanHomeController1::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Boss_CleanHome", "");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CleanHomeController1::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (carpetLevel) Show(carpetLevel->KitchenCarpet);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, false, true);
    SetPosRotation(gm->PlayerParentReff, 2);
    Show(PlayerProp(&PlayerHoldingObjects::BossCup));
    Show(PlayerProp(&PlayerHoldingObjects::BossPaper));
    ::SetPosRotation(gm->CameraReff.Get(), gm->CamInitialPositions, 3);
    TapToStartOpening::ShowTapToStart();
}

// `StartAnimation` uses the manager without testing it, so the tap is ignored here when there is
// none.
void CleanHomeController1::OnTapToStart() {
    if (!GameManager::Instance) return;
    TapToStartOpening::BossFormTap(*this, StartAnimation());
}

eng::Task CleanHomeController1::StartAnimation() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    Show(bubble);
    // Puts away what `StartLevel` placed in her hands before the thinking pose starts.
    Hide(PlayerProp(&PlayerHoldingObjects::BossCup));
    Hide(PlayerProp(&PlayerHoldingObjects::BossPaper));
    CrossFade(gm->PlayerAnimReff, "Thinking", 0.0f);
    co_await eng::Wait(4.0);
    Hide(bubble);
    // The fade starts half a second before `ShowGameView` switches scenes. From the start of the
    // coroutine to the carpet room it takes 1 + 4 + 0.5 = 5.5 s.
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    co_await eng::Wait(0.5);
    Hide(gm->SkipButton);
    ShowGameView();
}

ENG_REFLECT_IMPL(CleanHomeController1, CleanHomeLevel, ENG_FIELDS(bubble),
                 ENG_METHODS(StartLevel, OnTapToStart, StartAnimation))
