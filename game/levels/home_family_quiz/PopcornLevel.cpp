/*
 * Plays the popcorn scene in two timed stretches with the player's choice between them. StartLevel
 * places the cast and waits for the tap; StartNow plays the boss's question and ends by opening
 * panel 0. The two click handlers then each start a wrapper around Excuse, which plays the answer,
 * the reply and the end page. Marker 4 is the camera's place for both the boss's question and the
 * reply.
 */
#include "game/levels/home_family_quiz/PopcornLevel.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<PopcornLevel> PopcornLevel::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PopcornLevel::Instance = nullptr; });
}  // namespace

void PopcornLevel::Awake() { Instance = this; }

void PopcornLevel::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Popcorn", "Controllers/Boss_Popcorn");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void PopcornLevel::Update() {
    // Covers the case where the gate did not pass in Start: the level then begins when WalkEnded
    // reports true.
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void PopcornLevel::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, true, true);
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    if (gm->PlayerHoldings) Show(gm->PlayerHoldings->PopcornBucket);
    Hide(gm->DogsInOfficeParent);
    TapToStartOpening::ShowTapToStart();
}

void PopcornLevel::TapToStartClick() {
    TapToStartOpening::HideTapToStart();
    StartSequence(StartNow());
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    ButtonSound();
}

eng::Task PopcornLevel::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(0.0);
    SetPosRotation(gm->CameraReff, 3);
    Show(gm->SkipButton);
    co_await eng::Wait(1.0);
    SetEquals(gm->PlayerAnimReff, 1);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    co_await eng::Wait(1.0);
    SetEquals(gm->PlayerAnimReff, 2);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 4);
    SetEquals(gm->BossAnimReff, 1);
    Show(BossText);
    co_await eng::Wait(2.0);
    Hide(BossText);
    // The panel opens 6 s after the sequence starts (0 + 1 + 1 + 2 + 2), once the question is
    // hidden, so no answer can be picked from it while the boss is still asking.
    ShowPanel(0);
    SetPosRotation(gm->CameraReff, 5);
}

void PopcornLevel::ResearchClick(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(StartResearch());
    ButtonSound();
}

void PopcornLevel::LunchtineClick(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(StartLunch());
    ButtonSound();
}

// The wrappers hold no steps of their own and return Excuse's task directly; they differ only in
// the line, the boss's animator value (2 or 3), the reply and the result.
eng::Task PopcornLevel::StartResearch() { return Excuse(BetterPAText, 2, BossText1, false); }

eng::Task PopcornLevel::StartLunch() { return Excuse(TvShowText, 3, BossText2, true); }

// The references are taken by value because a coroutine keeps its parameters across waits; a
// reference to a caller's temporary could dangle after the first one. The line shows at 1.5 s, the
// reply replaces it at 5 s, the end page opens at 7 s and the reply goes at 8.5 s.
eng::Task PopcornLevel::Excuse(ObjectRef line, int bossEquals, ObjectRef reply, bool won) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(line);
    SetEquals(gm->PlayerAnimReff, 3);
    co_await eng::Wait(3.5);
    SetEquals(gm->BossAnimReff, bossEquals);
    SetPosRotation(gm->CameraReff, 4);
    Hide(line);
    Show(reply);
    co_await eng::Wait(2.0);
    if (UIManager::Instance) {
        if (won)
            UIManager::Instance->ShowLevelCompletePage();
        else
            UIManager::Instance->ShowLevelFailPage();
    }
    co_await eng::Wait(1.5);
    Hide(reply);
}

ENG_REFLECT_IMPL(PopcornLevel, LevelScript,
                 ENG_FIELDS(BossText, BossText1, BossText2, TvShowText, BetterPAText, RunObjTemp),
                 ENG_METHODS(StartLevel, TapToStartClick, StartNow, ResearchClick, LunchtineClick, StartResearch,
                             StartLunch))
