/*
 * Plays a scripted interview as a chain of timed sequences. `Start` or `Update` launches
 * `StartLevel` depending on the walk gate, the call leads through `LiftTheCallNow` to the first
 * answer panel, and each answer handler goes through `Answer` to a sequence that ends in the next
 * panel or in the win. `BossNumber` counts from 1 and picks the job title, the picture and the
 * interviewer, while the spoken lines and panels are picked by fixed index in the sequences.
 */
#include "game/levels/storyline/GiveInterviewController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<GiveInterviewController> GiveInterviewController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { GiveInterviewController::Instance = nullptr; });

// Null when the manager, the phone or its parent is missing, so callers test the result. `Start`
// hides this object and `BossCalling` brings it back.
eng::GameObject* DeskPhoneParent() {
    GameManager* gm = GameManager::Instance.Get();
    return gm && gm->MobilePhoneRinging3d ? gm->MobilePhoneRinging3d->Parent() : nullptr;
}

void SetChildShown(const eng::Ref<eng::GameObject>& parent, int index, bool shown) {
    if (!parent) return;
    if (eng::GameObject* child = parent->Child(index)) child->SetActive(shown);
}

void HidePages() {
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
}
}  // namespace

void GiveInterviewController::Awake() { Instance = this; }

void GiveInterviewController::Start() {
    LevelScript::Start();
    if (eng::GameObject* phone = DeskPhoneParent()) phone->SetActive(false);
    LoadControllers("Controllers/Zoda_GiveInterview", "");
    // `BossNumber` counts from 1, so 3 takes entry 2; a number outside the list leaves the title's
    // text as it was.
    if (JobTitle && BossNumber >= 1 && BossNumber <= static_cast<int>(JobTitleString.size()))
        JobTitle->SetText(JobTitleString[BossNumber - 1]);
    // The gate is asked first, but the pages are hidden whichever way it answers, so a level still
    // waiting for its walk has them hidden too. The opening sequence starts only after that.
    const bool opensNow = RunGate::Passes(RunObjTemp);
    HidePages();
    if (opensNow) StartSequence(StartLevel());
}

void GiveInterviewController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartSequence(StartLevel());
}

eng::Task GiveInterviewController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The pictures are walked by the number of interviewers, so `BossProfilePics` needs its
    // children in the same order as `BossAnimators`.
    for (int i = 0; i < static_cast<int>(BossAnimators.size()); ++i) SetChildShown(BossProfilePics, i, false);
    SetChildShown(BossProfilePics, BossNumber - 1, true);
    gm->ShowHidePlayerBossCam(false, false, false);
    gm->ShowZodaRandomAimation();
    gm->InitialCameraAngle();
    SetPosRotation(gm->PlayerParentReff, 0);

    co_await eng::Wait(0.5);
    if (ApplyForJobUI) {
        Show(ApplyForJobUI);
        const glm::vec3 local = ApplyForJobUI->LocalPosition();
        // The form's height in the scene is where it ends up, so it is read before the form is
        // moved to the centre. It pops up there, then after 2 s rises or drops to that height
        // while shrinking to 0.35; its sideways offset stays 0.
        const float height = local.y;
        ApplyForJobUI->SetLocalPosition(glm::vec3(0.0f));
        eng::Tween::ScaleFrom(ApplyForJobUI, glm::vec3(0.1f, 0.1f, 1.0f), 0.5f).SetEase(eng::Ease::Linear);
        eng::Tween::MoveLocalTo(ApplyForJobUI, eng::Axis::Y, height, 0.5f).SetDelay(2.0f).SetEase(eng::Ease::Linear);
        eng::Tween::ScaleTo(ApplyForJobUI, eng::Axis::XY, 0.35f, 0.5f).SetDelay(2.0f).SetEase(eng::Ease::Linear);
    }

    // These 2 s match the delay of the form's tweens, so the call comes in as the form starts to
    // move away.
    co_await eng::Wait(2.0);
    Show(CallingInLaptop);
    BossCalling();
}

void GiveInterviewController::BossCalling() {
    PhoneCallOpening::BossCalling();
    if (eng::GameObject* phone = DeskPhoneParent()) phone->SetActive(true);
}

