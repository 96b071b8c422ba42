/*
 * Plays the intro as timed sequences that pose and move the game manager's player, boss and
 * camera. Start launches StartIntro, which ends by opening panel 0; an answer then clears the old
 * bubble through AnswerChosen and starts its reply. ThanksBtwDoIGetMyOwnCabin leads to
 * ShowCabinReply and panel 1, the other two answers to WalkToDesk, which reloads the scene. The
 * sequences overlap and are joined only by their delays, so the waits must be changed together.
 */
#include "game/levels/storyline/IntroController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/OptionPulse.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<IntroController> IntroController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { IntroController::Instance = nullptr; });
}  // namespace

void IntroController::Awake() { Instance = this; }

void IntroController::Start() {
    LevelScript::Start();
    GameManager* gm = GameManager::Instance.Get();
    // The sequences that move the actors dereference the game manager, so the intro must not start
    // without one.
    if (!gm) {
        eng::Log::Error("IntroController: no GameManager in the scene; the intro does not start");
        return;
    }
    LoadControllers("Controllers/Player_AnimController", "Controllers/Boss_Intro");
    StartSequence(StartIntro());
    Hide(gm->BossCabinBooksSelf);
    Show(gm->EmployeeOfYear);
}

void IntroController::ShowBubble(int index) {
    // A negative index, one past the end and an empty entry all end in the warning, and the
    // calling sequence runs on.
    if (index >= 0 && index < static_cast<int>(BossSpeakTexts.size()) && BossSpeakTexts[index]) {
        BossSpeakTexts[index]->SetActive(true);
    } else {
        eng::Log::Warning(
            eng::Str("IntroController: `BossSpeakTexts` has no bubble ", index, "; the boss says nothing"));
    }
}

void IntroController::AnswerChosen(const ObjectRef& OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(HideBubbles());
}

eng::Task IntroController::HideBubbles() {
    // Must stay below the 1.5 s the replies wait: the old bubble goes at 1.0 s and the new one
    // shows at 1.5 s. A longer wait here would hide the new one.
    co_await eng::Wait(1.0);
    HideAll(BossSpeakTexts);
}

void IntroController::ThanksBtwDoIGetMyOwnCabin(ObjectRef OtherButton) {
    AnswerChosen(OtherButton);
    StartSequence(ShowCabinReply());
    ButtonSound();
}

void IntroController::IWillProveYouWrong(ObjectRef OtherButton) {
    AnswerChosen(OtherButton);
    StartSequence(WalkToDesk(2));
    ButtonSound();
}

void IntroController::YesBoss(ObjectRef OtherButton) {
    AnswerChosen(OtherButton);
    StartSequence(WalkToDesk(3));
    ButtonSound();
}

eng::Task IntroController::StartIntro() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    SetPosRotation(gm->CameraReff, 17);
    SetPosRotation(gm->BossParentReff, 16);
    MoveToMarker(gm->PlayerParentReff, 0, 2.5f);
    MoveToMarker(gm->CameraReff, 1, 2.5f);
    // Slightly longer than the 2.5 s given to both moves, so the player arrives before her
    // animation changes.
    co_await eng::Wait(2.6);
    SetEquals(gm->PlayerAnimReff, 1);
    co_await eng::Wait(0.5);
    ShowBubble(0);
    SetEquals(gm->BossAnimReff, 1);
    if (gm->PlayerParentReff && Marker(2)) gm->PlayerParentReff->SetPosition(Marker(2)->Position());
    SetPosRotation(gm->CameraReff, 3);
    ShowPanel(0);
}

eng::Task IntroController::ShowCabinReply() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    ShowBubble(1);
    SetPosRotation(gm->CameraReff, 3);
    SetEquals(gm->BossAnimReff, 5);
    co_await eng::Wait(2.0);
    ShowPanel(1);
}

eng::Task IntroController::WalkToDesk(int bubble) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    ShowBubble(bubble);
    SetPosRotation(gm->CameraReff, 3);
    SetEquals(gm->BossAnimReff, 2);
    co_await eng::Wait(3.5);
    SetEquals(gm->BossAnimReff, 6);
    // Not awaited: the bubble goes 1 s later, about 6 s after the answer, while this sequence
    // counts its own 2 s.
    StartSequence(HideBubbles());
    co_await eng::Wait(2.0);
    SetEquals(gm->BossAnimReff, 3);
    MoveToMarker(gm->BossParentReff, 5, 2.0f);
    co_await eng::Wait(1.5);
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // Together with the 1.5 s above this makes 2.1 s, just over the boss's 2.0 s move, so the jump
    // to marker 8 comes after that move has ended.
    co_await eng::Wait(0.6);
    SetPosRotation(gm->BossParentReff, 8);
    SetPosRotation(gm->PlayerParentReff, 9);
    SetEquals(gm->PlayerAnimReff, 1);
    SetEquals(gm->BossAnimReff, 4);
    SetPosRotation(gm->CameraReff, 12);
    co_await eng::Wait(1.0);
    MoveToMarker(gm->PlayerParentReff, 13, 2.0f);
    TurnTo(gm->PlayerParentReff, eng::Axis::Y, -190.0f, 1.0f);
    SetEquals(gm->PlayerAnimReff, 0);
    gm->JustIncreaseLevel();
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    // Outlasts the player's 2.0 s walk. The load comes last, once the counter has already moved
    // on.
    co_await eng::Wait(2.1);
    eng::SceneManager& scenes = eng::Engine::Current().Scenes();
    scenes.Load(scenes.ActiveName());
}

ENG_REFLECT_IMPL(IntroController, LevelScript, ENG_FIELDS(BossSpeakTexts),
                 ENG_METHODS(ThanksBtwDoIGetMyOwnCabin, IWillProveYouWrong, YesBoss, StartIntro, ShowCabinReply))
