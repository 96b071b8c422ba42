/*
 * Supplies the drag limits, the rest condition and the press reaction for a paint tool that
 * several levels share, which is why a press looks for each of their controllers.
 */
#include "game/levels/office/DragPaint.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/UiRefs.h"
#include "game/levels/bosslife/BossRashController.h"
#include "game/levels/home_family_quiz/MassageController.h"
#include "game/levels/office/PaintWallController.h"
#include "game/levels/office/PaintWallControllerMiniGame.h"

bool DragPaint::Resting() const { return ObjectPlaced || GameManager::LevelCompletedBool; }

glm::vec3 DragPaint::DragTarget(const glm::vec3& p) {
    // The clamped pointer height is kept in yPos and scaled afterwards, so with yMax at 2 the tool
    // rises to 3.
    xPos = std::clamp(p.x, xMin, xMax);
    yPos = std::clamp(p.y, yMin, yMax);
    return {xPos, 1.5f * yPos, zPos};
}

// More than one hint may be hidden by a single press, since the tests are independent. The haptic
// tick comes even when none of these levels is loaded.
void DragPaint::Pressed() {
    if (MassageController::Instance) uirefs::SetActive(MassageController::Instance->HelpImage, false);
    if (BossRashController::Instance) uirefs::SetActive(BossRashController::Instance->HelpImage, false);
    if (PaintWallController::Instance) uirefs::SetActive(PaintWallController::Instance->HelpImage, false);
    if (PaintWallControllerMiniGame::Instance)
        uirefs::SetActive(PaintWallControllerMiniGame::Instance->HelpImage, false);
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

ENG_REFLECT_IMPL(DragPaint, ToolDragHandle, ENG_FIELDS(), ENG_METHODS())
