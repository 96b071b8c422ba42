/*
 * Stages the outing by switching between three groups of objects instead of moving the usual
 * characters. Start shows the first group and schedules the tap prompt; the tap runs StartLevel,
 * which opens the answer panel. Either answer then runs ShowPlace with its own group, and that
 * ends in the level complete page.
 */
#include "game/levels/laptop_phone_outings/BeachController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<BeachController> BeachController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BeachController::Instance = nullptr; });
}  // namespace

void BeachController::Awake() { Instance = this; }

void BeachController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Hike", "Controllers/Boss_Hike");
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Without a game manager nothing below runs, so the tap prompt is not scheduled either.
    if (!gm) return;
    Hide(gm->CameraReff);
    Hide(gm->BossParentReff);
    Hide(gm->PlayerParentReff);
    Show(Group1);
    // The method is named by a string, so renaming it means changing this line too.
    Invoke("ShowTapToStart", 0.5f);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
}

void BeachController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void BeachController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartLevel()); }

eng::Task BeachController::StartLevel() {
    Show(BossAskingText);
    Show(GameManager::Instance->SkipButton);
    // The question stands alone for 2 s before the answers appear.
    co_await eng::Wait(2.0);
    ShowPanel(0);
}

void BeachController::BoatBtnClick(ObjectRef OtherButton) {
    // An answer that arrives once the level is over starts no new sequence.
    if (LevelOver()) return;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(ShowBoat());
    ButtonSound();
}

void BeachController::BeachBtnClick(ObjectRef OtherButton) {
    if (LevelOver()) return;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(ShowBeach());
    ButtonSound();
}

eng::Task BeachController::ShowBoat() { return ShowPlace(Group2); }
eng::Task BeachController::ShowBeach() { return ShowPlace(Group3); }

// The first 1.5 s keep the asking scene up while the chosen option pulses; the second 1.5 s show
// the chosen place before the win. Group1 goes in the same step as the new group comes, so the two
// scenes do not overlap.
eng::Task BeachController::ShowPlace(ObjectRef group) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    gm->ShowFastForwardBtn();
    Hide(Group1);
    Show(group);
    Hide(BossAskingText);
    co_await eng::Wait(1.5);
    UIManager::Instance->ShowLevelCompletePage();
}

void BeachController::PlayTimelinePlayer() {
    if (PlayableDir) PlayableDir->Play();
}

// Calls Pause on the player; with no player set, both this and PlayTimelinePlayer do nothing.
void BeachController::StopTimelinePlayer() {
    if (PlayableDir) PlayableDir->Pause();
}

ENG_REFLECT_IMPL(BeachController, LevelScript, ENG_FIELDS(BossAskingText, Group1, Group2, Group3, PlayableDir),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, BoatBtnClick, BeachBtnClick, ShowBoat,
                             ShowBeach, PlayTimelinePlayer, StopTimelinePlayer))
