/*
 * Supplies the three hooks that the inherited `Update` calls; the turning and walking stay in the
 * base.
 */
#include "game/core/components/MoveCharacterMouse_Sleep.h"

#include "engine/core/Reflect.h"
#include "game/levels/office/FindSleepingEmployees.h"

bool MoveCharacterMouse_Sleep::Gated() const {
    return FindSleepingEmployees::Instance && !FindSleepingEmployees::Instance->JoystickActivated;
}

bool& MoveCharacterMouse_Sleep::Rotating() {
    // A reference is returned so that the base's writes land in the level's own flag; without a
    // level the component's flag serves instead.
    return FindSleepingEmployees::Instance ? FindSleepingEmployees::Instance->_isRotating : _isRotating;
}

void MoveCharacterMouse_Sleep::Pressed() {
    if (FindSleepingEmployees::Instance && FindSleepingEmployees::Instance->TutorialImage)
        FindSleepingEmployees::Instance->TutorialImage->SetActive(false);
}

ENG_REFLECT_IMPL(MoveCharacterMouse_Sleep, MoveCharacterMouse, ENG_FIELDS(), ENG_METHODS())
