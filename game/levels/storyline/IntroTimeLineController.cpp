/*
 * Runs the level as a chain of scene groups, where showing one object and hiding another is what
 * moves the story on. EndRunning opens the walk, Update drives it while MiniGameObj is active, and
 * its last waypoint opens Group1. From there signals show the boss's lines and option panels, and
 * the answers pass through Choose and Answer to switch groups. ContinueBtnClick stores the name
 * and opens Group8; PlayNextLevel leaves the level. MoveIndex and MoveSpeed carry the walk from
 * frame to frame.
 */
#include "game/levels/storyline/IntroTimeLineController.h"

#include <algorithm>
#include <string>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/OptionPulse.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/core/WaypointStep.h"
#include "game/core/changeAlpha.h"

eng::Ref<IntroTimeLineController> IntroTimeLineController::Instance;

namespace {
// Registered once at program start, so a statics reset leaves no pointer to a controller of an
// earlier run.
const bool kReset = eng::Statics::OnReset([] { IntroTimeLineController::Instance = nullptr; });

constexpr const char* kGoAndWork = "go to your desk and start working.. NOW !";

// Characters, not bytes: UTF-8 continuation bytes are not counted.
int CountCharacters(const std::string& text) {
    // The top two bits of a continuation byte are 10, which the mask turns into 0x80. A name such
    // as Zoë has four bytes, but its last one, 0xAB, is skipped, so the result is 3.
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void IntroTimeLineController::Awake() { Instance = this; }

void IntroTimeLineController::Start() {
    LevelScript::Start();
    GameManager* gm = GameManager::Instance.Get();
    if (gm) {
        // This level has its own PlayerObject and CameraReff, so the game manager's shared player,
        // boss and camera are put away.
        Hide(gm->PlayerParentReff);
        Hide(gm->BossParentReff);
        Hide(gm->CameraReff);
    }
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (gm) {
        Hide(gm->BossCabinBooksSelf);
        Show(gm->EmployeeOfYear);
    }
    // The field starts with the stored name, so a player who types nothing keeps it.
    if (PlayerNameText) PlayerNameText->SetText(gm ? gm->PlayerName : std::string());
    if (gm) gm->ShowFastForwardBtn();
    // Without the intro part the opening and the walk are skipped and the level begins at Group1,
    // the same group the walk ends in.
    if (!IntroLevel) {
        Hide(Group0);
        Show(Group1);
        Hide(AudioImage);
    }
}

void IntroTimeLineController::Update() {
    if (MiniGameObj && MiniGameObj->ActiveInHierarchy()) Walk();
}

void IntroTimeLineController::LateUpdate() {
    ++Numb;
    // The counter is refreshed on each hundredth frame, not on each key press, so it can trail the
    // field a little. A missing field shows as 0/7.
    if (Numb % 100 == 0 && CalculateText) {
        const int count = PlayerNameText ? CountCharacters(PlayerNameText->GetText()) : 0;
        CalculateText->SetText(std::to_string(count) + "/7");
    }
}

void IntroTimeLineController::Walk() {
    // Press and release are edge events: speed 2 and animation 2 last from the press until the
    // release sets both back to 1. They are handled before the waypoint check, so they work even
    // when the walk stands still.
    if (eng::Input::GetMouseButtonDown(0)) {
        MoveSpeed = 2.0f;
        SetEquals(PlayerAnimator, 2);
        Hide(HoldToRunObj);
        eng::Platform::Haptics().Play(eng::HapticKind::Light);
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        MoveSpeed = 1.0f;
        SetEquals(PlayerAnimator, 1);
        Show(HoldToRunObj);
    }
    const float dt = eng::Time::DeltaTime();
    if (MoveIndex < static_cast<int32_t>(Waypoints.size())) {
        const ObjectRef& w = Waypoints[MoveIndex];
        if (!w || !PlayerObject) {
            if (!warnedWalk_) {
                eng::Log::Warning(eng::Str("IntroTimeLineController: waypoint ", MoveIndex,
                                           " or `PlayerObject` is missing; the walk stands still"));
            }
            warnedWalk_ = true;
            // Returning here also skips the end test below, so a gap in the list does not count as
            // a finished walk.
            return;
        }
        const glm::vec3 target = w->Position();
        // The step is scaled by the frame time: at speed 2 and 60 frames a second it is about
        // 0.033 units.
        waypointstep::StepToward(*PlayerObject, target, MoveSpeed * dt, w->Euler().y, dt);
        if (CameraReff && FocusObj) waypointstep::Follow(*CameraReff, *FocusObj, dt);
        Dist = glm::distance(PlayerObject->Position(), target);
        // The tolerance is far smaller than a normal step, so arrival relies on StepToward
        // stopping on the target. The waypoint must also be active: it is switched off as it is
        // reached, and an inactive one does not advance the index. At most one waypoint is passed
        // per frame.
        if (Dist < 0.001f && w->ActiveInHierarchy()) {
            w->SetActive(false);
            ++MoveIndex;
        }
    }
    // Tested after the increment, so the last waypoint ends the walk in the same frame, and an
    // empty list ends it at once. Hiding MiniGameObj stops further calls from Update.
    if (MoveIndex >= static_cast<int32_t>(Waypoints.size())) {
        Hide(MiniGameObj);
        Show(Group1);
        // Comes after the input handling because a release in this same frame has just shown the
        // hint again.
        Hide(HoldToRunObj);
    }
}

// ---- timeline signals ----

void IntroTimeLineController::ShowThinkBubble() { Show(ThinkBubble); }

void IntroTimeLineController::EndRunning() { StartSequence(StartMiniGame()); }

eng::Task IntroTimeLineController::StartMiniGame() {
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // The groups are swapped half a second after the fade is started, not together with it.
    co_await eng::Wait(0.5);
    Hide(Group0);
    Show(MiniGameObj);
    GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->DoorEntrance_1) gm->DoorEntrance_1->SetEuler({90.0f, 0.0f, -90.0f});
    if (gm && gm->DoorEntrance_2) gm->DoorEntrance_2->SetEuler({90.0f, 0.0f, 90.0f});
    Show(HoldToRunObj);
    if (gm) gm->GameNormalSpeed();
}

void IntroTimeLineController::ShowText_1() {
    Hide(AudioImage);
    Show(BossSpeakText_1);
    PlaySoundNow(0);
}

void IntroTimeLineController::ShowText_2() { Show(BossSpeakText_2); }

void IntroTimeLineController::ShowText_3() {
    Show(BossSpeakText_3);
    PlaySoundNow(3);
}

void IntroTimeLineController::ShowText_4() {
    Show(BossSpeakText_4);
    PlaySoundNow(6);
}

void IntroTimeLineController::ShowText_5() {
    Show(BossSpeakText_5);
    PlaySoundNow(7);
}

void IntroTimeLineController::ShowOptions_1() {
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
    ShowPanel(0);
    Hide(BossSpeakText_1);
}

void IntroTimeLineController::ShowOptions_2() {
    ShowPanel(1);
    Hide(BossSpeakText_2);
}

void IntroTimeLineController::ShowOptions_3() {
    ShowPanel(2);
    Hide(BossSpeakText_3);
}

void IntroTimeLineController::whatIsYourName() { Show(EnterNamePopup); }

void IntroTimeLineController::PlayNextLevel() {
    // Outside the intro the result page ends the level, and the counter is left alone here.
    if (!IntroLevel) {
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
        return;
    }
    // The counter moves first, so both the level text and the reloaded scene find the new value.
    if (GameManager::Instance) GameManager::Instance->JustIncreaseLevel();
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    eng::Engine::Current().Scenes().ReloadActive();
}

void IntroTimeLineController::PlaySoundNow(int index) {
    // The callers in this class use clips 0 to 7, so the list needs eight entries; with fewer, the
    // missing clips log the warning and the story goes on silently.
    if (index < 0 || index >= static_cast<int>(AudioClips_Level.size()) || !MainAudioSource) {
        eng::Log::Warning(eng::Str("IntroTimeLineController: no clip ", index, " in `AudioClips_Level` or no ",
                                   "`MainAudioSource`; nothing plays"));
        return;
    }
    MainAudioSource->Frequency = AudioClips_Level[index];
    MainAudioSource->Play();
}

// ---- answers ----

void IntroTimeLineController::Choose(ObjectRef OtherButton, std::vector<ObjectRef> hides, ObjectRef shows,
                                     ObjectRef spoken, int clip, bool thenContinue) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    // The groups are handed over by value because the sequence keeps running after this call has
    // returned and must own what it uses.
    StartSequence(Answer(std::move(hides), std::move(shows), std::move(spoken), clip, thenContinue));
    ButtonSound();
}

