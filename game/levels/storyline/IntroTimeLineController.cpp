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
#include "game/core/changeAlpha.h"

eng::Ref<IntroTimeLineController> IntroTimeLineController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { IntroTimeLineController::Instance = nullptr; });

constexpr const char* kGoAndWork = "go to your desk and start working.. NOW !";

void Show(const IntroTimeLineController::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetEquals(const eng::Ref<eng::Animator>& animator, int value) {
    if (animator) animator->SetInteger("Equals", value);
}

// Characters, not bytes: UTF-8 continuation bytes are not counted.
int CountCharacters(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void IntroTimeLineController::Awake() { Instance = this; }

void IntroTimeLineController::Start() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm) {
        Show(gm->PlayerParentReff, false);
        Show(gm->BossParentReff, false);
        Show(gm->CameraReff, false);
    }
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (gm) {
        Show(gm->BossCabinBooksSelf, false);
        Show(gm->EmployeeOfYear, true);
    }
    if (PlayerNameText) PlayerNameText->SetText(gm ? gm->PlayerName : std::string());
    if (gm) gm->ShowFastForwardBtn();
    if (!IntroLevel) {
        Show(Group0, false);
        Show(Group1, true);
        Show(AudioImage, false);
    }
}

void IntroTimeLineController::Update() {
    if (MiniGameObj && MiniGameObj->ActiveInHierarchy()) Walk();
}

void IntroTimeLineController::LateUpdate() {
    ++Numb;
    if (Numb % 100 == 0 && CalculateText) {
        const int count = PlayerNameText ? CountCharacters(PlayerNameText->GetText()) : 0;
        CalculateText->SetText(std::to_string(count) + "/7");
    }
}

void IntroTimeLineController::Walk() {
    if (eng::Input::GetMouseButtonDown(0)) {
        MoveSpeed = 2.0f;
        SetEquals(PlayerAnimator, 2);
        Show(HoldToRunObj, false);
        eng::Platform::Haptics().Play(eng::HapticKind::Light);
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        MoveSpeed = 1.0f;
        SetEquals(PlayerAnimator, 1);
        Show(HoldToRunObj, true);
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
            return;
        }
        const glm::vec3 target = w->Position();
        const glm::vec3 from = PlayerObject->Position();
        const glm::vec3 delta = target - from;
        const float step = MoveSpeed * dt;
        const float length = glm::length(delta);
        PlayerObject->SetPosition(length <= step || length == 0.0f ? target : from + delta / length * step);
        // Plain numbers, no wrap to the shorter arc: a turn past 180 degrees goes the long way.
        const glm::vec3 angles = PlayerObject->Euler();
        PlayerObject->SetEuler(glm::mix(angles, glm::vec3(0.0f, w->Euler().y, 0.0f), Clamp01(2.0f * dt)));
        if (CameraReff && FocusObj) {
            const float weight = Clamp01(5.0f * dt);
            CameraReff->SetPosition(glm::mix(CameraReff->Position(), FocusObj->Position(), weight));
            CameraReff->SetEuler(glm::mix(CameraReff->Euler(), FocusObj->Euler(), weight));
        }
        Dist = glm::distance(PlayerObject->Position(), target);
        if (Dist < 0.001f && w->ActiveInHierarchy()) {
            w->SetActive(false);
            ++MoveIndex;
        }
    }
    if (MoveIndex >= static_cast<int32_t>(Waypoints.size())) {
        Show(MiniGameObj, false);
        Show(Group1, true);
        Show(HoldToRunObj, false);
    }
}

// ---- timeline signals ----

void IntroTimeLineController::ShowThinkBubble() { Show(ThinkBubble, true); }

void IntroTimeLineController::EndRunning() { StartSequence(StartMiniGame()); }

eng::Task IntroTimeLineController::StartMiniGame() {
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    co_await eng::Wait(0.5);
    Show(Group0, false);
    Show(MiniGameObj, true);
    GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->DoorEntrance_1) gm->DoorEntrance_1->SetEuler({90.0f, 0.0f, -90.0f});
    if (gm && gm->DoorEntrance_2) gm->DoorEntrance_2->SetEuler({90.0f, 0.0f, 90.0f});
    Show(HoldToRunObj, true);
    if (gm) gm->GameNormalSpeed();
}

