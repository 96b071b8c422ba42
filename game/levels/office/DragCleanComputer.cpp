/*
 * Supplies the cleaning tool's drag limits and its reaction to a press.
 */
#include "game/levels/office/DragCleanComputer.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "game/core/UiRefs.h"
#include "game/levels/office/CleanComputerController.h"

// The factor is applied after the clamp, so the tool can rise above yMax: with yMax at 2 it
// reaches 2.2.
glm::vec3 DragCleanComputer::DragTarget(const glm::vec3& p) {
    xPos = std::clamp(p.z, xMin, xMax);
    yPos = std::clamp(p.y, yMin, yMax);
    return {zPos, 1.1f * yPos, xPos};
}

void DragCleanComputer::Pressed() {
    if (CleanComputerController::Instance) uirefs::SetActive(CleanComputerController::Instance->HelpImage, false);
}

ENG_REFLECT_IMPL(DragCleanComputer, ToolDragHandle, ENG_FIELDS(), ENG_METHODS())
