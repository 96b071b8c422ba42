#include "game/levels/storyline/IntroController.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/OptionPulse.h"
#include "game/core/SetPosRotation.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<IntroController> IntroController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { IntroController::Instance = nullptr; });

void Show(const IntroController::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetEquals(const eng::Ref<eng::Animator>& animator, int value) {
    if (animator) animator->SetInteger("Equals", value);
}

void LoadController(const eng::Ref<eng::Animator>& animator, const std::string& path, const char* rig) {
    if (!animator) {
        eng::Log::Warning(eng::Str("IntroController: the ", rig, " rig has no animator; \"", path, "\" is not loaded"));
        return;
    }
    std::shared_ptr<eng::AnimatorController> controller = eng::Resources::Load<eng::AnimatorController>(path);
    if (!controller) {
        eng::Log::Error(eng::Str("IntroController: no animation controller \"", path, "\"; the ", rig,
                                 " rig keeps the one it has"));
        return;
    }
    animator->SetController(std::move(controller));
}
}  // namespace

void IntroController::Awake() { Instance = this; }

void IntroController::Start() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) {
        eng::Log::Error("IntroController: no GameManager in the scene; the intro does not start");
        return;
    }
    LoadController(gm->PlayerAnimReff, "Controllers/Player_AnimController", "player");
    LoadController(gm->BossAnimReff, "Controllers/Boss_Intro", "boss");
    StartSequence(StartIntro());
    Show(gm->BossCabinBooksSelf, false);
    Show(gm->EmployeeOfYear, true);
}

void IntroController::SetPosRotation(const ObjectRef& Target, int Index) {
    ::SetPosRotation(Target.Get(), AllPositions, Index);
}

void IntroController::MoveToMarker(const ObjectRef& Target, int Index, float seconds) {
    if (Index < 0 || Index >= static_cast<int>(AllPositions.size()) || !AllPositions[Index]) {
        eng::Log::Warning(eng::Str("IntroController: `AllPositions` has no marker ", Index, "; nothing moves"));
        return;
    }
    eng::Tween::MoveTo(Target, AllPositions[Index]->Position(), seconds).SetEase(eng::Ease::Linear);
}

void IntroController::ShowBubble(int index) {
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
    co_await eng::Wait(1.0);
    for (const ObjectRef& bubble : BossSpeakTexts) Show(bubble, false);
}

void IntroController::ThanksBtwDoIGetMyOwnCabin(ObjectRef OtherButton) {
    AnswerChosen(OtherButton);
    StartSequence(ShowCabinReply());
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

void IntroController::IWillProveYouWrong(ObjectRef OtherButton) {
    AnswerChosen(OtherButton);
    StartSequence(WalkToDesk(2));
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

void IntroController::YesBoss(ObjectRef OtherButton) {
    AnswerChosen(OtherButton);
    StartSequence(WalkToDesk(3));
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

eng::Task IntroController::StartIntro() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    SetPosRotation(gm.CameraReff, 17);
    SetPosRotation(gm.BossParentReff, 16);
    MoveToMarker(gm.PlayerParentReff, 0, 2.5f);
    MoveToMarker(gm.CameraReff, 1, 2.5f);
    co_await eng::Wait(2.6);
    SetEquals(gm.PlayerAnimReff, 1);
    co_await eng::Wait(0.5);
    ShowBubble(0);
    SetEquals(gm.BossAnimReff, 1);
    if (gm.PlayerParentReff && AllPositions.size() > 2 && AllPositions[2]) {
        gm.PlayerParentReff->SetPosition(AllPositions[2]->Position());
    }
    SetPosRotation(gm.CameraReff, 3);
    if (!OptionsArray.empty() && OptionsArray[0])
        OptionsArray[0]->SetActive(true);
    else
        eng::Log::Error("IntroController: `OptionsArray` has no first panel; the intro cannot go on");
}

eng::Task IntroController::ShowCabinReply() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    co_await eng::Wait(1.5);
    ShowBubble(1);
    SetPosRotation(gm.CameraReff, 3);
    SetEquals(gm.BossAnimReff, 5);
    co_await eng::Wait(2.0);
    if (OptionsArray.size() > 1 && OptionsArray[1])
        OptionsArray[1]->SetActive(true);
    else
        eng::Log::Error("IntroController: `OptionsArray` has no second panel; the intro cannot go on");
}

eng::Task IntroController::WalkToDesk(int bubble) {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    co_await eng::Wait(1.5);
    ShowBubble(bubble);
    SetPosRotation(gm.CameraReff, 3);
    SetEquals(gm.BossAnimReff, 2);
    co_await eng::Wait(3.5);
    SetEquals(gm.BossAnimReff, 6);
    StartSequence(HideBubbles());
    co_await eng::Wait(2.0);
    SetEquals(gm.BossAnimReff, 3);
    MoveToMarker(gm.BossParentReff, 5, 2.0f);
    co_await eng::Wait(1.5);
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    co_await eng::Wait(0.6);
    SetPosRotation(gm.BossParentReff, 8);
    SetPosRotation(gm.PlayerParentReff, 9);
    SetEquals(gm.PlayerAnimReff, 1);
    SetEquals(gm.BossAnimReff, 4);
    SetPosRotation(gm.CameraReff, 12);
    co_await eng::Wait(1.0);
    MoveToMarker(gm.PlayerParentReff, 13, 2.0f);
    eng::Tween::RotateTo(gm.PlayerParentReff, eng::Axis::Y, -190.0f, 1.0f).SetEase(eng::Ease::Linear);
    SetEquals(gm.PlayerAnimReff, 0);
    gm.JustIncreaseLevel();
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    co_await eng::Wait(2.1);
    eng::SceneManager& scenes = eng::Engine::Current().Scenes();
    scenes.Load(scenes.ActiveName());
}

ENG_REFLECT_IMPL(IntroController, eng::Behaviour, ENG_FIELDS(AllPositions, OptionsArray, BossSpeakTexts),
                 ENG_METHODS(ThanksBtwDoIGetMyOwnCabin, IWillProveYouWrong, YesBoss, StartIntro, ShowCabinReply))
