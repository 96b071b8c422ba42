/*
 * Moves a review card with the pointer and decides on release whether it is deleted or springs
 * back. The drag callbacks shift the card and its icons; OnEndDrag then starts a tween whose
 * completion calls DeleteMe or TweenComp_1 by name, so both must stay in the reflected method
 * list. DeleteMe removes the parent row, not just the card, and updates the hint hands and win
 * check of the running level.
 */
#include "game/levels/office/SwipeNotifiction.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/UIManager.h"
#include "game/levels/office/DeleteBadReviewsController.h"

eng::Ref<SwipeNotifiction> SwipeNotifiction::Instance;

namespace {
// The static reference would otherwise outlive the card when the statics are reset.
const bool kReset = eng::Statics::OnReset([] { SwipeNotifiction::Instance = nullptr; });

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void SwipeNotifiction::Awake() {
    Instance = this;
    fadeImage = Owner().GetComponent<eng::UiImage>();
}

void SwipeNotifiction::OnBeginDrag(const eng::PointerEvent& event) {
    if (!CanDrag) return;
    eng::Log::Info("Begin Drag");
    lastMousePosition = event.position;
    InitialPosition = glm::vec2(Owner().LocalPosition());
}

void SwipeNotifiction::OnDrag(const eng::PointerEvent& event) {
    glm::vec3 local = Owner().LocalPosition();
    // Adding the pointer's movement since the last event keeps the card from jumping to the
    // pointer when it is grabbed off centre; y and z stay put.
    local.x += event.position.x - lastMousePosition.x;
    Owner().SetLocalPosition(local);
    lastMousePosition = event.position;
    if (local.x >= 50.0f || local.x <= -50.0f) SetAlpha(0.5f);
    SetShown(SaveButton, local.x > 1.0f);
    SetShown(DeleteButton, local.x < 1.0f);
}

void SwipeNotifiction::OnEndDrag(const eng::PointerEvent&) {
    const float x = Owner().LocalPosition().x;
    // The card's own x decides, not the swipe's speed: at 350 it flies to 1500, at -350 to -1500,
    // and at 349 it returns to 0.
    if (x >= kDeleteAt || x <= -kDeleteAt) {
        eng::Tween::MoveLocalTo(&Owner(), eng::Axis::X, x > 0 ? 1500.0f : -1500.0f, 0.25f)
            .SetEase(eng::Ease::Linear)
            .OnComplete(*this, "DeleteMe");
        return;
    }
    eng::Tween::MoveLocalTo(&Owner(), eng::Axis::X, 0.0f, 0.1f)
        .SetEase(eng::Ease::Linear)
        .OnComplete(*this, "TweenComp_1");
    // The drag may have left the alpha at 0.5; the fade restarts it from 0 and brings it back to
    // 1.
    FadeInStart();
    HideIcons();
}

void SwipeNotifiction::DeleteMe() {
    eng::GameObject* row = Owner().Parent();
    if (row) eng::Destroy(row);
    HideIcons();
    DeleteBadReviewsController* level = DeleteBadReviewsController::Live();
    if (!level) {
        eng::Log::Error("SwipeNotifiction: no review level is running; the deletion counts for nothing");
        return;
    }
    SetShown(level->HelpHandAnim, false);
    SetShown(level->HelpHandAnim2, true);
    // the row being removed still counts here
    if (level->AllReviewsParent && level->AllReviewsParent->ChildCount() <= 1 && UIManager::Instance)
        UIManager::Instance->ShowLevelCompletePage();
    // Read before the increment, so the second hint hand stays on after the first deletion and is
    // hidden after later ones.
    const bool first = level->HandCount == 0;
    ++level->HandCount;
    SetShown(level->HelpHandAnim, false);
    SetShown(level->HelpHandAnim2, first);
}

void SwipeNotifiction::TweenComp_1() { CanDrag = true; }

void SwipeNotifiction::SaveMe() {
    eng::Tween::MoveLocalTo(&Owner(), eng::Axis::X, 0.0f, 0.1f).SetEase(eng::Ease::Linear);
    eng::Tween::ScaleTo(&Owner(), eng::Axis::XY, 0.0f, 0.2f).SetDelay(0.1f).SetEase(eng::Ease::Linear);
    if (DeleteBadReviewsController* level = DeleteBadReviewsController::Live()) SetShown(level->HelpHandAnim2, false);
    if (Owner().Parent()) eng::Destroy(Owner().Parent(), 0.1f);
    HideIcons();
}

void SwipeNotifiction::MoveToInitialPos() {
    CanDrag = false;
    // Dragging is locked until TweenComp_1 sets `CanDrag` again; z is carried over because
    // `InitialPosition` holds x and y alone.
    eng::Tween::MoveLocalTo(&Owner(), glm::vec3(InitialPosition, Owner().LocalPosition().z), 0.25f)
        .SetEase(eng::Ease::Linear)
        .OnComplete(*this, "TweenComp_1");
}

void SwipeNotifiction::FadeInStart() { StartSequence(FadeIn()); }

eng::Task SwipeNotifiction::FadeIn() {
    double elapsed = 0;
    SetAlpha(0.0f);
    // `fadeTime` must be above 0, or the loop is skipped and the card stays at alpha 0. With 0.5,
    // an elapsed 0.25 s gives alpha 0.5; the clamp catches the last frame's overshoot.
    while (elapsed < fadeTime) {
        co_await eng::NextFrame();
        elapsed += eng::Time::DeltaTime();
        SetAlpha(std::clamp(static_cast<float>(elapsed / fadeTime), 0.0f, 1.0f));
    }
    co_await eng::Wait(0.25);
}

void SwipeNotifiction::HideIcons() {
    SetShown(DeleteButton, false);
    SetShown(SaveButton, false);
}

void SwipeNotifiction::SetAlpha(float alpha) {
    if (fadeImage) fadeImage->Colour.a = alpha;
}

ENG_REFLECT_IMPL(SwipeNotifiction, eng::Behaviour,
                 ENG_FIELDS(lastMousePosition, InitialPosition, CanDrag, DeleteButton, SaveButton, fadeTime),
                 ENG_METHODS(DeleteMe, TweenComp_1, SaveMe, MoveToInitialPos, FadeInStart))
