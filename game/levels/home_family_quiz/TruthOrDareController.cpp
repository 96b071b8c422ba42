/*
 * Runs a branching scene on one timeline player: signal methods open the answer panels, and the
 * answers choose which entry of PlayableAssets plays next. Start opens the level at once or leaves
 * that to Update, which polls for the end of the walk. An answer goes through Answer, or for
 * JoinThemClick through a reward callback, and ends in Swap, which waits, sets the asset and plays
 * it. Truth links two steps: TruthClick and DareClick write it, and ShowRequiredOptions reads it
 * later to pick the panel.
 */
#include "game/levels/home_family_quiz/TruthOrDareController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Text.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<TruthOrDareController> TruthOrDareController::Instance;

namespace {
// Instance is static and outlives a level, so the reset callback clears it.
const bool kReset = eng::Statics::OnReset([] { TruthOrDareController::Instance = nullptr; });

void NormalSpeed() {
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
}
}  // namespace

void TruthOrDareController::Awake() { Instance = this; }

void TruthOrDareController::Start() {
    LevelScript::Start();
    GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->ActivateBossAgain) gm->ActivateBossAgain->ActivateBossAgainNow();
    LoadControllers("Controllers/Player_AnimController", "Controllers/Boss_Hike");
    if (gm) {
        gm->ShowHidePlayerBossCam(false, false, false);
        Hide(gm->BossHouse_1);
    }
    // This level's walk needs its template: without one it opens at once.
    const LevelController* level = LevelController::Instance.Get();
    // The tests short-circuit: RunGate is asked only when both the level controller and its
    // template exist. If none of the three holds, the level stays closed and Update opens it.
    if (!level || !level->RunMiniGameObject || RunGate::Passes(RunObjTemp)) StartLevel();
    if (gm) {
        Hide(gm->RizuvOnFloor);
        Hide(gm->RizuvChairFloor);
    }
}

void TruthOrDareController::Update() {
    // Polled on every update; this is the way in when Start did not open the level itself.
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void TruthOrDareController::StartLevel() {
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    if (PlayableDir_1) Show(ObjectRef(&PlayableDir_1->Owner()));
    if (GameManager::Instance) HideAll(GameManager::Instance->BossDoors);
}

// ---- signals ----

void TruthOrDareController::PauseNow() { TimelineStoryLevel::PauseNow(PlayableDir_1.Get()); }

void TruthOrDareController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void TruthOrDareController::TapToStartClick() {
    // StartNow is handed over as a task, so the shared tap handling decides when it runs.
    TimelineStoryLevel::TapToStartClick(*this, PlayableDir_1.Get(), StartNow());
}

eng::Task TruthOrDareController::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    HideOfficeForScene();
    if (PlayableDir_1) Show(ObjectRef(&PlayableDir_1->Owner()));
    Show(gm->SkipButton);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(2.0);
}

void TruthOrDareController::ShowOptions_1() {
    NormalSpeed();
    ShowPanel(0);
}

void TruthOrDareController::ShowOptions_2() {
    NormalSpeed();
    ShowPanel(1);
}

void TruthOrDareController::ShowRequiredOptions() {
    NormalSpeed();
    // Truth starts as false and follows the last truth or dare answer: after TruthClick this opens
    // panel 2, after DareClick panel 3.
    ShowPanel(Truth ? 2 : 3);
}

void TruthOrDareController::ShowLevelComplete() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

void TruthOrDareController::ShowLevelFail() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

// ---- answers ----

void TruthOrDareController::GoHomeClick(ObjectRef OtherButton) { Answer(OtherButton, ShowHome()); }

void TruthOrDareController::JoinThemClick(ObjectRef) {
    NormalSpeed();
    eng::Ref<TruthOrDareController> self(this);
    // Joining does not use Answer: nothing is hidden or swapped until the reward callback runs, so
    // without a reward the panel stays open.
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::suspenselevel, [self] {
        // The callback can run much later than the tap, so the reference is tested again before
        // the level is touched.
        if (!self) return;
        NormalSpeed();
        // The options vanish at once here, with no pulse, which is why ShowJoinThem waits just 0.1
        // s.
        HideAll(self->OptionsArray);
        self->StartSequence(self->ShowJoinThem());
        ButtonSound();
    });
}

