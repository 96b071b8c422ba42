/*
 * Lets a card be dragged over a board of three columns and books it on
 * `TaskArrangementController`. A drag is accepted or refused at its start, `OnDrag` moves the card
 * within the screen, and `OnEndDrag` picks a column by the local x or sends the card back. The
 * board's slot flags and column counts have to agree with the card's own column and place, so
 * `DropInto` and `resetArrayStatus` change them together.
 */
#include "game/levels/office/MouseDragBehaviour.h"

#include <vector>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/UiRefs.h"
#include "game/levels/office/TaskArrangementController.h"

namespace {
bool LevelEnded() { return GameManager::LevelCompletedBool || GameManager::LevelFailedBool; }

struct Column {
    float from, to, snapX;
};
// Ranges include both ends and leave gaps: x 150 lies in no column and the card goes back, x 200
// snaps to 300.
constexpr Column kColumns[] = {{-400, -200, -300}, {-100, 100, 0}, {200, 400, 300}};
}  // namespace

void MouseDragBehaviour::OnBeginDrag(const eng::PointerEvent& event) {
    // Cleared first, so the later events of a refused drag are ignored.
    dragAccepted_ = false;
    if (LevelEnded() || !CanDrag) return;
    dragAccepted_ = true;
    eng::Log::Info("Begin Drag");
    lastMousePosition = event.position;
    InitialPosition = glm::vec2(Owner().LocalPosition());
    if (TaskArrangementController::Instance) uirefs::SetActive(TaskArrangementController::Instance->HelpImage, false);
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
}

void MouseDragBehaviour::OnDrag(const eng::PointerEvent& event) {
    if (LevelEnded() || !dragAccepted_) return;
    eng::RectTransform& rect = eng::RectTransform::Of(Owner());
    const glm::vec3 before = Owner().Position();
    // Moves by the pointer's step and not to the pointer, so the card keeps the offset at which it
    // was grabbed.
    Owner().SetPosition(before + glm::vec3(event.position - lastMousePosition, 0.0f));
    rect.Refresh();
    if (!IsRectTransformInsideSreen(rect)) {
        Owner().SetPosition(before);
        rect.Refresh();
    }
    lastMousePosition = event.position;
}

void MouseDragBehaviour::OnEndDrag(const eng::PointerEvent&) {
    if (LevelEnded() || !dragAccepted_) return;
    dragAccepted_ = false;
    TaskArrangementController* board = TaskArrangementController::Instance.Get();
    if (!board) return;
    const float x = Owner().LocalPosition().x;
    bool dropped = false;
    for (int c = 0; c < 3 && !dropped; ++c) {
        // The count includes the dragged card, so one let go over its own full column of 4 goes
        // back to its start.
        if (x >= kColumns[c].from && x <= kColumns[c].to && board->AllColumsList[c] < 4) {
            dropped = DropInto(c + 1, kColumns[c].snapX);
            // A column in range with a count below 4 yet no free slot (inconsistent board data):
            // the card stays where it was dropped.
            if (!dropped) {
                eng::Log::Error(eng::Str(Owner().Path(), ": column ", c + 1, " counts ", board->AllColumsList[c],
                                         " cards but has no free slot"));
                dropped = true;
            }
        }
    }
    if (!dropped) MoveToInitialPos();
    board->CheckForLevelComplete();
}

bool MouseDragBehaviour::DropInto(int column, float snapX) {
    TaskArrangementController& board = *TaskArrangementController::Instance;
    const std::vector<int>* status = board.ColumnStatus(column);
    for (int k = 0; status && k < static_cast<int>(status->size()); ++k) {
        // The first free slot wins. The card's own slot still counts as taken: from place 1 of
        // 1,1,0,0 it moves to place 3 and leaves 0,1,1,0.
        if ((*status)[k] != 0) continue;
        const float y = k < static_cast<int>(board.Ypos.size()) ? board.Ypos[k] : 0.0f;
        eng::Tween::MoveLocalTo(&Owner(), {snapX, y, Owner().LocalPosition().z}, 0.25f)
            .SetEase(eng::Ease::Linear)
            .OnComplete(*this, "TweenComp_1");
        // Has to run before `MyCurrentIndex` changes, as it frees the slot and lowers the count of
        // the old column.
        resetArrayStatus(k, column);
        ++board.AllColumsList[column - 1];
        MyCurrentIndex = column;
        return true;
    }
    return false;
}

void MouseDragBehaviour::resetArrayStatus(int number, int First) {
    TaskArrangementController& board = *TaskArrangementController::Instance;
    if (std::vector<int>* old = board.ColumnStatus(MyCurrentIndex)) {
        // Places count from 1 and slots from 0; a place of 0 gives -1 and frees nothing.
        if (MyPositionInColum - 1 >= 0 && MyPositionInColum - 1 < static_cast<int>(old->size()))
            (*old)[MyPositionInColum - 1] = 0;
    }
    if (std::vector<int>* taken = board.ColumnStatus(First)) {
        if (number >= 0 && number < static_cast<int>(taken->size())) (*taken)[number] = 1;
    }
    if (MyCurrentIndex >= 1 && MyCurrentIndex <= 3) --board.AllColumsList[MyCurrentIndex - 1];
    MyPositionInColum = number + 1;
}

void MouseDragBehaviour::MoveToInitialPos() {
    // Blocks a new drag during the glide, which would store a midway point as `InitialPosition`.
    CanDrag = false;
    eng::Tween::MoveLocalTo(&Owner(), {InitialPosition.x, InitialPosition.y, Owner().LocalPosition().z}, 0.25f)
        .SetEase(eng::Ease::Linear)
        .OnComplete(*this, "TweenComp_1");
}

bool MouseDragBehaviour::IsRectTransformInsideSreen(eng::RectTransform& rectTransform) {
    const glm::vec2 screen = eng::CameraComponent::ScreenSize();
    for (const glm::vec3& corner : rectTransform.GetWorldCorners()) {
        // The far edges are outside: on a width of 1080, x 1079 passes and x 1080 fails.
        if (corner.x < 0 || corner.y < 0 || corner.x >= screen.x || corner.y >= screen.y) return false;
    }
    return true;
}

ENG_REFLECT_IMPL(MouseDragBehaviour, eng::Behaviour, ENG_FIELDS(MyActualIndex, MyCurrentIndex, MyPositionInColum),
                 ENG_METHODS(MoveToInitialPos, TweenComp_1))
