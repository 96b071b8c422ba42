/*
 * Runs the level from its start to the room game: Start prepares the scene and schedules the call,
 * and lifting the call starts a task that plays the conversation and then switches the view. The
 * call steps themselves are shared code in PhoneCallOpening, and this class supplies the level's
 * objects and timings.
 */
#include "game/boxtide/BoxtideController.h"

#include "engine/core/GameObject.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/UIManager.h"

eng::Ref<BoxtideController> BoxtideController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BoxtideController::Instance = nullptr; });
}  // namespace

void BoxtideController::Awake() { Instance = this; }

void BoxtideController::Start() {
    // The base class's start runs before the level's own controllers are loaded and the opening
    // begins.
    LevelScript::Start();
    LoadControllers("", "Controllers/Boss_Eat");
    StartLevel();
}

// Unlike the usual call opening: no in-game page, the rigs and the boss's state left as they are.
void BoxtideController::StartLevel() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    gm.InitialCameraAngle();
    SetEquals(gm.PlayerAnimReff, 2);
    SetPosRotation(gm.PlayerParentReff, 1);
    SetPosRotation(gm.BossParentReff, 2);
    // The method is given by name, so renaming BossCalling means changing this string too.
    Invoke("BossCalling", 2.0f);
}

void BoxtideController::BossCalling() { PhoneCallOpening::BossCalling(); }

void BoxtideController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task BoxtideController::LiftTheCallNow() {
    const eng::Ref<BoxtideController> self(this);
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText,
                                              {.afterReturn = 1.0, .fade = true, .afterFade = 0.5, .skipOffer = false});
    // Reached only once the awaited conversation has finished, so the help text appears over the
    // room and not during the call.
    ShowGameView();
    Show(HelpText);
}

void BoxtideController::ShowGameView() {
    // The room's camera is shown before the office one is hidden, so the switch does not pass
    // through a state with neither.
    Show(CameraReff);
    if (GameManager::Instance) Hide(GameManager::Instance->CameraReff);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
}

ENG_REFLECT_IMPL(BoxtideController, LevelScript, ENG_FIELDS(CallButton, BossMainText, CameraReff, HelpText),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, ShowGameView))
