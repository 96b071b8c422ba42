/*
 * Moves a tool handle a step each frame towards a target, which is either the clamped pointer
 * point or its home position. Copy() supplies the row of flags that selects the plane, the press
 * feedback and the hints to hide, so these methods serve each copy without knowing which it is.
 */
#include "game/levels/home_family_quiz/BoundedDragHandle.h"

#include <algorithm>
#include <optional>

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"
#include "game/levels/bosslife/BossRashController.h"
#include "game/levels/home_family_quiz/MassageController.h"
#include "game/levels/home_family_quiz/ShavingController.h"
#include "game/levels/office/DragMotion.h"
#include "game/levels/office/PaintWallController.h"

bool BoundedDragHandle::Resting() const {
    // A placed object rests in every copy; a win stops only those with freezesOnWin, so
    // DragTrimmer still moves after one.
    return ObjectPlaced || (Copy().freezesOnWin && GameManager::LevelCompletedBool);
}

void BoundedDragHandle::Update() {
    if (Resting()) return;
    // Home is the default, so the handle also glides back while held if no pointer point is
    // available.
    glm::vec3 target = MyInitialPos;
    if (dragging) {
        if (const std::optional<glm::vec3> p = dragmotion::PointerPoint(distance)) target = DragTarget(*p);
    }
    dragmotion::GlideToward(Owner(), target);
}

glm::vec3 BoundedDragHandle::DragTarget(const glm::vec3& p) {
    if (Copy().plane == DragCopy::Plane::Wall) {
        // On the wall the xMin and xMax bounds limit world z. With yMax = 1.02, a pointer at
        // height 1.00 is raised to 1.05 and clamped to 1.02. Each minimum must not exceed its
        // maximum, as std::clamp requires.
        xPos = std::clamp(p.z, xMin, xMax);
        yPos = std::clamp(p.y + 0.05f, yMin, yMax);
        return {zPos, yPos, xPos};
    }
    xPos = std::clamp(p.x, xMin, xMax);
    zPos = std::clamp(p.z, zMin, zMax);
    return {xPos, yPos, zPos};
}

void BoundedDragHandle::PressFeedback() {
    if (Copy().buttonSound && SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    if (Copy().mediumHaptic) eng::Platform::Haptics().Play(eng::HapticKind::Medium);
}

void BoundedDragHandle::Pressed() {
    if (MassageController::Instance) uirefs::SetActive(MassageController::Instance->HelpImage, false);
    if (BossRashController::Instance) {
        uirefs::SetActive(BossRashController::Instance->HelpImage, false);
        WithRashLevelPressed();
    }
    if (PaintWallController::Instance) uirefs::SetActive(PaintWallController::Instance->HelpImage, false);
    if (Copy().hidesShaveHints && ShavingController::Instance) {
        uirefs::SetActive(ShavingController::Instance->HelpImage, false);
        uirefs::SetActive(ShavingController::Instance->ShaveText, false);
    }
    // The copy's own step comes after the hints are hidden and before the light impact.
    AfterHintsPressed();
    if (Copy().lightHaptic) eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

ENG_REFLECT_IMPL(BoundedDragHandle, PointerDragHandle, ENG_FIELDS(xMin, xMax, yMin, yMax, zMin, zMax, yPos, zPos),
                 ENG_METHODS())
