/*
 * Runs the counter search up to the point where objects can be tapped: the run gate releases
 * `StartLevel`, the phone opening follows, and `LiftTheCallNow` swaps the office camera for the
 * drawn room. From there on `FindableObject_1` works on this class's public counters, lists and
 * effects through `Instance`, so the end of the level is decided there.
 */
#include "game/levels/office/FindingController_1.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/levels/office/OfficeSearchOpening.h"

eng::Ref<FindingController_1> FindingController_1::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { FindingController_1::Instance = nullptr; });
}

void FindingController_1::Awake() { Instance = this; }

void FindingController_1::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Calling");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void FindingController_1::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void FindingController_1::StartLevel() { OfficeSearchOpening::StartLevel(*this, AllPositions); }

void FindingController_1::BossCalling() { PhoneCallOpening::BossCalling(); }

void FindingController_1::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task FindingController_1::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Awaited first, so the list and the room appear after the call sequence is over.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText,
                                              {.afterReturn = 0.0, .fade = true, .afterFade = 0.5, .skipOffer = false});
    if (HideSportsArea) Hide(gm->SportsAreaParent);
    Show(FindingObjectsUI);
    if (!HelpImage) Show(gm->SkipButton);
    // The search is shown without the office camera, so no camera position is set here, unlike in
    // `FindingController`.
    Hide(gm->CameraReff);
    Show(DrawObjects);
}

void FindingController_1::startGameNow() {
    GameManager& gm = *GameManager::Instance;
    gm.GameNormalSpeed();
    gm.ShowHidePlayerBossCam(true, true, true);
    SetPosRotation(gm.CameraReff, 0);
    Show(FindingObjectsUI);
}

ENG_REFLECT_IMPL(FindingController_1, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, FindingObjectsUI, HelpImage, DrawObjects, Effect_1, Effect_2,
                            FindableObjects, ObjectsFound, CountText, RemainingObjects, HideSportsArea),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, startGameNow))
