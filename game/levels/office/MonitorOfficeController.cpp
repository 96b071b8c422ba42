/*
 * Runs three visits, one per employee, as a loop of callbacks and coroutines. `StartLevel` loads
 * the visit at `currentIndex`, binds the buttons and starts the camera path, whose end calls
 * `OnCameraMovementDone` to open the panels. A click goes through `OnAnsClicked` to `React`, and
 * `Next` either wins the level or has `NextVisit` raise the index and call `StartLevel` again.
 * `currentIndex` is the visit being played, while `progressIndex` counts the answers given and
 * drives the text and the bar.
 */
#include "game/levels/office/MonitorOfficeController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/UIManager.h"

eng::Ref<MonitorOfficeController> MonitorOfficeController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { MonitorOfficeController::Instance = nullptr; });
const bool kEnumNames = eng::RegisterEnumNames<AnsType>("AnsType", {{"letgo", 0}, {"Spank", 1}, {"Fire", 2}});

constexpr int kEmployees = 3;

// Reading past the end gives an empty value instead of failing: index 2 of a two-entry list of
// references yields a null one, which the callers test or pass on.
template <typename T>
T Entry(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : T{};
}

void Paint(eng::GameObject* object, const eng::Color& colour) {
    if (auto* image = object ? object->GetComponent<eng::UiImage>() : nullptr) image->Colour = colour;
}

void Caption(eng::GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponentInChildren<eng::Text>(true) : nullptr) label->SetText(text);
}
}  // namespace

ENG_RECORD_IMPL(AndData, ENG_FIELDS(text, sprite, bgSprite, ansType))
ENG_RECORD_IMPL(QueData, ENG_FIELDS(text1, text2, text3, color1, color2, color3, andDatas))

void MonitorOfficeController::Awake() { Instance = this; }

void MonitorOfficeController::Start() {
    LevelScript::Start();
    Hide(progressParent);
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    currentIndex = 0;
    progressIndex = 0;
    UpdateText();
    if (GameManager* gm = GameManager::Instance.Get()) {
        Hide(gm->CameraReff);
        Hide(gm->BossParentReff);
        Show(gm->UpgradeButtons);
    }
}

void MonitorOfficeController::Update() {
    if (!levelProgressImage) return;
    const float goal = std::clamp(static_cast<float>(progressIndex) / kEmployees, 0.0f, 1.0f);
    const float fill = levelProgressImage->FillAmount;
    // Moves the bar a share of the remaining way per frame, so it slows near the goal. After one
    // answer the goal is 1/3; a 0.1 s frame takes 0.3 of the gap, from 0 to 0.1. The clamp to 1
    // keeps a long frame from overshooting.
    levelProgressImage->SetFillAmount(fill + std::clamp(3.0f * eng::Time::DeltaTime(), 0.0f, 1.0f) * (goal - fill));
}

void MonitorOfficeController::StartBtnClicked() {
    progressIndex = 0;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (LevelController::Instance) Hide(LevelController::Instance->TapToStartBtn);
    if (GameManager::Instance) Hide(GameManager::Instance->UpgradeButtons);
    Show(levelUI);
    currentIndex = 0;
    StartLevel();
    UpdateText();
    Hide(progressParent);
}

// ---- one visit ----

void MonitorOfficeController::StartLevel() {
    UpdateText();
    currentData = Entry(queDatas, currentIndex);
    currentPath = Entry(straightPaths, currentIndex);
    currentEmpCharater = Entry(employeesCharacter, currentIndex);
    // Clears what the earlier visit left: the spank effect, path object and character of all three
    // go off, so that one employee is on show afterwards.
    for (int i = 0; i < kEmployees; ++i) {
        Hide(Entry(spankAniOthrtChar, i));
        if (const auto path = Entry(straightPaths, i)) path->Owner().SetActive(false);
        if (const auto employee = Entry(employeesCharacter, i)) employee->Owner().SetActive(false);
    }
    Show(currentEmpCharater);
    Hide(questionPanel);
    Hide(ansPanel);
    PlayState(ANI_IDLE);
    SetData(currentData);
    eng::Ref<MonitorOfficeController> self(this);
    // The panels stay hidden until the path is done; the reference is tested because the tween
    // outlasts this call.
    MoveToCharater(currentPath, [self] {
        if (self) self->OnCameraMovementDone();
    });
}

void MonitorOfficeController::SetData(const QueData& queData) {
    if (questionPanel) {
        const std::pair<const char*, std::pair<const eng::Color*, const std::string*>> lines[] = {
            {"Option - 1", {&queData.color1, &queData.text1}},
            {"Option - 2", {&queData.color2, &queData.text2}},
            {"Option - 3", {&queData.color3, &queData.text3}},
        };
        for (const auto& [name, look] : lines) {
            eng::GameObject* line = questionPanel->FindChild(name);
            Paint(line, *look.first);
            Caption(line, *look.second);
        }
    }
    for (size_t i = 0; i < queData.andDatas.size(); ++i) {
        const eng::Ref<eng::Button> button = Entry(buttons, static_cast<int>(i));
        if (!button) {
            eng::Log::Error(eng::Str("MonitorOfficeController: no answer button ", i, " for the visit's answers"));
            continue;
        }
        // A copy, since the listener runs long after this call and `currentData` is replaced at
        // the next visit.
        const AndData andData = queData.andDatas[i];
        eng::GameObject& object = button->Owner();
        Caption(&object, andData.text);
        Paint(&object, andData.bgSprite);
        if (object.ChildCount() > 0) Paint(object.Child(0), andData.sprite);
        // The buttons are reused, so without this a click in the second visit would also fire the
        // first visit's answer.
        button->RemoveAllHandlers();
        eng::Ref<MonitorOfficeController> self(this);
        button->Clicked.AddListener([self, andData, button] {
            if (self) self->OnAnsClicked(andData, button);
        });
    }
    // Undoes the last answer, which left the buttons disabled and hidden.
    for (const auto& button : buttons) {
        if (!button) continue;
        button->SetInteractable(true);
        button->Owner().SetActive(true);
    }
}