eng::Task IntroTimeLineController::Answer(std::vector<ObjectRef> hides, ObjectRef shows, ObjectRef spoken, int clip,
                                          bool thenContinue) {
    HideAll(hides);
    Show(shows);
    co_await eng::Wait(0.5);
    Show(spoken);
    // A clip of -1 marks an answer without a voice, as in IHopeNot and PleaseDont.
    if (clip >= 0) PlaySoundNow(clip);
    if (!thenContinue) co_return;
    // The last exchange has no further question, so it moves on by itself, 3 s after the answer:
    // 0.5 s before the line and 2.5 s after it.
    co_await eng::Wait(2.5);
    ContinueBtnClick();
}

void IntroTimeLineController::IamSorry(ObjectRef OtherButton) {
    Choose(std::move(OtherButton), {Group1}, Group4, PaSpeakText_1_1, 1, false);
}

void IntroTimeLineController::Just2Mins(ObjectRef OtherButton) {
    Choose(std::move(OtherButton), {Group1}, Group5, PaSpeakText_1_2, 2, false);
}

void IntroTimeLineController::IHopeNot(ObjectRef OtherButton) {
    Choose(std::move(OtherButton), {Group2, Group3}, Group4, PaSpeakText_2_1, -1, false);
}

void IntroTimeLineController::PleaseDont(ObjectRef OtherButton) {
    Choose(std::move(OtherButton), {Group2, Group3}, Group5, PaSpeakText_2_2, -1, false);
}

