/*
 * Repeats a search round through a state machine that `Update` ticks every frame. `SetupGameplay`
 * picks a sleeper and enters `ReadyToFind`; `ReadyToFindUpdate` casts the aim ray, switches
 * between `ReadyToFind` and `Found`, and measures the hold in `totalTime`. A full hold goes to
 * `OnSleepingCaught`, which counts it and either schedules the next `SetupGameplay` or ends the
 * level. `Init` has to build the machine before `SetupGameplay` runs, because that method uses it
 * without a null test.
 */
#include "game/levels/office/FindEmployeesSleepingController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"

eng::Ref<FindEmployeesSleepingController> FindEmployeesSleepingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { FindEmployeesSleepingController::Instance = nullptr; });
const bool kStateNames =
    eng::RegisterEnumNames<LevelState>("LevelState", {{"None", 0}, {"ReadyToFind", 1}, {"Found", 2}, {"Caught", 3}});

// These names are passed straight to `Animator::Play`, so they have to match the states of the
// employees' animators.
constexpr const char* kIdle = "root|Sitting_Idle";
constexpr const char* kSleeping = "root|Sitting_Sleeping";
constexpr const char* kSleepingCaught = "root|Sitting_Idle_Shock_Sleeping";
}  // namespace

// Derives both references from the animator. Without an animator or a collider the employee can
// still be picked as sleeper, but the ray test in `ReadyToFindUpdate` can then never match.
void Characters::Init() {
    transform = animator ? &animator->Owner() : nullptr;
    collider = transform ? transform->GetComponent<eng::Collider>() : nullptr;
}

void FindEmployeesSleepingController::Awake() {
    Instance = this;
    uirefs::SetText(progressText, "");
    uirefs::SetFill(levelProgressImage, 0.0f);
}

void FindEmployeesSleepingController::Start() {
    LevelScript::Start();
    StartSequence(StartSequenceSteps());
}

eng::Task FindEmployeesSleepingController::StartSequenceSteps() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    TapToStartOpening::ShowTapToStart();
    Hide(gm->BossParentReff);
    Hide(gm->CameraReff);
    Init();
    co_await eng::NextFrame();
    // Stopped one frame after the start; `StartLevel` enables the director and plays it after the
    // tap.
    if (playableDirector) playableDirector->Stop();
}

void FindEmployeesSleepingController::Init() {
    stateMachine = std::make_unique<Machine>();
    using State = StateMachineUtility::SimpleState<LevelState>;
    // `ReadyToFind` and `Found` share one update because the same ray decides both entering and
    // leaving the aim. `Caught` only eases the view back, and `None` has no update, so nothing is
    // searched before the first `SetupGameplay`.
    for (const LevelState key : {LevelState::None, LevelState::ReadyToFind, LevelState::Found, LevelState::Caught}) {
        auto state = std::make_shared<State>(key);
        if (key == LevelState::ReadyToFind || key == LevelState::Found)
            state->onUpdate.push_back([this] { ReadyToFindUpdate(); });
        if (key == LevelState::Caught) state->onUpdate.push_back([this] { ReadyToCaughtUpdate(); });
        stateMachine->AddState(state);
    }
    // The callbacks capture `this`, which holds because the controller itself owns the machine.
    stateMachine->onStateChange.push_back(
        [this](Machine::State*, Machine::State* next) { OnStateChange(next->State()); });
    UpdateText();
}

void FindEmployeesSleepingController::StartLevel() {
    TapToStartOpening::HideTapToStart();
    if (playableDirector) {
        playableDirector->SetEnabled(true);
        playableDirector->Play();
    }
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
}

// Nothing in this class calls it; it is listed in `ENG_METHODS` so that it can be reached by name.
// It swaps the cameras, opens the search interface and begins the first round.
void FindEmployeesSleepingController::OnTimelineFinished() {
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    eng::Log::Error("OnTimelineFinished");
    Show(camera2);
    Hide(camera1);
    Show(uiParent);
    Hide(zodaCharacter);
    if (playableDirector) playableDirector->SetEnabled(false);
    SetupGameplay();
    UpdateText();
}

