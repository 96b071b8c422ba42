/*
 * Leaves the opening to the shared `PhoneCallOpening` steps, then moves one cursor, `index`,
 * forward through `AllListGF` as the two buttons are pressed. A like runs as a coroutine that ends
 * either in the complete page or in `PassOver`, the step that a reject takes at once. `PassOver`
 * marks the current profile, advances the cursor and shows the next profile or the fail page.
 */
#include "game/levels/office/FindBossGfController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<FindBossGfController> FindBossGfController::Instance;

namespace {
// The constant exists for its initialiser, which registers the callback that clears the static
// `Instance` on a statics reset.
const bool kReset = eng::Statics::OnReset([] { FindBossGfController::Instance = nullptr; });
}  // namespace

void FindBossGfController::Awake() { Instance = this; }

void FindBossGfController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "");
    // When the gate does not pass here, `Update` starts the level once `WalkEnded` reports true.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void FindBossGfController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void FindBossGfController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions);
    Hide(GameManager::Instance->BossParentReff);  // the boss is only a voice on the phone here
}

void FindBossGfController::BossCalling() { PhoneCallOpening::BossCalling(); }

void FindBossGfController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task FindBossGfController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText);
    Show(PhoneImage);
    SetPosRotation(gm->CameraReff, 3);
    co_await eng::Wait(1.0);
}

// ---- like and reject ----

eng::GameObject* FindBossGfController::Current() {
    // `PassOver` leaves `index` one past the end after the last profile, so this range test is
    // needed; `Frame` and `PassOver` accept the null.
    if (index < 0 || index >= static_cast<int>(AllListGF.size()) || !AllListGF[index]) {
        eng::Log::Error(eng::Str("FindBossGfController: no profile ", index, " in `AllListGF`"));
        return nullptr;
    }
    return AllListGF[index].Get();
}

// The picture's frame and one of its two marks (0 rejected, 1 liked); the buttons go.
void FindBossGfController::Frame(eng::GameObject* profile, const eng::Color& colour, int mark) {
    // A null profile, or one without a picture and both buttons, is left as it is, so callers can
    // pass the result of `Current` unchecked.
    if (!profile || profile->ChildCount() < 3) return;
    eng::GameObject* picture = profile->Child(0);
    if (mark < picture->ChildCount()) picture->Child(mark)->SetActive(true);
    if (auto* image = picture->GetComponent<eng::UiImage>()) image->Colour = colour;
    profile->Child(1)->SetActive(false);
    profile->Child(2)->SetActive(false);
}

void FindBossGfController::CorreceBtnPressed(bool status) {
    if (LevelOver()) return;
    StartSequence(Like(status));
}

eng::Task FindBossGfController::Like(bool status) {
    eng::GameObject* profile = Current();
    // The liked look comes first whatever `status` says; the verdict follows a second later. A
    // match reaches the complete page 1.6 s after the press (1.0 + 0.1 + 0.5).
    Frame(profile, CorrectImage, 1);
    co_await eng::Wait(1.0);
    if (status) {
        co_await eng::Wait(0.1);
        Show(MatchedText);
        co_await eng::Wait(0.5);
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
        co_return;
    }
    if (profile) {
        if (auto* image = profile->Child(0)->GetComponent<eng::UiImage>()) image->Colour = WrongImage;
    }
    Show(NotMathedText);
    co_await eng::Wait(1.0);
    PassOver();
    Hide(NotMathedText);
}

// The argument is ignored, so rejecting the matching profile also just moves on, and since `index`
// never goes back she cannot be reached again.
void FindBossGfController::WrongBtnPressed(bool) {
    if (LevelOver()) return;
    PassOver();
}

void FindBossGfController::PassOver() {
    eng::GameObject* profile = Current();
    // The last profile stays in place because nothing follows it: with 5 profiles, `index` 4 is
    // not below 4, so no slide starts.
    if (profile && index < static_cast<int>(AllListGF.size()) - 1 && MovePos) {
        eng::Tween::MoveTo(profile, MovePos->Position(), 1.0f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(profile, eng::Axis::Z, MovePos->Euler().z, 1.0f).SetEase(eng::Ease::Linear);
    }
    Frame(profile, WrongImage, 0);
    // The cap relies on one indicator per profile. With 5 of each, passing over the last takes
    // `index` from 4 to 5, which is outside the list and leads to the fail page.
    index = std::min(index + 1, static_cast<int>(ShowTickOrWrong.size()));
    if (index < static_cast<int>(AllListGF.size())) {
        Show(AllListGF[index]);
        ShowALlTickMarks(index);
    } else if (UIManager::Instance) {
        UIManager::Instance->ShowLevelFailPage();
    }
}

// Clears the whole row first so that one indicator at most is lit; an index out of range leaves
// them all hidden.
void FindBossGfController::ShowALlTickMarks(int MyIndex) {
    HideAll(ShowTickOrWrong);
    if (MyIndex >= 0 && MyIndex < static_cast<int>(ShowTickOrWrong.size())) Show(ShowTickOrWrong[MyIndex]);
}

ENG_REFLECT_IMPL(FindBossGfController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, AllListGF, ShowTickOrWrong, PhoneImage, MovePos, CorrectImage,
                            WrongImage, RunObjTemp, index, MatchedText, NotMathedText),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, CorreceBtnPressed, WrongBtnPressed,
                             ShowALlTickMarks))
