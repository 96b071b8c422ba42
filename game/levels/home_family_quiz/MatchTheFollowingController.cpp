/*
 * Runs a matching level from the phone call to the complete or fail page. StartLevel sets up the
 * scene and schedules the call; LiftTheCallNow shows the board and sets StartDrawing, which opens
 * the input in Update. Press and Release then share the current rope, its first item and two
 * marker sprites, and every accepted rope raises TotalAnswered, right or wrong. The fourth one
 * closes the input and starts AllDone, which picks the page from CorrectAnswers.
 */
#include "game/levels/home_family_quiz/MatchTheFollowingController.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/levels/home_family_quiz/CheckMyColum.h"
#include "game/levels/home_family_quiz/MatchRopes.h"
#include "game/levels/home_family_quiz/RopeParentScript.h"

eng::Ref<MatchTheFollowingController> MatchTheFollowingController::Instance;

namespace {
// Drops the static reference whenever the engine resets its statics, so it does not carry over
// into another run.
const bool kReset = eng::Statics::OnReset([] { MatchTheFollowingController::Instance = nullptr; });

void ButtonClick() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

// The item's marker (child 0) shown; its sprite renderer.
eng::SpriteRenderer* ShowMarker(eng::GameObject& item) {
    // An item without children still works: it gets no marker, and callers must accept null for
    // the sprite.
    if (item.ChildCount() == 0) {
        eng::Log::Warning(eng::Str("MatchTheFollowingController: item \"", item.Name(), "\" has no marker"));
        return nullptr;
    }
    eng::GameObject* marker = item.Child(0);
    marker->SetActive(true);
    return marker->GetComponent<eng::SpriteRenderer>();
}

void PlaceChild(eng::GameObject& rope, int index, const eng::GameObject& at) {
    // A rope with too few children keeps its nodes where they are. Press uses child 1 for the
    // start and Release child 2 for the end.
    if (index < rope.ChildCount()) rope.Child(index)->SetPosition(at.Position());
}
}  // namespace

void MatchTheFollowingController::Awake() {
    Instance = this;
    // The game's own camera replaces the assigned one when it is available, so pointer rays start
    // from the view the level moves around.
    if (GameManager::Instance && GameManager::Instance->CameraReff)
        MainCam = GameManager::Instance->CameraReff->GetComponent<eng::CameraComponent>();
}

void MatchTheFollowingController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "");
    // When the gate holds the level back, Update starts it after the walk.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void MatchTheFollowingController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
    // Presses count only between the end of the call and the fourth accepted rope.
    if (AllMatchAnswered || !StartDrawing) return;
    if (eng::Input::GetMouseButtonDown(0)) Press();
    if (eng::Input::GetMouseButtonUp(0)) Release();
}

// ---- the opening ----

void MatchTheFollowingController::StartLevel() {
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 1, 2);
    GameManager& gm = *GameManager::Instance;
    HideAll(gm.CleanTableObjectsHide);
    HideAll(gm.BossCabinChairs);
    Hide(gm.BossChairReff);
    Hide(gm.BossParentReff);
    HideAll(gm.BossTableObjectsHide);
    // The method is named by a string, so renaming BossCalling means changing this text too.
    Invoke("BossCalling", 2.0f);
}

void MatchTheFollowingController::BossCalling() { PhoneCallOpening::BossCalling(); }

void MatchTheFollowingController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task MatchTheFollowingController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText);
    co_await eng::Wait(0.25);
    // Set only after the call and a short pause, so touches made during the opening draw no rope.
    StartDrawing = true;
    Show(MatchFollowingObject);
    SetPosRotation(gm->CameraReff, 3);
    Show(HelpImage);
}

// ---- drawing ----

