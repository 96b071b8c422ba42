/*
 * Adds the timeline opening and the closing to the shared painting level. Showing the timeline's
 * object starts the intro; `PauseNow` holds it for the tap, `PlayNow` resumes it, and
 * `ShowMainGameView` replaces it with the paint stage. From there the base class runs painting and
 * pumping, and `Showresult` is this level's ending.
 */
#include "game/levels/bosslife/GiftCarPaintingController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<GiftCarPaintingController> GiftCarPaintingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { GiftCarPaintingController::Instance = nullptr; });
}  // namespace

void GiftCarPaintingController::Awake() { Instance = this; }

void GiftCarPaintingController::Start() {
    CarPaintingLevel::Start();
    LoadControllers("Controllers/Zoda_PaintCar", "Controllers/Boss_PaintCar");
    // Player, boss and main camera all go, as the painting stage uses the level's own camera.
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(false, false, false);
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void GiftCarPaintingController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    // The component is wrapped through its owner because the whole object is shown, which also
    // starts the playback.
    if (PlayableDir_1) Show(ObjectRef(&PlayableDir_1->Owner()));
    HideAll(gm->BossDoors);
}

void GiftCarPaintingController::PauseNow() { TimelineStoryLevel::PauseNow(PlayableDir_1.Get()); }

// No animation value and no sound: the intro plays on with the boss's line.
void GiftCarPaintingController::PlayNow() {
    if (PlayableDir_1) PlayableDir_1->Resume();
    TapToStartOpening::HideTapToStart();
    Show(BossMainText);
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
}

void GiftCarPaintingController::ShowMainGameView() { StartSequence(LiftTheCallNow()); }

eng::Task GiftCarPaintingController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // The fade gets 0.5 s before the intro is swapped for the paint stage.
    co_await eng::Wait(0.5);
    if (PlayableDir_1) Hide(ObjectRef(&PlayableDir_1->Owner()));
    Hide(BossMainText);
    Show(gm->SkipButton);
    ShowGameView();
}

eng::Task GiftCarPaintingController::Showresult() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Awaited to its end, so the gauge and pump button are gone before the shot changes.
    co_await BeginClosing();
    // An absolute scale, not a factor: setting it twice still gives 1.25.
    if (gm->PlayerParentReff) gm->PlayerParentReff->SetLocalScale(glm::vec3(1.25f));
    PlaceClosingShot();
    co_await eng::Wait(2.5);
    gm->GameNormalSpeed();
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(GiftCarPaintingController, CarPaintingLevel, ENG_FIELDS(PlayableDir_1),
                 ENG_METHODS(StartLevel, PauseNow, PlayNow, ShowMainGameView, LiftTheCallNow, Showresult))