void GiveInterviewController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task GiveInterviewController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (gm->MobilePhoneRinging3d) {
        // The phone's collider goes off once the call is taken, so the phone can no longer be hit
        // during the interview.
        if (auto* collider = gm->MobilePhoneRinging3d->GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
    }
    if (ApplyForJobUI)
        eng::Tween::MoveLocalTo(ApplyForJobUI, eng::Axis::X, ApplyForJobUI->LocalPosition().x - 400.0f, 0.5f)
            .SetEase(eng::Ease::Linear);

    // Matches the 0.5 s slide to the left above; a shorter wait would hide the form while it is
    // still moving.
    co_await eng::Wait(0.5);
    Hide(ApplyForJobUI);
    Show(JobTitleUI);
    Show(gm->SkipButton);
    Hide(CallingInLaptop);
    Show(InterviewGuyParent);
    // Everyone is hidden before the chosen interviewer and picture are shown; the other way round,
    // the loop would hide them again.
    for (int i = 0; i < static_cast<int>(BossAnimators.size()); ++i) {
        if (BossAnimators[i]) BossAnimators[i]->Owner().SetActive(false);
        SetChildShown(BossProfilePics, i, false);
    }
    Show(Interviewer());
    SetChildShown(BossProfilePics, BossNumber - 1, true);

    co_await eng::Wait(1.0);
    InterviewerLine(0);

    co_await eng::Wait(1.5);
    ShowPanel(0);
}

void GiveInterviewController::ShowBossText(int index, bool show) {
    // Clearing all lines first keeps at most one on screen. With `show` false the index is not
    // looked at, and with a bad index the old line is gone before the error is logged.
    HideAll(BossTextArray);
    if (!show) return;
    if (index >= 0 && index < static_cast<int>(BossTextArray.size()))
        Show(BossTextArray[index]);
    else
        eng::Log::Error(eng::Str("GiveInterviewController: `BossTextArray` has no line ", index, " (",
                                 BossTextArray.size(), " set); the line is not shown"));
}

void GiveInterviewController::InterviewerLine(int k) {
    ShowBossText(k, true);
    CrossFade(Interviewer(), "Talk", 0.01f);
}

LevelScript::AnimatorRef GiveInterviewController::Interviewer() const {
    // Null for a number outside 1 to the list's size, so a level with a wrong `BossNumber` has no
    // interviewer to show or animate.
    if (BossNumber >= 1 && BossNumber <= static_cast<int>(BossAnimators.size())) return BossAnimators[BossNumber - 1];
    return nullptr;
}

void GiveInterviewController::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
}

// `OtherButton` is the button that was not chosen; it goes to `OptionPulse` together with the
// panels.
void GiveInterviewController::Answer(const ObjectRef& OtherButton, eng::Task sequence) {
    HideAllOptions(OtherButton);
    ButtonSound();
    StartSequence(std::move(sequence));
}

void GiveInterviewController::LevelComplete() {
    if (UIManager::Instance)
        UIManager::Instance->ShowLevelCompletePage();
    else
        eng::Log::Error("GiveInterviewController: no UIManager in the scene; the win is not shown");
}

// ---- answers ----

void GiveInterviewController::Answer1_1(ObjectRef OtherButton) { Answer(OtherButton, Show1_1()); }
void GiveInterviewController::Answer1_2(ObjectRef OtherButton) { Answer(OtherButton, Show1_2()); }
void GiveInterviewController::Answer2_1(ObjectRef OtherButton) { Answer(OtherButton, Show2_1()); }
void GiveInterviewController::Answer2_2(ObjectRef OtherButton) { Answer(OtherButton, Show2_2()); }
void GiveInterviewController::Answer_1(ObjectRef OtherButton) { Answer(OtherButton, Show_1()); }
void GiveInterviewController::Answer_3(ObjectRef OtherButton) { Answer(OtherButton, Show_3()); }
void GiveInterviewController::Answer_2(ObjectRef OtherButton) { Answer(OtherButton, Show_2()); }
void GiveInterviewController::Answer_2N(ObjectRef OtherButton) { Answer(OtherButton, Show_2N()); }