void FindEmployeesSleepingController::Update() {
    if (stateMachine) stateMachine->Update();
    if (!levelProgressImage) return;
    // A `maxCanFind` of 0 would divide by zero, so it counts as an empty bar.
    const float target = maxCanFind == 0
                             ? 0.0f
                             : std::clamp(static_cast<float>(totalFound) / static_cast<float>(maxCanFind), 0.0f, 1.0f);
    const float fill = levelProgressImage->FillAmount;
    // Moves a share of the remaining distance each frame. With 1 of 4 found and a 1/60 s frame,
    // the share is 0.05 and the bar goes from 0 to 0.0125. The clamp stops a frame longer than 1/3
    // s from overshooting.
    levelProgressImage->SetFillAmount(fill + (target - fill) * std::clamp(3.0f * eng::Time::DeltaTime(), 0.0f, 1.0f));
}

void FindEmployeesSleepingController::UpdateText() {
    uirefs::SetText(progressText, std::to_string(totalFound) + "/" + std::to_string(maxCanFind));
}

void FindEmployeesSleepingController::SetupGameplay() {
    // The flags still hold the previous round here, so skipping `isSleeping` keeps the last
    // sleeper from being picked again. More than one catch therefore needs at least two employees.
    // The pointers lead into `characters`, which must not be resized while one is kept.
    std::vector<Characters*> candidates;
    for (Characters& c : characters)
        if (!c.isSleeping) candidates.push_back(&c);
    if (candidates.empty()) {
        eng::Log::Error("FindEmployeesSleepingController: no employee is left to fall asleep");
        return;
    }
    // The size is passed as the upper bound, so `Range` has to exclude it for the index to stay
    // valid.
    currentSleepingCharater =
        candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
    // Resets everyone, not just the new sleeper: the employee caught last leaves the shocked pose
    // here and, with the flag cleared, can be picked again in the round after this one.
    for (Characters& c : characters) {
        c.Init();
        c.isSleeping = &c == currentSleepingCharater;
        if (c.animator) c.animator->Play(c.isSleeping ? kSleeping : kIdle);
        SetShown(c.zzzParticles, c.isSleeping);
    }
    stateMachine->ChangeState(LevelState::ReadyToFind);
}

// Each change restarts the hold clock. Entering `Caught` also turns swiping off and hides both
// panels until the next round; the hold bar is emptied only on the return to `ReadyToFind`.
void FindEmployeesSleepingController::OnStateChange(LevelState next) {
    totalTime = 0.0f;
    const bool searching = next == LevelState::ReadyToFind || next == LevelState::Found;
    if (rotateCamWithSwipeClamp) rotateCamWithSwipeClamp->SetEnabled(searching);
    SetShown(findingUI, next == LevelState::ReadyToFind);
    SetShown(detectingUI, next == LevelState::Found);
    if (next == LevelState::ReadyToFind) uirefs::SetFill(detectionProgress, 0.0f);
}

