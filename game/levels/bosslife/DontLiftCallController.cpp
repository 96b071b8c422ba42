/*
 * Plays the three calls through one coroutine, `StartFirstCall`, run with different marker and
 * animation numbers. `StartNow` runs it for call 0, and it ends by showing the panel with the
 * call's own number. The first two decline buttons run it again for the next call; the third, or
 * lifting, goes to `EndLevel`, which schedules the result page. No counter is kept: the button
 * pressed tells which call comes next.
 */
#include "game/levels/bosslife/DontLiftCallController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossHoldingIndividual.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/RunGate.h"
#include "game/core/SoundSource.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

void DontLiftCallController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Customer", "Controllers/Boss_DontLift");
    // If the gate does not pass here, `Update` opens the level once the walk has ended.
    if (RunGate::Passes(RunObjTemp)) ShowTapToStart();
}

void DontLiftCallController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) ShowTapToStart();
}

void DontLiftCallController::ShowTapToStart() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, true, true);
    // The player is put back on his starting place, position and rotation both, before the tap is
    // offered.
    if (gm->PlayerParentReff && gm->PlayerInitialPosition) {
        gm->PlayerParentReff->SetPosition(gm->PlayerInitialPosition->Position());
        gm->PlayerParentReff->SetEuler(gm->PlayerInitialPosition->Euler());
    }
    TapToStartOpening::ShowTapToStart();
}

// The tap's common part, then this level's own order: "Equals" 7 and `StartLevel` before the
// analytics and the sound.
void DontLiftCallController::TapToStartClick() {
    TapToStartOpening::HideTapToStart();
    if (GameManager::Instance) SetEquals(GameManager::Instance->PlayerAnimReff, 7);
    StartLevel();
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    ButtonSound();
}

// Player and boss jump to their markers; only the camera glides, from `StartNow` on.
void DontLiftCallController::StartLevel() {
    const GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetEquals(gm->PlayerAnimReff, 2);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    Show(gm->SkipButton);
    StartNow();
}

void DontLiftCallController::StartNow() {
    if (GameManager::Instance) Glide(GameManager::Instance->CameraReff, 3, 1.0f);
    StartSequence(StartFirstCall(0, 5, 4, 3, 0));
}

// `one` is the call, its tone and its panel; `two` the camera marker for the boss, `three` the
// boss's marker, `four` the camera marker for the answer, `Anim` his "Equals". For (1, 7, 6, 3,
// 1), call screen 1 shows after 1 s, the camera leaves for marker 7 at 3 s, tone 1 plays at 3.75 s
// and panel 1 opens at 7.75 s.
eng::Task DontLiftCallController::StartFirstCall(int one, int two, int three, int four, int Anim) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    PutKissFaceOnBoss();
    co_await eng::Wait(1.0);
    if (one >= 0 && one < static_cast<int>(AllCalls.size())) Show(AllCalls[one]);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    co_await eng::Wait(2.0);
    Glide(gm->CameraReff, two, 0.75f);
    SetEquals(gm->BossAnimReff, Anim);
    SetPosRotation(gm->BossParentReff, three);
    co_await eng::Wait(0.75);
    // Calls 0 and 1 have their own tone and any other number takes the third; a list too short for
    // it leaves the call silent.
    const size_t clip = one == 0 ? 0 : one == 1 ? 1 : 2;
    if (MainAudioSource && clip < AudioClips_Level.size()) {
        MainAudioSource->Frequency = AudioClips_Level[clip];
        MainAudioSource->Play();
    }
    // With the lover on show, the camera visits her at marker 9 in the middle of a 4 s pause
    // instead of waiting 3 s, so the panel opens 1 s later.
    if (BossLover && BossLover->ActiveInHierarchy()) {
        co_await eng::Wait(2.0);
        Glide(gm->CameraReff, 9, 0.75f);
        co_await eng::Wait(2.0);
    } else {
        co_await eng::Wait(3.0);
    }
    Glide(gm->CameraReff, four, 0.75f);
    co_await eng::Wait(1.0);
    Show(DeclinePatch);
    ShowPanel(one);
}

void DontLiftCallController::PutKissFaceOnBoss() {
    const GameManager* gm = GameManager::Instance.Get();
    const ActivateTheBossCharacter* bosses = gm ? gm->ActivateBossAgain.Get() : nullptr;
    // The selected index counts from 1: boss 1 is slot 0, and 0 becomes -1, which the range check
    // turns away.
    const int selected = gm ? gm->BossSelectedIndex - 1 : -1;
    if (bosses && selected >= 0 && selected < static_cast<int>(bosses->BossReff.size()) && bosses->BossReff[selected]) {
        if (auto* model = bosses->BossReff[selected]->GetComponent<BossHoldingIndividual>()) {
            model->ChangeToKissFace();
            return;
        }
    }
    // Reached when the manager, the list, the slot or the model's component is missing; the call
    // goes on without the marks.
    eng::Log::Error(
        eng::Str("DontLiftCallController: no boss model ", gm ? gm->BossSelectedIndex : 0, "; no kiss marks"));
}

// ---- answers ----

void DontLiftCallController::DeclineCall_1() {
    // The next call is started before the old screens are hidden. That works because its own
    // screen shows only after the first 1 s wait, so the hiding below can't take it away.
    StartSequence(StartFirstCall(1, 7, 6, 3, 1));
    HideOptionsArray();
    Hide(DeclinePatch);
    ButtonSound();
}

void DontLiftCallController::DeclineCall_2() {
    StartSequence(StartFirstCall(2, 10, 8, 3, 2));
    HideOptionsArray();
    // She is shown after the sequence has started, yet in time: the sequence looks for her only
    // 3.75 s in.
    Show(BossLover);
    Hide(DeclinePatch);
    ButtonSound();
}

void DontLiftCallController::DeclineCall_3() {
    HideOptionsArray();
    EndLevel(3, "ShowLC");
    Hide(DeclinePatch);
    ButtonSound();
}

void DontLiftCallController::LiftCall() {
    EndLevel(4, "ShowLF");
    HideOptionsArray();
    Hide(DeclinePatch);
    ButtonSound();
}

// Hides all call screens, not just the ringing one, so the answers need not say which call they
// end.
void DontLiftCallController::HideOptionsArray() {
    HideAll(OptionsArray);
    HideAll(AllCalls);
}

void DontLiftCallController::EndLevel(int bossEquals, const char* resultPage) {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm) {
        SetEquals(gm->BossAnimReff, bossEquals);
        SetPosRotation(gm->BossParentReff, 11);
        Glide(gm->CameraReff, 12, 0.75f);
    }
    Hide(DeclinePatch);
    // Stands outside the manager check, so the result page comes even without the closing shot.
    // Its 2 s leave 1.25 s on that shot after the 0.75 s glide. The string must name one of the
    // reflected methods.
    Invoke(resultPage, 2.0f);
}

// Parameterless wrappers, so that `EndLevel` can schedule either page by name.
void DontLiftCallController::ShowLC() { UIManager::Instance->ShowLevelCompletePage(); }
void DontLiftCallController::ShowLF() { UIManager::Instance->ShowLevelFailPage(); }

ENG_REFLECT_IMPL(DontLiftCallController, LevelScript,
                 ENG_FIELDS(AllCalls, BossLover, DeclinePatch, MainAudioSource, AudioClips_Level, RunObjTemp),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, StartNow, DeclineCall_1, DeclineCall_2,
                             DeclineCall_3, LiftCall, ShowLC, ShowLF))
