/*
 * Runs the photo level in two parts: story beats, where timeline signals pause the director and
 * show bubbles, and a camera stage driven by polled input. TapToContinueClick sets CameraStarted
 * and so opens the camera stage. From then on a held finger raises the camera, FixedUpdate tests
 * whether the boss is in the centre of the view, and Update fills the shutter while he is and
 * AllowToTakePic is set. A photo clears AllowToTakePic and advances PicIndex; the last one starts
 * ShowPhone, and SendToHR leads from there to the win page.
 */
#include "game/levels/bosslife/BossStealingMoney.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SoundManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"
#include "game/levels/bosslife/TestScript.h"

eng::Ref<BossStealingMoney> BossStealingMoney::Instance;
int BossStealingMoney::PicIndex = 0;

namespace {
// PicIndex is static and would carry its count into the next run, so it is cleared here as well as
// in Start.
const bool kReset = eng::Statics::OnReset([] {
    BossStealingMoney::Instance = nullptr;
    BossStealingMoney::PicIndex = 0;
});

// An Euler reading as a signed angle, so easing never goes the long way round through 0 and 360.
float Signed(float degrees) {
    // The remainder lies between -360 and 360, and one turn is then added or taken off: 350
    // becomes -10 and -200 becomes 160, while exactly 180 or -180 stays as it is.
    const float a = std::fmod(degrees, 360.0f);
    return a > 180.0f ? a - 360.0f : (a < -180.0f ? a + 360.0f : a);
}
}  // namespace

void BossStealingMoney::Awake() { Instance = this; }

// The level's own camera and sub-scenes take over; the intro timeline plays by its own setting and
// offers the tap from its first signal.
void BossStealingMoney::Start() {
    LevelScript::Start();
    PicIndex = 0;
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (gm) {
        if (gm->CameraReff && !Positions.empty() && Positions[0]) gm->CameraReff->SetPosition(Positions[0]->Position());
        gm->ShowHidePlayerBossCam(false, false, false);
        Hide(gm->LightsParent);
    }
    Show(Group1);
    if (MainCamera) {
        const glm::vec3 euler = MainCamera->Owner().LocalEuler();
        // Seeds the eased angles from the camera's own pose, so the first drag moves on from there
        // and does not jump to zero.
        look_ = {Signed(euler.x), Signed(euler.y)};
    }
}

// PicIndex is both the number of photos taken and the index of the next shot. With four shots it
// allows 0 to 3 and turns false at 4, which stops the shutter, the view and the boss test.
bool BossStealingMoney::PhotosRemain() const { return PicIndex < static_cast<int>(TestScriptHolder.size()); }

void BossStealingMoney::Update() {
    if (eng::Input::GetMouseButton(0)) {
        Shutter();
        // RaiseCamera hides CameraObject, so this test holds only on the first frame of a hold and
        // the raising animation is not restarted on later ones.
        if (CameraStarted && CameraObject && CameraObject->ActiveSelf()) RaiseCamera();
    }
    if (eng::Input::GetMouseButtonUp(0)) LowerCamera();
    Look();
}

// ---- the shutter ----

void BossStealingMoney::Shutter() {
    // One frame without the boss or without permission empties the bar completely, so the hold
    // must be unbroken; no part of it is carried over.
    if (!AllowToTakePic || !PhotosRemain() || !BossCatched) {
        EmptyShutter();
        return;
    }
    Show(FillEffectParent);
    // A fixed rate in game time, however long the game has been running.
    shutterSeconds_ += eng::Time::DeltaTime();
    // The percentage is worked out from the summed seconds, not added up frame by frame, so
    // rounding does not build up. Half of the 1.5 s gives 0.75 / 1.5 * 1000 = 500, a half-full
    // bar, and a long frame is capped at 1000.
    FillPercentage =
        std::min(kShutterFull, static_cast<int>(std::lround(shutterSeconds_ / kShutterSeconds * kShutterFull)));
    if (FillEffectFill) FillEffectFill->SetFillAmount(static_cast<float>(FillPercentage) / kShutterFull);
    if (FillPercentage >= kShutterFull) TakePhoto();
}

void BossStealingMoney::EmptyShutter() {
    if (FillEffectFill) FillEffectFill->SetFillAmount(0.0f);
    Hide(FillEffectParent);
    FillPercentage = 0;
    shutterSeconds_ = 0.0f;
}