void MatchTheFollowingController::Press() {
    const matchropes::ItemHit hit = matchropes::ItemUnderPointer(MainCam.Get());
    if (!hit.item) return;
    // Forgets the markers of the previous pair. Otherwise dropping this rope would hide the
    // markers of a pair already accepted.
    Sprite_1 = nullptr;
    Sprite_2 = nullptr;
    RopeParentScript* rope = matchropes::CreateRope(RopeRefference, hit.point);
    if (!rope) return;
    NewRopeParent = CurrentRope = ObjectRef(&rope->Owner());
    StartPoint = rope->StartPoint;
    DragPoint = rope->EndPoint;
    ropeCreated = true;
    eng::GameObject& item = hit.item->Owner();
    // The rope was created where the ray hit; its start is now moved to the item's own position,
    // so it does not hang from the edge that was touched.
    PlaceChild(rope->Owner(), 1, item);
    Sprite_1 = ShowMarker(item);
    StartedObjName = ObjectRef(&item);
    MyFirstColum = hit.item->Colum;
    MyIndex = hit.item->MyIndex;
    ButtonClick();
}

void MatchTheFollowingController::Release() {
    if (!NewRopeParent) return;  // no rope is being dragged
    const matchropes::ItemHit hit = matchropes::ItemUnderPointer(MainCam.Get());
    if (!hit.item) {
        // Letting go over empty space makes no sound, while letting go over an unsuitable item,
        // below, does.
        DropRope();
        return;
    }
    eng::GameObject& item = hit.item->Owner();
    // The second item must differ from the first in both name and column; a missing first item
    // also counts as unsuitable.
    const bool otherColumn = StartedObjName && item.Name() != StartedObjName->Name() && hit.item->Colum != MyFirstColum;
    if (!otherColumn) {
        DropRope();
        ButtonClick();
        return;
    }
    // The strand's collider is turned off here, and the drag point is released from the pointer
    // while its reference is still held.
    matchropes::FixRope(*NewRopeParent, DragPoint, false);
    // Must run before NewRopeParent is cleared on the way down.
    PlaceChild(*NewRopeParent, 2, item);
    Sprite_2 = ShowMarker(item);
    NewRopeParent = CurrentRope = StartPoint = DragPoint = nullptr;
    // Both items lose their colliders whether the answer is right or wrong, so each can be used in
    // one accepted rope only.
    matchropes::RetireItem(item);
    if (StartedObjName) matchropes::RetireItem(*StartedObjName);
    if (hit.item->MyIndex == MyIndex) {
        ++CorrectAnswers;
        eng::Log::Error(eng::Str("CorrectAnswer : ", CorrectAnswers));
    } else {
        // Only a wrong pair changes its markers; a right one keeps the sprites they already had.
        // Either marker may be null.
        if (Sprite_1) Sprite_1->Sprite = RedSprite;
        if (Sprite_2) Sprite_2->Sprite = RedSprite;
        eng::Log::Error("WrongAnswer");
    }
    ++TotalAnswered;
    // Counts accepted ropes, not correct ones: three right and one wrong reach 4 and end the level
    // with CorrectAnswers at 3. Setting AllMatchAnswered first stops further drawing while AllDone
    // waits.
    if (TotalAnswered >= 4) {
        AllMatchAnswered = true;
        StartSequence(AllDone());
    }
    ButtonClick();
}

void MatchTheFollowingController::DropRope() {
    if (DragPoint && DragPoint->Parent()) eng::Destroy(DragPoint->Parent());
    NewRopeParent = CurrentRope = StartPoint = DragPoint = nullptr;
    // Hides the marker that Press showed, so the first item looks unused and can start another
    // rope; its collider was never removed.
    if (Sprite_1) Sprite_1->Owner().SetActive(false);
    if (Sprite_2) Sprite_2->Owner().SetActive(false);
}

eng::Task MatchTheFollowingController::AllDone() {
    // All four pairs must match for the complete page, which comes after 0.5 s; one mistake leads
    // to the fail page after 0.2 s.
    if (CorrectAnswers >= 4) {
        co_await eng::Wait(0.5);
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    } else {
        co_await eng::Wait(0.2);
        if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
    }
}

ENG_REFLECT_IMPL(MatchTheFollowingController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, HelpImage, MatchFollowingObject, StartDrawing, MainCam,
                            RopeRefference, NewRopeParent, CurrentRope, StartPoint, DragPoint, ropeCreated,
                            AllMatchAnswered, StartedObjName, MyFirstColum, MyIndex, CorrectAnswers, TotalAnswered,
                            Sprite_1, Sprite_2, RedSprite, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, AllDone))
