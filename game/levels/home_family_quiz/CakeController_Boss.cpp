/*
 * Runs a level whose opening may have to wait for a walk, then branches on one answer into one of
 * two timelines. `StartLevel` is launched from `Start` when the run gate passes, or from `Update`
 * when the walk ends. The answer handlers go through `PlayAfter`, which puts a new asset into the
 * same `PlayableDir` that played the story. `CakeCuttingEnd` then hides that player and shows the
 * mini-game, whose completion leads to the win page.
 */
#include "game/levels/home_family_quiz/CakeController_Boss.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<CakeController_Boss> CakeController_Boss::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CakeController_Boss::Instance = nullptr; });
}  // namespace

void CakeController_Boss::Awake() { Instance = this; }

void CakeController_Boss::Start() {
    CakeLevel::Start();
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(false, false, false);
    if (RunGate::Passes(RunObjTemp)) StartSequence(StartLevel());
}

void CakeController_Boss::Update() {
    // This is the other way into `StartLevel`, for a run where the gate in `Start` did not pass
    // because the walk came first.
    if (RunGate::WalkEnded(RunObjTemp)) StartSequence(StartLevel());
}

eng::Task CakeController_Boss::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    gm->ShowHidePlayerBossCam(false, false, false);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    Hide(gm->PoolTable);
    co_await eng::Wait(2.0);
}

void CakeController_Boss::PauseNow() { PauseTimeline(); }

void CakeController_Boss::TapToStartClick() { ResumeOnTap(); }

void CakeController_Boss::ShowFirstOptions() {
    // Normal speed is restored before the panel appears, so a fast-forwarded story does not carry
    // its speed into the answer.
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
    ShowPanel(0);
}

void CakeController_Boss::CelebrateClick(ObjectRef OtherButton) { Answer(OtherButton, ShowCelebrate()); }

void CakeController_Boss::GetOutClick(ObjectRef OtherButton) { Answer(OtherButton, ShowGetOut()); }

// This is a plain function that hands back the task of `PlayAfter`, so no second coroutine is
// wrapped around it.
eng::Task CakeController_Boss::ShowCelebrate() { return PlayAfter(Playable_2, false); }

eng::Task CakeController_Boss::ShowGetOut() { return PlayAfter(Playable_3, true); }

// The asset is taken by value so that the coroutine owns its share across the wait; a reference
// could outlive what it points to.
eng::Task CakeController_Boss::PlayAfter(std::shared_ptr<eng::TimelineAsset> asset, bool getOut) {
    co_await eng::Wait(1.5);
    // The sound is shown before the check, so it is heard even when the cut-scene is missing.
    if (getOut) Show(GetOutSound);
    if (!PlayableDir || !asset) {
        eng::Log::Error("CakeController_Boss: no `PlayableDir` or no cut-scene for the answer; the scene stays");
        co_return;
    }
    // The asset is swapped before `Play`, which would otherwise start the story's timeline again.
    PlayableDir->SetAsset(asset);
    PlayableDir->Play();
}

void CakeController_Boss::CakeCuttingEnd() {
    eng::Log::Info("Serve the cake");
    // The whole object that carries the player is hidden, and the null test comes first because
    // `Owner` is called through the reference.
    if (PlayableDir) Hide(ObjectRef(&PlayableDir->Owner()));
    Show(MiniGameObject);
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
}

// Unlike the other cake level, this one goes from the last cut straight to the win page, with no
// serving scene between.
eng::Task CakeController_Boss::CakeCuttingPiecesCompleted() {
    Hide(ClickButton);
    co_await eng::Wait(1.0);
    eng::Log::Info("Serve the cake");
    CakeCuttingLC();
}

void CakeController_Boss::CakeCuttingLC() {
    eng::Log::Info("LC");
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

void CakeController_Boss::CakeCuttingLF() {
    eng::Log::Info("LC");
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(CakeController_Boss, CakeLevel,
                 ENG_FIELDS(MiniGameObject, GetOutSound, Playable_2, Playable_3, RunObjTemp),
                 ENG_METHODS(StartLevel, PauseNow, TapToStartClick, ShowFirstOptions, CelebrateClick, GetOutClick,
                             ShowCelebrate, ShowGetOut, CakeCuttingEnd, CakeCuttingPiecesCompleted, CakeCuttingLC,
                             CakeCuttingLF))