// Relies on Shutter having checked PhotosRemain, which keeps PicIndex inside TestScriptHolder for
// the lookup below.
void BossStealingMoney::TakePhoto() {
    // Allows one photo per permission: the next frame of the same hold falls into EmptyShutter
    // until AllowPicTrue is called again.
    AllowToTakePic = false;
    FillPercentage = 0;
    shutterSeconds_ = 0.0f;
    Hide(FollowBossText);
    // Tested before PicIndex goes up: with four shots the last is taken at PicIndex 3, and 3 >= 3
    // starts the phone.
    if (PicIndex >= static_cast<int>(TestScriptHolder.size()) - 1) StartSequence(ShowPhone());
    Hide(FillEffectParent);
    // The flash waits 0.1 s before it shows, so TakeScreenshot below is called ahead of it.
    StartSequence(ShowFlashEffect());
    if (const eng::Ref<TestScript>& shot = TestScriptHolder[PicIndex]) shot->TakeScreenshot();
    ++PicIndex;
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
    // PicIndex has already moved on, so the photo just taken is one below it. A tick list shorter
    // than the shots leaves the later photos without a tick.
    if (PicIndex - 1 < static_cast<int>(TickMarks.size())) Show(TickMarks[PicIndex - 1]);
}

// ---- the camera in hand ----

void BossStealingMoney::RaiseCamera() {
    _isRotating = true;
    _mouseReference = eng::Input::MousePosition();
    if (Director_2) Director_2->Play();
    Hide(CameraObject);
    Show(CameraObjectAnim);
    Hide(HoldToClick);
    Hide(HelpHand);
}

void BossStealingMoney::LowerCamera() {
    // A hidden CameraObject means the camera is raised, so a release that raised nothing skips
    // this block. The two lines after it run on any release.
    if (CameraStarted && CameraObject && !CameraObject->ActiveSelf()) {
        _isRotating = false;
        Show(CameraObject);
        if (CameraObjectAnim) CameraObjectAnim->Owner().SetActive(false);
        Hide(CamLenseUI);
        EmptyShutter();
        ZoomTo(70.0f);
    }
    Hide(FollowBossText);
    if (PicIndex <= 3 && AllowToTakePic) Show(HoldToClick);
}

// A second finger on the screen holds the view still; the shutter goes on.
void BossStealingMoney::Look() {
    if (!_isRotating || !PhotosRemain() || !eng::Input::GetMouseButton(0) || eng::Input::TouchCount() > 1) return;
    const float dt = eng::Time::DeltaTime();
    // The drag adds to target angles that are clamped at once, so dragging on past a limit stores
    // nothing that would have to be dragged back.
    rotationX = std::clamp(rotationX + eng::Input::GetAxis("Mouse X") * sensX * dt, minX, maxX);
    rotationY = std::clamp(rotationY + eng::Input::GetAxis("Mouse Y") * sensY * dt, minY, maxY);
    if (!MainCamera) return;
    // Covers a share of the remaining gap each frame: at 60 frames a second 1.5 / 60 = 0.025 of
    // it. The clamp matters for frames longer than about 0.67 s, where the step would otherwise
    // overshoot the target.
    const float step = std::clamp(1.5f * dt, 0.0f, 1.0f);
    // The pitch follows the negated value, so a positive vertical drag lowers the x angle.
    look_.x += (-rotationY - look_.x) * step;
    look_.y += (rotationX - look_.y) * step;
    MainCamera->Owner().SetLocalEuler({look_.x, look_.y, 0.0f});
}

// The boss is in the middle of the view when the camera's centre ray meets his layer.
void BossStealingMoney::FixedUpdate() {
    if (!CameraStarted || !PhotosRemain() || !MainCamera) return;
    const eng::GameObject& camera = MainCamera->Owner();
    // The mask leaves out the other layers, so nothing on them can block the ray or count as a
    // hit. The result is kept until the next physics step, and Shutter reads it in between.
    BossCatched = eng::Physics::Raycast(camera.Position(), camera.Forward(), std::numeric_limits<float>::infinity(),
                                        eng::Layers::Mask("BossCharacter"))
                      .has_value();
}

// Called by CamAnimDone when the camera is up. It brings the viewfinder and the zoom only;
// permission to shoot stays with AllowPicTrue and AllowPicFalse.
void BossStealingMoney::AllowPicTrueNow() {
    if (!PhotosRemain()) return;
    Show(CamLenseUI);
    if (PicIndex == 0) Show(FollowBossText);
    ZoomTo(25.0f);
}

void BossStealingMoney::ZoomTo(float fieldOfView) {
    if (!MainCamera) return;
    // Starts from the current field of view, so a release in the middle of zooming in turns back
    // from there without a jump. The callbacks are given by name and must follow any rename.
    eng::Tween::Value(this, MainCamera->FieldOfView, fieldOfView, 0.25f)
        .SetEase(eng::Ease::Linear)
        .OnUpdate(this, "changeFillValue")
        .OnComplete(this, "ZoomCameraDone");
}

