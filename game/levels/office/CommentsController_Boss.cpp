/*
 * Reuses the comment steps of CommentsController and replaces the way in: Start shows the tap
 * prompt itself, with no run gate, and the tap calls LiftTheCall, whose coroutine goes straight to
 * OpenComments. From there on the base class runs the level.
 */
#include "game/levels/office/CommentsController_Boss.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/TapToStartOpening.h"

eng::Ref<CommentsController_Boss> CommentsController_Boss::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CommentsController_Boss::Instance = nullptr; });
}

void CommentsController_Boss::Awake() { Instance = this; }

void CommentsController_Boss::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Boss_1", "Controllers/Boss_AnimController");
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    gm->StoryLevelPlayingIndex = 4;  // not saved here: the next save of the record carries it
    ShowBossDeskProps();
    ShowTapToStart();
}

void CommentsController_Boss::ShowTapToStart() { TapToStartOpening::BossFormShowTapToStart(AllPositions); }

void CommentsController_Boss::TapToStartClick() {
    // A tap that arrives after the level has ended must not start the opening again.
    if (LevelOver()) return;
    TapToStartOpening::HideTapToStart();
    if (GameManager::Instance) SetEquals(GameManager::Instance->PlayerAnimReff, 7);
    LiftTheCall();
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    ButtonSound();
}

void CommentsController_Boss::LiftTheCall() {
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow(), true, false);
    HappyCustomers = 0;
}

// 0.75 makes OpenComments fade first and move the camera 0.75 s later; the 0.0 of the base form
// would skip the fade here.
eng::Task CommentsController_Boss::LiftTheCallNow() { co_await OpenComments(0.75); }

ENG_REFLECT_IMPL(CommentsController_Boss, CommentsController, ENG_FIELDS(),
                 ENG_METHODS(ShowTapToStart, TapToStartClick))
