/*
 * Opens the secret-eating level with the boss's call and then hands over to the eating view.
 * `Start` resets the level and enters `StartLevel` at once or, after a walk, through `Update`.
 * Lifting the call prepares the meeting room, awaits the shared call sequence and ends in
 * `ShowGameView`. The eating itself lies in the base class.
 */
#include "game/levels/home_family_quiz/EatingController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/DirectUpgrade.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"

eng::Ref<EatingController> EatingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { EatingController::Instance = nullptr; });

// The office-upgrade view in place of the walk or the call; the view clears the flag.
constexpr DirectUpgrade kDirectUpgrade{.form = DirectUpgrade::Form::OfficeView, .detourWhenWalkDue = true};
}  // namespace

void EatingController::Awake() { Instance = this; }

void EatingController::Start() {
    // The base class starts first; the catch count and the controllers are set on top of it.
    EatingLevel::Start();
    CatchedTimes = 0;
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Eat");
    if (RunGate::Passes(RunObjTemp, kDirectUpgrade)) StartLevel();
}

void EatingController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void EatingController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions, kDirectUpgrade);
}

void EatingController::BossCalling() { PhoneCallOpening::BossCalling(); }

void EatingController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task EatingController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The room is arranged before the call is awaited, so it is already in place when the eating
    // view opens.
    if (UpdateOfficeController::Instance) Hide(UpdateOfficeController::Instance->MeetingRoom_Parent);
    if (MeetingRoomTemp) {
        // Leaves only the selected room on: with three children and selection 1, child 1 is shown
        // and 0 and 2 are hidden. A selection outside the range hides them all.
        for (int i = 0; i < MeetingRoomTemp->ChildCount(); ++i)
            MeetingRoomTemp->Child(i)->SetActive(i == gm->MeetingRoom_Selected);
    }
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    ShowGameView();
}

// Tests the manager itself because it is also registered as a method of its own and can be entered
// without the call.
void EatingController::ShowGameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    SetPosRotation(gm->BossParentReff, 3);
    SetEquals(gm->BossAnimReff, 1);
    if (gm->BossHoldings) Show(gm->BossHoldings->EyeVision);
    // This is the level's own camera, while the next line hides the manager's camera of the same
    // name. Switching on first leaves no moment without a camera.
    Show(CameraReff);
    Hide(gm->CameraReff);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    // Shown last, once the boss is posed and the pages are gone, as the cue that play begins.
    Show(TapToEat);
}

ENG_REFLECT_IMPL(EatingController, EatingLevel, ENG_FIELDS(),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, ShowGameView))