void MonitorOfficeController::MoveToCharater(eng::Ref<StraightPathComponent> path, std::function<void()> onReached) {
    if (!path) {
        eng::Log::Error(eng::Str("MonitorOfficeController: no path to employee ", currentIndex, "; the view stays"));
        // Still reports arrival, or the panels would not open and the level would stall.
        if (onReached) onReached();
        return;
    }
    path->Owner().SetActive(true);
    eng::Tween::Value(*this, 0.0f, 1.0f, 3.0f,
                      [path](float v) {
                          if (path) path->SetValue(v);
                      })
        .SetEase(eng::Ease::Linear)
        .OnComplete([path, onReached] {
            if (path) {
                path->Owner().SetActive(false);
                path->SetValue(1.0f);
                path->ForceUpdate();
            }
            if (onReached) onReached();
        });
}

void MonitorOfficeController::OnCameraMovementDone() {
    Show(questionPanel);
    Show(ansPanel);
    Show(progressParent);
}

// ---- an answer ----

void MonitorOfficeController::OnAnsClicked(const AndData& andData, eng::Ref<eng::Button> button) {
    Hide(questionPanel);
    // Raised at the click and not at the next visit, so the text and the bar's goal change at
    // once; the third answer gives 3/3.
    ++progressIndex;
    UpdateText();
    for (const auto& b : buttons) {
        if (!b) continue;
        // Blocks a second click during the reaction, which would count twice and start another
        // sequence. The chosen button stays visible until `React` hides it.
        b->SetInteractable(false);
        if (b != button) b->Owner().SetActive(false);
    }
    StartSequence(React(andData, std::move(button)));
}

// Takes its arguments by value: the coroutine goes on after `OnAnsClicked` has returned, when a
// reference to the listener's data could dangle.
eng::Task MonitorOfficeController::React(AndData andData, eng::Ref<eng::Button> button) {
    co_await eng::Wait(1.0);
    Hide(progressParent);
    if (button) button->Owner().SetActive(false);
    switch (andData.ansType) {
        case AnsType::letgo:
            PlayState(ANI_WALK);
            MoveAway();
            Next();
            break;
        case AnsType::Spank:
            PlayState(ANI_SPANK);
            Show(Entry(spankAniOthrtChar, currentIndex));
            Next();
            break;
        case AnsType::Fire:
            PlayState(ANI_FLIP);
            // Gives the flip 1 s before the walk state replaces it.
            co_await eng::Wait(1.0);
            PlayState(ANI_WALK);
            MoveAway();
            Next();
            break;
    }
}

void MonitorOfficeController::MoveAway() {
    const ObjectRef target = Entry(targetPosForWalk, currentIndex);
    // Without a target the employee stays, and the caller still goes on to `Next`.
    if (!currentEmpCharater || !target) return;
    eng::GameObject& employee = currentEmpCharater->Owner();
    const glm::vec3 t = target->LocalPosition();
    const glm::vec3 p = employee.LocalPosition();
    // the heading of a look along (t - p) on the ground, 0 to 360 degrees (z forward, x right)
    float yaw = std::atan2(t.x - p.x, t.z - p.z) * 180.0f / glm::pi<float>();
    // atan2 gives -180 to 180 degrees: a target straight to the left, at x -1 and z 0 from the
    // employee, comes out as -90 and becomes 270.
    if (yaw < 0) yaw += 360.0f;
    eng::Tween::RotateLocalTo(&employee, glm::vec3(0.0f, yaw, 0.0f), 0.2f).SetEase(eng::Ease::Linear);
    // Starts 0.1 s after the 0.2 s turn has ended, and keeps the employee's own height by using
    // `p.y`.
    eng::Tween::MoveLocalTo(&employee, glm::vec3(t.x, p.y, t.z), 1.0f).SetDelay(0.3f).SetEase(eng::Ease::Linear);
}

void MonitorOfficeController::Next() {
    // Index 2 is the third visit, so no further one is started.
    if (currentIndex >= 2) {
        eng::Log::Error("Level finish");
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
        return;
    }
    StartSequence(NextVisit());
}

eng::Task MonitorOfficeController::NextVisit() {
    // Leaves the reaction on view for 1 s before `StartLevel` hides the employee.
    co_await eng::Wait(1.0);
    ++currentIndex;
    StartLevel();
}

void MonitorOfficeController::UpdateText() {
    if (progressText) progressText->SetText(eng::Str(progressIndex, "/", kEmployees));
}

void MonitorOfficeController::PlayState(const std::string& state) {
    if (currentEmpCharater) currentEmpCharater->Play(state);
}

ENG_REFLECT_IMPL(MonitorOfficeController, LevelScript,
                 ENG_FIELDS(employeesCharacter, straightPaths, queDatas, levelUI, questionPanel, ansPanel, buttons,
                            currentIndex, currentEmpCharater, currentPath, progressText, levelProgressImage,
                            progressParent, targetPosForWalk, spankAniOthrtChar, progressIndex),
                 ENG_METHODS(StartBtnClicked, StartLevel, OnCameraMovementDone, Next, MoveAway, UpdateText))