// Both dance buttons call this one; the button not chosen tells which was picked.
void GiveInterviewController::Answer_4(ObjectRef OtherButton) {
    // The name is that of the button left over: if "Answer_1_G" was not chosen, the pick is dance
    // 1, which `Show_4` plays as "Dance2". Any other name, or no button, gives dance 2 and
    // "Dance1".
    const int dance = OtherButton && OtherButton->Name() == "Answer_1_G" ? 1 : 2;
    eng::Log::Info(eng::Str("OtherButton ", OtherButton ? OtherButton->Name() : std::string("(none)")));
    Answer(OtherButton, Show_4(dance));
}

// ---- sequences ----

eng::Task GiveInterviewController::LineThenPanel(int line, int panel) {
    co_await eng::Wait(1.0);
    InterviewerLine(line);
    co_await eng::Wait(1.5);
    ShowPanel(panel);
}

eng::Task GiveInterviewController::LineThenComplete(int line, double wait) {
    co_await eng::Wait(1.0);
    InterviewerLine(line);
    co_await eng::Wait(wait);
    LevelComplete();
}

eng::Task GiveInterviewController::Show1_1() { return LineThenPanel(1, 1); }
eng::Task GiveInterviewController::Show1_2() { return LineThenPanel(1, 1); }
eng::Task GiveInterviewController::Show2_1() { return LineThenComplete(2, 1.25); }
eng::Task GiveInterviewController::Show2_2() { return LineThenComplete(3, 1.25); }

eng::Task GiveInterviewController::Show_1() {
    co_await eng::Wait(1.0);
    InterviewerLine(1);
    co_await eng::Wait(5.0);
    InterviewerLine(2);
    co_await eng::Wait(1.5);
    ShowPanel(1);
}

eng::Task GiveInterviewController::Show_3() { return LineThenPanel(1, 1); }

eng::Task GiveInterviewController::Show_4(int dance) {
    const char* danceState = dance == 1 ? "Dance2" : "Dance1";
    const ObjectRef dancer = PlayerObject ? ObjectRef(&PlayerObject->Owner()) : nullptr;
    co_await eng::Wait(1.5);
    SetPosRotation(dancer, 2);
    // The camera takes the marker's world position but its local rotation, so both need parents
    // that are turned alike for the view to match the marker.
    if (eng::GameObject* marker = Marker(3); marker && CameraObject) {
        CameraObject->SetPosition(marker->Position());
        CameraObject->SetLocalRotation(marker->LocalRotation());
    }
    // Only hides the line on screen for the length of the dance; the 0 plays no part.
    ShowBossText(0, false);
    CrossFade(PlayerObject, danceState, 0.01f);

    co_await eng::Wait(4.0);
    // Undoes the move to the dance: the dancer returns to marker 0 and the camera to marker 1,
    // before the interviewer speaks again. Panel 2 follows 7 s after the answer.
    SetPosRotation(dancer, 0);
    if (eng::GameObject* marker = Marker(1); marker && CameraObject) {
        CameraObject->SetPosition(marker->Position());
        CameraObject->SetLocalRotation(marker->LocalRotation());
    }
    CrossFade(PlayerObject, "Idle", 0.01f);
    InterviewerLine(2);

    co_await eng::Wait(1.5);
    ShowPanel(2);
}

eng::Task GiveInterviewController::Show_2() { return LineThenComplete(3, 1.5); }
eng::Task GiveInterviewController::Show_2N() { return LineThenComplete(4, 1.5); }

ENG_REFLECT_IMPL(GiveInterviewController, LevelScript,
                 ENG_FIELDS(BossTextArray, CallButton, ApplyForJobUI, JobTitleUI, CallingInLaptop, InterviewGuyParent,
                            BossProfilePics, CameraObject, BossAnimators, PlayerObject, JobTitleString, JobTitle,
                            BossNumber),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, HideAllOptions, Answer1_1, Answer1_2,
                             Answer2_1, Answer2_2, Answer_1, Answer_2, Answer_2N, Answer_3, Answer_4))