void IntroTimeLineController::ShowText_1() {
    Show(AudioImage, false);
    Show(BossSpeakText_1, true);
    PlaySoundNow(0);
}

void IntroTimeLineController::ShowText_2() { Show(BossSpeakText_2, true); }

void IntroTimeLineController::ShowText_3() {
    Show(BossSpeakText_3, true);
    PlaySoundNow(3);
}

void IntroTimeLineController::ShowText_4() {
    Show(BossSpeakText_4, true);
    PlaySoundNow(6);
}

void IntroTimeLineController::ShowText_5() {
    Show(BossSpeakText_5, true);
    PlaySoundNow(7);
}

void IntroTimeLineController::ShowOptions_1() {
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
    if (!OptionsArray.empty()) Show(OptionsArray[0], true);
    Show(BossSpeakText_1, false);
}

void IntroTimeLineController::ShowOptions_2() {
    if (OptionsArray.size() > 1) Show(OptionsArray[1], true);
    Show(BossSpeakText_2, false);
}

void IntroTimeLineController::ShowOptions_3() {
    if (OptionsArray.size() > 2) Show(OptionsArray[2], true);
    Show(BossSpeakText_3, false);
}

void IntroTimeLineController::whatIsYourName() { Show(EnterNamePopup, true); }

void IntroTimeLineController::PlayNextLevel() {
    if (!IntroLevel) {
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
        return;
    }
    if (GameManager::Instance) GameManager::Instance->JustIncreaseLevel();
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    eng::Engine::Current().Scenes().ReloadActive();
}

void IntroTimeLineController::PlaySoundNow(int index) {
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
    StartSequence(Answer(std::move(hides), std::move(shows), std::move(spoken), clip, thenContinue));
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

eng::Task IntroTimeLineController::Answer(std::vector<ObjectRef> hides, ObjectRef shows, ObjectRef spoken, int clip,
                                          bool thenContinue) {
    for (const ObjectRef& group : hides) Show(group, false);
    Show(shows, true);
    co_await eng::Wait(0.5);
    Show(spoken, true);
    if (clip >= 0) PlaySoundNow(clip);
    if (!thenContinue) co_return;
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
        if (PlayerNameText && !PlayerNameText->GetText().empty()) gm->PlayerName = PlayerNameText->GetText();
        gm->SaveGameData();
    }
    Show(EnterNamePopup, false);
    // Plain concatenation: the name is shown as text, never used as a format.
    if (GoAndWorkText) GoAndWorkText->SetText("Okay " + (gm ? gm->PlayerName : std::string()) + kGoAndWork);
    Show(Group4, false);
    Show(Group5, false);
    Show(Group6, false);
    Show(Group7, false);
    Show(Group8, true);
}

ENG_REFLECT_IMPL(IntroTimeLineController, eng::Behaviour,
                 ENG_FIELDS(OptionsArray, Group0, Group1, Group2, Group3, Group4, Group5, Group6, Group7, Group8,
                            MiniGameObj, BossSpeakText_1, BossSpeakText_2, BossSpeakText_3, BossSpeakText_4,
                            BossSpeakText_5, PaSpeakText_1_1, PaSpeakText_1_2, PaSpeakText_2_1, PaSpeakText_2_2,
                            PaSpeakText_3_1, PaSpeakText_3_2, EnterNamePopup, ThinkBubble, AudioImage, PlayerAnimator,
                            PlayerNameText, CalculateText, GoAndWorkText, PlayerObject, Waypoints, MoveSpeed, MoveIndex,
                            CameraReff, FocusObj, HoldToRunObj, MainAudioSource, AudioClips_Level, IntroLevel, Dist,
                            Numb),
                 ENG_METHODS(ShowThinkBubble, EndRunning, ShowText_1, ShowText_2, ShowText_3, ShowText_4, ShowText_5,
                             ShowOptions_1, ShowOptions_2, ShowOptions_3, whatIsYourName, PlayNextLevel, PlaySoundNow,
                             IamSorry, Just2Mins, IHopeNot, PleaseDont, ProveYouWrong, YouAreRight, ContinueBtnClick))
