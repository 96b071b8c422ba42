/*
 * Plays the coffee story as a chain of timed coroutines, each ending in a prompt, a choice panel
 * or a timeline. The call leads to the walk and the tap to serve, Serve spills the cup and opens
 * panel 0, and the answer runs Cleaning or NewTrousers. Those two set Status, then hand the
 * picture to PlayableDir_1, whose later stops open panels 1 and 2. ShowLCLF reads Status at the
 * end, so it must be set before the suspense timeline starts. Poses, moves and camera cuts go by
 * marker numbers and by waits fitted to the move times.
 */
#include "game/levels/office/CooffeeController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossCharacterScript.h"
#include "game/core/BossHoldingIndividual.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/SoundSource.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<CooffeeController> CooffeeController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CooffeeController::Instance = nullptr; });

LevelScript::ObjectRef Character() {
    return PlayerCharacter::Instance ? LevelScript::ObjectRef(&PlayerCharacter::Instance->Owner()) : nullptr;
}

// Takes a pointer to member, so one lookup serves the phone, cup, napkin and trousers; it gives
// null when the manager or the holdings are absent.
LevelScript::ObjectRef Holding(LevelScript::ObjectRef PlayerHoldingObjects::*prop) {
    const GameManager* gm = GameManager::Instance.Get();
    return gm && gm->PlayerHoldings ? (*gm->PlayerHoldings).*prop : nullptr;
}
}  // namespace

void CooffeeController::Awake() { Instance = this; }

void CooffeeController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Player_AnimController", "Controllers/Boss_AnimController");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CooffeeController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void CooffeeController::StartLevel() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, true, true);
    gm->InitialCameraAngle();
    SetEquals(gm->PlayerAnimReff, 2);  // at her desk: no random idle here
    SetPosRotation(gm->PlayerParentReff, 28);
    SetEquals(gm->BossAnimReff, 4);
    SetPosRotation(gm->BossParentReff, 29);
    Invoke("BossCalling", 2.0f);
}

void CooffeeController::BossCalling() { PhoneCallOpening::BossCalling(); }

void CooffeeController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

// The waits up to the cut add up to 6.8 s (1.5 + 0.8 + 3.0 + 1.0 + 0.5) and the three shots after
// it take 3.6 s more, so the serve prompt comes about 10.4 s after the start at normal speed.
eng::Task CooffeeController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const ObjectRef phone = Holding(&PlayerHoldingObjects::PhoneObject);
    co_await eng::Wait(1.5);
    Hide(gm->PhoneOnTable);
    Show(gm->PhoneVibrateAnim);
    Show(phone);
    co_await eng::Wait(0.8);
    Show(BossMainText);
    PlayClip(0);
    co_await eng::Wait(3.0);
    Show(gm->PhoneOnTable);
    Hide(gm->PhoneVibrateAnim);
    Hide(phone);
    Hide(BossMainText);
    co_await eng::Wait(1.0);
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // Half a second lets the fade get going before the character and camera jump to the walk.
    co_await eng::Wait(0.5);
    Show(gm->SkipButton);
    SetEquals(gm->PlayerAnimReff, 4);
    SetPosRotation(Character(), 0);
    SetPosRotation(gm->CameraReff, 1);
    MoveToMarker(gm->CameraReff, 2, 1.0f);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 5);
    Show(Holding(&PlayerHoldingObjects::CoofeeCup));
    SetPosRotation(Character(), 3);
    MoveToMarker(Character(), 4, 1.0f);
    SetPosRotation(gm->CameraReff, 5);
    MoveToMarker(gm->CameraReff, 6, 1.0f);
    // The moves take 1.0 s; the extra 0.05 s lets them finish before the next shot places the
    // character elsewhere, or a running move would pull her back.
    co_await eng::Wait(1.05);
    SetPosRotation(Character(), 7);
    MoveToMarker(Character(), 8, 1.0f);
    SetPosRotation(gm->CameraReff, 9);
    co_await eng::Wait(1.05);
    SetEquals(gm->PlayerAnimReff, 13);
    // Ends the fast forward offered above, so the prompt is met at normal speed.
    gm->GameNormalSpeed();
    Show(taptoserveobj);
}

// ---- the serve and the spill ----

void CooffeeController::TapToServe() {
    if (LevelOver()) return;
    StartSequence(Serve());
    ButtonSound();
}