void IntroTimeLineController::ProveYouWrong(ObjectRef OtherButton) {
    // Group4 and Group5 are both hidden, since the earlier answer decided which one is open.
    Choose(std::move(OtherButton), {Group4, Group5}, Group6, PaSpeakText_3_1, 5, true);
}

void IntroTimeLineController::YouAreRight(ObjectRef OtherButton) {
    Choose(std::move(OtherButton), {Group4, Group5}, Group7, PaSpeakText_3_2, 4, true);
}

void IntroTimeLineController::ContinueBtnClick() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) {
        eng::Log::Warning("IntroTimeLineController: no GameManager; the name is not kept");
    } else {
        // Stored before the send-off line is built, so that line uses the new name. An empty field
        // leaves the old name in place, and the save runs either way.
        if (PlayerNameText && !PlayerNameText->GetText().empty()) gm->PlayerName = PlayerNameText->GetText();
        gm->SaveGameData();
    }
    Hide(EnterNamePopup);
    // Plain concatenation: the name is shown as text, never used as a format.
    if (GoAndWorkText) GoAndWorkText->SetText("Okay " + (gm ? gm->PlayerName : std::string()) + kGoAndWork);
    Hide(Group4);
    Hide(Group5);
    Hide(Group6);
    Hide(Group7);
    Show(Group8);
}

ENG_REFLECT_IMPL(IntroTimeLineController, LevelScript,
                 ENG_FIELDS(Group0, Group1, Group2, Group3, Group4, Group5, Group6, Group7, Group8, MiniGameObj,
                            BossSpeakText_1, BossSpeakText_2, BossSpeakText_3, BossSpeakText_4, BossSpeakText_5,
                            PaSpeakText_1_1, PaSpeakText_1_2, PaSpeakText_2_1, PaSpeakText_2_2, PaSpeakText_3_1,
                            PaSpeakText_3_2, EnterNamePopup, ThinkBubble, AudioImage, PlayerAnimator, PlayerNameText,
                            CalculateText, GoAndWorkText, PlayerObject, Waypoints, MoveSpeed, MoveIndex, CameraReff,
                            FocusObj, HoldToRunObj, MainAudioSource, AudioClips_Level, IntroLevel, Dist, Numb),
                 ENG_METHODS(ShowThinkBubble, EndRunning, ShowText_1, ShowText_2, ShowText_3, ShowText_4, ShowText_5,
                             ShowOptions_1, ShowOptions_2, ShowOptions_3, whatIsYourName, PlayNextLevel, PlaySoundNow,
                             IamSorry, Just2Mins, IHopeNot, PleaseDont, ProveYouWrong, YouAreRight, ContinueBtnClick))
