/*
 * Leads from a phone call through a camera tour to a joystick walk, and ends when the player meets
 * the boss. StartLevel schedules BossCalling, LiftTheCall runs LiftTheCallNow, and that goes
 * straight on to TapToStartClick and StartNow, which hands over control. PlayerMeetBoss takes
 * control back and plays the ending. GameRunning gates the cooling of the coffee in between.
 */
#include "game/levels/office/FindBossController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/StandardFirstStage.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"

eng::Ref<FindBossController> FindBossController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { FindBossController::Instance = nullptr; });

}  // namespace

void FindBossController::Awake() { Instance = this; }

void FindBossController::Start() {
    LevelScript::Start();
    eng::Log::Info(std::string("FindBoss : ") + (FindBoss ? "True" : "False"));
    // FindBoss chooses between two variants of the level that share this code; it also decides
    // whether the player carries the mug and how long the closing text stays.
    LoadControllers(FindBoss ? "Controllers/Zoda_FindBoss" : "Controllers/Zoda_FindLaptop",
                    "Controllers/Boss_FindBoss");
    Show(BossProp(&BossHoldingObjects::TelephoneHand));
    Hide(VariableJoystickObj);
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

// The frame count runs from the level's start, so the first drop may come sooner than 20 frames
// after the first press.
void FindBossController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
    ++count;
    // Cooling goes by frames, not by time: at 60 frames a second the coffee loses 3 points a
    // second. It stops at zero, and the bar takes a fraction, so 42 percent fills 0.42.
    if (!GameRunning || count % 20 != 0 || CooffeeHeatPercent <= 0) return;
    --CooffeeHeatPercent;
    uirefs::SetFill(FillImage, static_cast<float>(CooffeeHeatPercent) / 100.0f);
    uirefs::SetText(FillText, std::to_string(CooffeeHeatPercent) + "%");
}

void FindBossController::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    StandardFirstStage();
    // Set after StandardFirstStage, so that pose 9 is the one that stays.
    SetPosRotation(gm.PlayerParentReff, 9);
    Invoke("BossCalling", 2.0f);
    ButtonSound();
}

void FindBossController::BossCalling() { PhoneCallOpening::BossCalling(); }

void FindBossController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task FindBossController::LiftTheCallNow() {
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = false});
    // Goes on without waiting for a tap; the start prompt is not part of this path.
    TapToStartClick();
}

void FindBossController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void FindBossController::TapToStartClick() {
    TapToStartOpening::TapToStartClick(*this, StartNow());
    Show(VariableJoystickObj);
}

// Lasts about 5 s before the player gets control: 1.01 s on the opening view, 2.01 s for the first
// glide and 2 s for the second.
eng::Task FindBossController::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetEquals(gm->PlayerAnimReff, 0);
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    if (FindBoss) Show(PlayerProp(&PlayerHoldingObjects::CoofeeMug));
    Hide(BossProp(&BossHoldingObjects::TelephoneHand));
    SetEquals(gm->BossAnimReff, 5);
    CrossFade(gm->BossAnimReff, "talk", 0.0f);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(1.01);
    Glide(gm->CameraReff, 3, 2.0f);
    // Slightly longer than the 2 s glide, so that it is over before the next one takes the same
    // camera.
    co_await eng::Wait(2.01);
    Glide(gm->CameraReff, 4, 1.5f);
    co_await eng::Wait(2.0);
    // The swap happens without a wait in between, so the view passes straight from the scene
    // camera to the walking one.
    Show(MyCamera);
    Hide(gm->CameraReff);
    // From here on the player moves with PlayerParent, which is why the ending poses PlayerParent
    // and not PlayerParentReff.
    if (gm->PlayerParentReff && PlayerParent) gm->PlayerParentReff->SetParent(PlayerParent.Get());
    // Ends any fast-forwarding of the tour before the joystick is switched on.
    gm->GameNormalSpeed();
    JoystickActivated = true;
    Show(TutorialImage);
    Show(FillingBarParent);
}

void FindBossController::PlayerMeetBoss() {
    JoystickActivated = false;
    Hide(ArrowAnim);
    // Stops the cooling, so the percentage stays as it was at the meeting.
    GameRunning = false;
    StartSequence(ShowBossAnim());
}

eng::Task FindBossController::ShowBossAnim() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    Hide(MyCamera);
    Show(gm->CameraReff);
    SetPosRotation(gm->CameraReff, 7);
    SetPosRotation(PlayerParent, 11);
    if (gm->BossParentReff) gm->BossParentReff->SetEuler({0.0f, 115.0f, 0.0f});
    Hide(PlayerProp(&PlayerHoldingObjects::CoofeeCup));
    SetEquals(gm->PlayerAnimReff, 3);
    SetEquals(gm->BossAnimReff, 1);
    Hide(PlayerProp(&PlayerHoldingObjects::CoofeeMug));
    const ObjectRef bossMug = BossProp(&BossHoldingObjects::CoofeeMug);
    Show(bossMug);
    co_await eng::Wait(1.0);
    // The mug changes hands whole, and its first child is hidden a second later.
    if (bossMug && bossMug->Child(0)) bossMug->Child(0)->SetActive(false);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, 2);
    Show(NotBadText);
    // Without FindBoss the wait is zero, so the text goes almost at once and the end page follows
    // 3 s sooner.
    co_await eng::Wait(FindBoss ? 3.0 : 0.0);
    Hide(NotBadText);
    Hide(FillingBarParent);
    Show(Effect1);
    Show(Effect2);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(FindBossController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, MyCamera, PlayerParent, Effect1, Effect2, TutorialImage,
                            ArrowAnim, FillingBarParent, NotBadText, VariableJoystickObj, FillImage, FillText,
                            CooffeeHeatPercent, FindBoss),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, ShowTapToStart, TapToStartClick, PlayerMeetBoss))