eng::Task CooffeeController::Serve() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(taptoserveobj);
    SetEquals(gm->PlayerAnimReff, 6);
    co_await eng::Wait(0.4);
    Show(CupFalling);
    co_await eng::Wait(0.4);
    SetPosRotation(gm->CameraReff, 10);
    SetEquals(gm->BossAnimReff, 5);
    PlayClip(1);
    const ActivateTheBossCharacter* bosses = gm->ActivateBossAgain.Get();
    // BossSelectedIndex counts from 1: 2 picks BossReff[1], and 0 becomes -1, which the range test
    // turns into a logged error; the scene goes on without the stain.
    const int selected = gm->BossSelectedIndex - 1;
    if (bosses && selected >= 0 && selected < static_cast<int>(bosses->BossReff.size()) && bosses->BossReff[selected]) {
        if (auto* model = bosses->BossReff[selected]->GetComponent<BossHoldingIndividual>())
            model->ChangeToCofeeDress();
    } else {
        eng::Log::Error(eng::Str("CooffeeController: no boss model ", gm->BossSelectedIndex, "; no coffee stain"));
    }
    SetEquals(gm->PlayerAnimReff, 7);
    SetPosRotation(Character(), 11);
    Hide(Holding(&PlayerHoldingObjects::CoofeeCup));
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 12);
    ShowPanel(0);
    if (BossCharacterScript::Instance && BossCharacterScript::Instance->BossChair)
        BossCharacterScript::Instance->BossChair->SetLocalPosition({0.469f, 3.825f, -1.339f});
    gm->GameNormalSpeed();
}

// ---- the spill answer: clean (lost) or new trousers (won) ----

void CooffeeController::CleanThePant(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    // The 1.5 s leaves time for the pressed button to pulse before CleanNow starts; it is called
    // by name, so the string must match the reflected method.
    Invoke("CleanNow", 1.5f);
    ButtonSound();
}

void CooffeeController::GetNewPant(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    Invoke("Show1", 1.5f);
    ButtonSound();
}

void CooffeeController::CleanNow() { StartSequence(Cleaning()); }

eng::Task CooffeeController::Cleaning() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    gm->ShowFastForwardBtn();
    SetEquals(gm->PlayerAnimReff, 11);
    SetPosRotation(gm->BossParentReff, 31);
    co_await eng::Wait(1.5);
    Show(Holding(&PlayerHoldingObjects::Napkin));
    co_await eng::Wait(1.5);
    // The walk ends 2.5 s from here (0.5 delay + 2.0 move), and the next two waits add up to 2.6
    // s, so she has arrived when animation state 12 begins.
    if (const ObjectRef character = Character(); character && Marker(13))
        eng::Tween::MoveTo(character, Marker(13)->Position(), 2.0f).SetDelay(0.5f).SetEase(eng::Ease::Linear);
    if (!OptionsArray.empty()) Hide(OptionsArray[0]);
    SetEquals(gm->PlayerAnimReff, 8);
    co_await eng::Wait(1.5);
    SetPosRotation(gm->CameraReff, 30);
    co_await eng::Wait(1.1);
    SetEquals(gm->PlayerAnimReff, 12);
    co_await eng::Wait(1.5);
    // Only the position is set, so the character keeps the turn she had, unlike with
    // SetPosRotation.
    if (const ObjectRef character = Character(); character && Marker(32))
        character->SetPosition(Marker(32)->Position());
    SetPosRotation(gm->CameraReff, 15);
    SetEquals(gm->BossAnimReff, 6);
    co_await eng::Wait(3.0);
    gm->GameNormalSpeed();
    // Kept until ShowLCLF, which takes 0 as lost; the choices in between do not change it.
    Status = 0;
    ShowSuspenceLevel(0);
}

void CooffeeController::Show1() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (!OptionsArray.empty()) Hide(OptionsArray[0]);
    SetEquals(gm->PlayerAnimReff, 8);
    // The move takes 1.8 s and NewTrousers waits 2.05 s before it shows the trousers and places
    // her at marker 21, so this walk is over by then.
    MoveToMarker(Character(), 16, 1.8f);
    TurnTo(Character(), eng::Axis::Y, -180.0f, 0.25f);
    StartSequence(NewTrousers());
}