void FindEmployeesSleepingController::ReadyToFindUpdate() {
    // A missing ray origin gives no hit and is handled like aiming at nothing. The ray reaches 50
    // units.
    const std::optional<eng::RaycastHit> hit =
        raycastDetectionPosition
            ? eng::Physics::Raycast(raycastDetectionPosition->Position(), raycastDetectionPosition->Forward(), 50.0f,
                                    layerMaskForRaycast)
            : std::nullopt;
    const bool onSleeper = hit && currentSleepingCharater && currentSleepingCharater->collider &&
                           hit->collider == currentSleepingCharater->collider.Get();
    if (onSleeper) {
        // Requested on every frame of the hold, so the hold can only build up if changing to the
        // current state does not call `OnStateChange`, which zeroes `totalTime`.
        stateMachine->ChangeState(LevelState::Found);
        if (totalTime < maxTime) {
            totalTime += eng::Time::DeltaTime();
            // At 1.5 s of 3 the fill is 0.5 and the view is 90 - 10 * 0.5 = 85 degrees. The early
            // return matters: the easing at the end would pull the view back towards 90.
            const float fill = std::clamp(totalTime / maxTime, 0.0f, 1.0f);
            uirefs::SetFill(detectionProgress, fill);
            if (raycastCamera) raycastCamera->FieldOfView = fovAtNormal - (fovAtNormal - fovAtDetection) * fill;
            return;
        }
        totalTime = 0.0f;
        uirefs::SetFill(detectionProgress, 1.0f);
        // Runs before the change to `Caught`, and its `SetupGameplay` call is delayed, so the new
        // round's `ReadyToFind` comes after `Caught` and is not overwritten by it.
        OnSleepingCaught();
        stateMachine->ChangeState(LevelState::Caught);
    } else {
        stateMachine->ChangeState(LevelState::ReadyToFind);
        // Slipping off the sleeper loses the whole hold; no partial progress is kept.
        totalTime = 0.0f;
        uirefs::SetFill(detectionProgress, 0.0f);
    }
    EaseFieldOfView(5.0f);
}

void FindEmployeesSleepingController::ReadyToCaughtUpdate() { EaseFieldOfView(5.0f); }

void FindEmployeesSleepingController::EaseFieldOfView(float rate) {
    if (!raycastCamera) return;
    const float fov = raycastCamera->FieldOfView;
    // At rate 5 and a 1/60 s frame the share is about 0.083, so 80 degrees becomes about 80.8. The
    // clamp keeps a long frame from passing `fovAtNormal`.
    raycastCamera->FieldOfView = fov + (fovAtNormal - fov) * std::clamp(rate * eng::Time::DeltaTime(), 0.0f, 1.0f);
}

void FindEmployeesSleepingController::OnSleepingCaught() {
    if (currentSleepingCharater) {
        Hide(currentSleepingCharater->zzzParticles);
        if (currentSleepingCharater->animator) currentSleepingCharater->animator->Play(kSleepingCaught);
    }
    ++totalFound;
    UpdateText();
    Invoke("DisplayBubble", 1.0f);
    // With `maxCanFind` 4, catches 1 to 3 schedule another round. The fourth schedules none, so
    // the machine stays in `Caught` behind the complete page.
    if (totalFound < maxCanFind) {
        Invoke("SetupGameplay", 2.0f);
        return;
    }
    Hide(uiParent);
    eng::Log::Error("Level finish");
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

void FindEmployeesSleepingController::DisplayBubble() {
    if (!messageBubble) return;
    messageBubble->SetActive(true);
    // The bubble pops in at triple size and shrinks to normal in 0.5 s. It hides 1 s after
    // appearing, 2 s after the catch, which is when the next round is due.
    messageBubble->SetLocalScale(glm::vec3(3.0f));
    eng::Tween::ScaleTo(messageBubble.Get(), glm::vec3(1.0f), 0.5f);
    InvokeAfter(1.0f, [this] { Hide(messageBubble); });
}

LevelState FindEmployeesSleepingController::CurrentState() const {
    const Machine::State* current = stateMachine ? stateMachine->Current() : nullptr;
    return current ? current->State() : LevelState::None;
}

// Only the content fields are listed; `transform` and `collider` are derived by `Init`.
ENG_RECORD_IMPL(Characters, ENG_FIELDS(animator, zzzParticles))

ENG_REFLECT_IMPL(FindEmployeesSleepingController, LevelScript,
                 ENG_FIELDS(characters, levelProgressImage, detectionProgress, progressText, layerMaskForRaycast,
                            raycastDetectionPosition, raycastCamera, uiParent, findingUI, detectingUI, zodaCharacter,
                            camera1, camera2, messageBubble, maxCanFind, playableDirector, rotateCamWithSwipeClamp),
                 ENG_METHODS(StartLevel, OnTimelineFinished, SetupGameplay, DisplayBubble))
