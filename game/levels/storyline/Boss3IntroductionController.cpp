/*
 * Switches speech bubbles and scene groups for a timeline-driven introduction with one choice. The
 * small show and hide methods hold no state and rely on being called in story order, since several
 * of them close the line before. ShowFirstOptions opens the choice, and each answer swaps Group1
 * for its own group and speeds playback up. Neither answer task ends the level: that is left to
 * ShowLC and ShowLF.
 */
#include "game/levels/storyline/Boss3IntroductionController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<Boss3IntroductionController> Boss3IntroductionController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { Boss3IntroductionController::Instance = nullptr; });

// Settings not named here keep the defaults of Variant. Designated initialisers must follow the
// order in which the members are declared.
constexpr TimelineStoryMember::Variant kChoices{
    .bossModel = TimelineStoryMember::kStoredBoss, .gate = TimelineStoryMember::Gate::None, .startFastForward = true};
}  // namespace

const TimelineStoryMember::Variant& Boss3IntroductionController::Choices() const { return kChoices; }

void Boss3IntroductionController::Awake() { Instance = this; }

// No in-game page and no chapter camera.
void Boss3IntroductionController::FirstFrameSteps() {
    // Binding a reference makes an existing game manager a precondition of the first frame. The
    // office doors, player and boss go off so that Group1 alone carries the scene.
    GameManager& gm = *GameManager::Instance;
    Show(Group1);
    HideAll(gm.BossDoors);
    Hide(gm.PlayerParentReff);
    Hide(gm.BossParentReff);
}

void Boss3IntroductionController::ShowManagerText_1() { Show(ManagerText); }
void Boss3IntroductionController::HideManagerText_1() { Hide(ManagerText); }
void Boss3IntroductionController::ShowPAText_1() { Show(PaText_1); }

void Boss3IntroductionController::ShowManagerText_2() {
    // The assistant's lines have no hide method of their own. This one stays up until the manager
    // speaks again, and PaText_2 is closed the same way by ShowManagerText_3.
    Hide(PaText_1);
    Show(ManagerText2);
}

void Boss3IntroductionController::HideManagerText_2() { Hide(ManagerText2); }
void Boss3IntroductionController::ShowPAText_2() { Show(PaText_2); }

void Boss3IntroductionController::ShowManagerText_3() {
    Hide(PaText_2);
    Show(ManagerText3);
}

void Boss3IntroductionController::ShowThinkBubble() {
    // Clears both manager lines, whichever is still up. ManagerText3 is hidden nowhere else in
    // this class.
    Hide(ManagerText2);
    Hide(ManagerText3);
    Show(PA_ThinkBubble);
}

void Boss3IntroductionController::HideThinkBubble() { Hide(PA_ThinkBubble); }
void Boss3IntroductionController::ShowFirstOptions() { OpenAnswerStage(0, true, ManagerText); }

void Boss3IntroductionController::ShowLC() {
    // The bubble may still be up if HideThinkBubble was not called first. True ends the level as
    // won, and ShowLF passes false for lost.
    Hide(PA_ThinkBubble);
    End(true);
}

void Boss3IntroductionController::ShowLF() {
    Hide(PA_ThinkBubble);
    End(false);
}

void Boss3IntroductionController::ComplementName(ObjectRef OtherButton) { Answer(OtherButton, ShowComplement()); }
void Boss3IntroductionController::MakeFunName(ObjectRef OtherButton) { Answer(OtherButton, ShowMakeFun()); }

eng::Task Boss3IntroductionController::ShowComplement() {
    co_await eng::Wait(1.5);
    // The 1.5 s pause comes before the swap, so Group1 stays visible for that long after the
    // answer. The braces list what goes off, and the second argument is what comes on.
    Swap({Group1}, Group2);
    FastForward();
}

eng::Task Boss3IntroductionController::ShowMakeFun() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group3);
    FastForward();
}

ENG_REFLECT_IMPL(Boss3IntroductionController, TimelineStoryMember,
                 ENG_FIELDS(ManagerText, ManagerText2, ManagerText3, PaText_1, PaText_2, PA_ThinkBubble),
                 ENG_METHODS(ShowManagerText_1, HideManagerText_1, ShowPAText_1, ShowManagerText_2, HideManagerText_2,
                             ShowPAText_2, ShowManagerText_3, ShowThinkBubble, HideThinkBubble, ShowFirstOptions,
                             ShowLC, ShowLF, ComplementName, MakeFunName, ShowComplement, ShowMakeFun))