eng::Task CooffeeController::NewTrousers() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetEquals(gm->BossAnimReff, 7);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(2.05);
    Show(Holding(&PlayerHoldingObjects::NewPant));
    CrossFade(gm->PlayerAnimReff, "WalkingWithPants", 0.01f);
    if (const ObjectRef character = Character(); character && Marker(22)) {
        SetPosRotation(character, 21);
        // 0.1 + 1.25 = 1.35 s of walking fits in the 2.0 s wait below, before the timeline takes
        // over.
        eng::Tween::MoveTo(character, Marker(22)->Position(), 1.25f).SetDelay(0.1f).SetEase(eng::Ease::Linear);
    }
    SetPosRotation(gm->CameraReff, 23);
    co_await eng::Wait(2.0);
    gm->GameNormalSpeed();
    Status = 1;
    ShowSuspenceLevel(1);
}

void CooffeeController::ShowSuspenceLevel(int Index) {
    PlayTimeline(Index);
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(false, false, false);
}

// Indexes in use: 0 after cleaning, 1 after the new trousers, 2 for the blame scene. A missing
// player or asset is logged and nothing plays.
void CooffeeController::PlayTimeline(int index) {
    if (!PlayableDir_1 || index < 0 || index >= static_cast<int>(AllPlayables.size()) || !AllPlayables[index]) {
        eng::Log::Error(
            eng::Str("CooffeeController: no timeline ", index, " in `AllPlayables`; the scene does not play"));
        return;
    }
    PlayableDir_1->Owner().SetActive(true);
    // Set before the asset goes in, so that the new timeline starts from zero.
    PlayableDir_1->InitialTime = 0.0f;
    PlayableDir_1->SetAsset(AllPlayables[index]);
}

// ---- find out / miss out, and the blame ----

void CooffeeController::FindOutClick() {
    if (OptionsArray.size() > 1) Hide(OptionsArray[1]);
    if (PlayableDir_1) PlayableDir_1->Resume();
}

void CooffeeController::MissOutClick() { ShowMissOut(); }

// Leaves the paused timeline where it is and goes straight to the end page, which still depends on
// Status alone.
void CooffeeController::ShowMissOut() {
    if (OptionsArray.size() > 1) Hide(OptionsArray[1]);
    ShowLCLF();
}

void CooffeeController::TakeBlameClick(ObjectRef OtherButton) { Blame(std::move(OtherButton), true); }
void CooffeeController::BlameBossClick(ObjectRef OtherButton) { Blame(std::move(OtherButton), false); }

void CooffeeController::Blame(ObjectRef OtherButton, bool takeIt) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    // The texts are set right after the start, well within the 1.5 s that ClosingScene waits, so
    // timeline 2 opens with the one that fits the answer.
    StartSequence(ClosingScene());
    SetShown(PA_Text_1, takeIt);
    SetShown(PA_Text_2, !takeIt);
}

eng::Task CooffeeController::ClosingScene() {
    co_await eng::Wait(1.5);
    PlayTimeline(2);
}

// ---- timeline signals ----

void CooffeeController::StopDirector() {
    // Paused first so the story waits for the answer; FindOutClick resumes it.
    if (PlayableDir_1) PlayableDir_1->Pause();
    ShowPanel(1);
}

void CooffeeController::StopDirector_2() {
    if (PlayableDir_1) PlayableDir_1->Pause();
    ShowPanel(2);
}

// Opens the same panel as StopDirector_2 but does not pause the timeline.
void CooffeeController::ShowAnswerOptions() { ShowPanel(2); }

void CooffeeController::ShowLCLF() {
    if (!UIManager::Instance) {
        eng::Log::Error("CooffeeController: no UIManager in the scene; the level end is not shown");
        return;
    }
    if (Status != 0)
        UIManager::Instance->ShowLevelCompletePage();
    else
        UIManager::Instance->ShowLevelFailPage();
}

void CooffeeController::PlayClip(int index) {
    // A missing source or tone leaves the scene silent but running, with no log line; PlayTimeline
    // logs its own missing entries.
    if (!MainAudioSource || index < 0 || index >= static_cast<int>(AudioClips_Level.size())) return;
    MainAudioSource->Frequency = AudioClips_Level[index];
    MainAudioSource->Play();
}

ENG_REFLECT_IMPL(CooffeeController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, CupFalling, taptoserveobj, PlayableDir_1, AllPlayables,
                            MainAudioSource, AudioClips_Level, PA_Text_1, PA_Text_2, RunObjTemp, Status),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, TapToServe, CleanThePant, GetNewPant, CleanNow,
                             Show1, ShowSuspenceLevel, FindOutClick, MissOutClick, ShowMissOut, TakeBlameClick,
                             BlameBossClick, StopDirector, StopDirector_2, ShowAnswerOptions, ShowLCLF))