void BossStealingMoney::changeFillValue(float newValue) {
    if (MainCamera) MainCamera->FieldOfView = newValue;
}

void BossStealingMoney::ZoomCameraDone() {}

// ---- timeline signals and buttons ----

void BossStealingMoney::StopTimeline() { TimelineStoryLevel::PauseNow(Director.Get()); }

void BossStealingMoney::TapToStartClick() {
    TapToStartOpening::HideTapToStart();
    StartSequence(StartLevel());
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

eng::Task BossStealingMoney::StartLevel() {
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (Director) Director->Play();
    co_await eng::Wait(1.0);
}

// This pause ends by itself after 3 s through StartInTime, unlike the one in ShowStealingTimeline,
// which waits for a tap.
void BossStealingMoney::StopTimeline_2() {
    if (Director) Director->Pause();
    Show(ThinkBubble_1);
    Invoke("StartInTime", 3.0f);
}

void BossStealingMoney::StartInTime() {
    if (Director) Director->Play();
    Hide(ThinkBubble_1);
}

void BossStealingMoney::ShowStealingTimeline() {
    if (Director) Director->Pause();
    Show(ThinkBubble_2);
    Show(TapToContinue);
}

// Leaves the director paused: the tap moves from Group1 to the camera stage in Group2, and the
// timeline goes on only when something plays it again.
void BossStealingMoney::TapToContinueClick() {
    Hide(ThinkBubble_2);
    Hide(TapToContinue);
    Show(HoldToClick);
    Hide(Group1);
    Show(Group2);
    // Until this is set, RaiseCamera is not reached and FixedUpdate does not look for the boss.
    CameraStarted = true;
    if (MainCamera) MainCamera->Owner().SetActive(true);
    Show(TickMarkParent);
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

void BossStealingMoney::StartTimeline() {
    if (Director) Director->Play();
}

void BossStealingMoney::AllowPicTrue() { AllowToTakePic = true; }
void BossStealingMoney::AllowPicFalse() { AllowToTakePic = false; }
void BossStealingMoney::FinalCamAngle() { StartSequence(ShowPhone()); }
void BossStealingMoney::SendToHR() { StartSequence(ShowLC()); }
void BossStealingMoney::ShowLevelComplete() { UIManager::Instance->ShowLevelCompletePage(); }
void BossStealingMoney::ShowLevelFail() { UIManager::Instance->ShowLevelFailPage(); }

// ---- sequences ----

eng::Task BossStealingMoney::ShowFlashEffect() {
    co_await eng::Wait(0.1);
    Show(FlashPic);
    co_await eng::Wait(0.2);
    Hide(FlashPic);
}

// The phone appears 1.25 s after the start, which leaves the 0.25 s zoom time to finish first.
eng::Task BossStealingMoney::ShowPhone() {
    co_await eng::Wait(0.25);
    Hide(CamLenseUI);
    ZoomTo(75.0f);
    co_await eng::Wait(1.0);
    Show(PhoneParent);
    Hide(TickMarkParent);
}

eng::Task BossStealingMoney::ShowLC() {
    Hide(PhoneParent);
    // The photo camera goes off with its sub-scene, then Group3 gets 2 s on screen before the win
    // page covers it.
    if (MainCamera) MainCamera->Owner().SetActive(false);
    Hide(Group2);
    Show(Group3);
    co_await eng::Wait(2.0);
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(BossStealingMoney, LevelScript,
                 ENG_FIELDS(Positions, TickMarks, Group1, Group2, Group3, CamLenseUI, FlashPic, HelpHand, ThinkBubble_1,
                            ThinkBubble_2, TapToContinue, HoldToClick, TickMarkParent, Director, Director_2, MainCamera,
                            AllowToTakePic, FillEffectParent, FillEffectFill, FillPercentage, CameraStarted,
                            CameraObjectAnim, CameraObject, FollowBossText, TestScriptHolder, _mouseReference,
                            _isRotating, BossCatched, minX, maxX, minY, maxY, sensX, sensY, rotationY, rotationX,
                            PhoneParent),
                 ENG_METHODS(StopTimeline, TapToStartClick, StopTimeline_2, StartInTime, ShowStealingTimeline,
                             TapToContinueClick, StartTimeline, AllowPicTrue, AllowPicFalse, FinalCamAngle, SendToHR,
                             ShowLevelComplete, ShowLevelFail, AllowPicTrueNow, changeFillValue, ZoomCameraDone,
                             StartLevel, ShowFlashEffect, ShowPhone, ShowLC))
