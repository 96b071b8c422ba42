/*
 * Stages the opening and the close of a car-painting level and leaves the painting between them to
 * the base class. When the run gate passes, Start calls StartLevel, which places the actors for
 * the phone call and schedules BossCalling. Answering the call starts LiftTheCallNow, which plays
 * the conversation and then hands over to the game view. Showresult is the closing sequence and
 * ends on the level-complete page.
 */
#include "game/levels/bosslife/PaintingCarController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<PaintingCarController> PaintingCarController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PaintingCarController::Instance = nullptr; });
}  // namespace

void PaintingCarController::Awake() { Instance = this; }

void PaintingCarController::Start() {
    CarPaintingLevel::Start();
    LoadControllers("Controllers/Zoda_PaintCar", "Controllers/Boss_PaintCar");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void PaintingCarController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 1, 2);
    Show(BossProp(&BossHoldingObjects::TelephoneHand));
    // The call is made by name, so renaming BossCalling means changing this string and its
    // ENG_METHODS entry as well.
    Invoke("BossCalling", 2.0f);
}

void PaintingCarController::BossCalling() { PhoneCallOpening::BossCalling(); }

void PaintingCarController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task PaintingCarController::LiftTheCallNow() {
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    ShowGameView();
}

eng::Task PaintingCarController::Showresult() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await BeginClosing();
    SetPosRotation(BossCar, 5);
    SetPosRotation(MyCamera, 8);
    if (gm->PlayerParentReff) {
        gm->PlayerParentReff->SetLocalScale(glm::vec3(1.25f));
        // The marker's world position as the rig's local one, and the marker's own local turn.
        if (eng::GameObject* at = Marker(7)) {
            gm->PlayerParentReff->SetLocalPosition(at->Position());
            gm->PlayerParentReff->SetLocalEuler(at->LocalEuler());
        }
    }
    Show(TimeLineBoss);
    gm->ShowFastForwardBtn();
    // This wait and the one after the closing shot add 7 s to the time BeginClosing takes.
    co_await eng::Wait(6.0);
    Hide(TimeLineBoss);
    PlaceClosingShot();
    co_await eng::Wait(1.0);
    // The fast-forward button was offered with the cut-scene, so normal speed is restored before
    // the page opens.
    gm->GameNormalSpeed();
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(PaintingCarController, CarPaintingLevel, ENG_FIELDS(CallButton, TimeLineBoss),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, Showresult))