void TruthOrDareController::TruthClick(ObjectRef OtherButton) {
    Truth = true;
    // Truth and dare both play asset 3, so the flag and these two texts are what tell the branches
    // apart. Both texts are set on each choice, so the other one cannot stay visible.
    if (KissText_1) Show(ObjectRef(&KissText_1->Owner()));
    if (KissText_2) Hide(ObjectRef(&KissText_2->Owner()));
    Answer(OtherButton, ShowTruth());
}

void TruthOrDareController::DareClick(ObjectRef OtherButton) {
    Truth = false;
    if (KissText_1) Hide(ObjectRef(&KissText_1->Owner()));
    if (KissText_2) Show(ObjectRef(&KissText_2->Owner()));
    Answer(OtherButton, ShowDare());
}

void TruthOrDareController::YouAreSoHot(ObjectRef OtherButton) { Answer(OtherButton, ShowTimeline(4)); }
void TruthOrDareController::NotAtAll(ObjectRef OtherButton) { Answer(OtherButton, ShowTimeline(5)); }
void TruthOrDareController::KissHim(ObjectRef OtherButton) { Answer(OtherButton, ShowTimeline(6)); }
void TruthOrDareController::LaughAtHim(ObjectRef OtherButton) { Answer(OtherButton, ShowTimeline(7)); }

void TruthOrDareController::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
}

// The swap task begins with a wait of 1.5 s for the answers routed here, so the pulse is seen over
// the old scene before the timeline changes.
void TruthOrDareController::Answer(ObjectRef OtherButton, eng::Task swap) {
    NormalSpeed();
    HideAllOptions(std::move(OtherButton));
    StartSequence(std::move(swap));
    ButtonSound();
}

// ---- asset swaps ----

eng::Task TruthOrDareController::ShowHome() { return Swap(1.5, 2); }
eng::Task TruthOrDareController::ShowJoinThem() { return Swap(0.1, 1); }
eng::Task TruthOrDareController::ShowTruth() { return Swap(1.5, 3); }
eng::Task TruthOrDareController::ShowDare() { return Swap(1.5, 3); }
// The four final answers pass 4 to 7, so PlayableAssets needs at least eight entries for all of
// them to play.
eng::Task TruthOrDareController::ShowTimeline(int Index) { return Swap(1.5, Index); }

eng::Task TruthOrDareController::Swap(double after, int Index) {
    co_await eng::Wait(after);
    // Checked after the wait, just before use. With six assets, index 6 fails the range test, an
    // error is logged and the current timeline is left as it was.
    if (Index < 0 || Index >= static_cast<int>(PlayableAssets.size()) || !PlayableAssets[Index] || !PlayableDir_1) {
        eng::Log::Error(eng::Str("TruthOrDareController: no timeline asset ", Index,
                                 " in `PlayableAssets` or no `PlayableDir_1`; the scene stays"));
        co_return;
    }
    PlayableDir_1->SetAsset(PlayableAssets[Index]);
    // The start time is set to zero before Play, so the new asset begins at its start.
    PlayableDir_1->InitialTime = 0.0f;
    PlayableDir_1->Play();
}

ENG_REFLECT_IMPL(TruthOrDareController, LevelScript,
                 ENG_FIELDS(PlayableDir_1, PlayableAssets, KissText_1, KissText_2, RunObjTemp, Truth),
                 ENG_METHODS(StartLevel, PauseNow, ShowTapToStart, TapToStartClick, StartNow, ShowOptions_1,
                             ShowOptions_2, ShowRequiredOptions, ShowLevelComplete, ShowLevelFail, GoHomeClick,
                             JoinThemClick, TruthClick, DareClick, YouAreSoHot, NotAtAll, KissHim, LaughAtHim,
                             HideAllOptions, ShowHome, ShowJoinThem, ShowTruth, ShowDare, ShowTimeline))
