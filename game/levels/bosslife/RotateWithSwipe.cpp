/*
 * Turns a dial with the pointer and passes its final number to the safe level. Update grabs on
 * press, turns while held and calls Release on letting go. Release takes the number from the
 * level's TriggerecIndex, not from the dial's angle.
 */
#include "game/levels/bosslife/RotateWithSwipe.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/levels/bosslife/StealMoneyController.h"
#include "game/levels/common/LevelScript.h"

// Replaces any value set on the component, so the sensitivity has to be tuned here.
void RotateWithSwipe::Start() { _sensitivity = 0.4f; }

void RotateWithSwipe::Update() {
    StealMoneyController* level = StealMoneyController::Instance.Get();
    if (eng::Input::GetMouseButtonDown(0)) {
        _isRotating = true;
        _mouseReference = eng::Input::MousePosition();
        if (level) LevelScript::Hide(level->SwipeToRotate);
    }
    // Handled before the turn below: it clears _isRotating, so this frame's drag cannot move the
    // dial off its snapped angle.
    if (eng::Input::GetMouseButtonUp(0)) Release();
    if (_isRotating && RotatorObject) {
        const glm::vec3 pointer = eng::Input::MousePosition();
        _mouseOffset = pointer - _mouseReference;
        // With no z movement, 10 pixels to the right give -(10 + 0) * 0.4 = -4 degrees.
        _rotation.z = -(_mouseOffset.x + _mouseOffset.z) * _sensitivity;
        RotatorObject->Rotate(_rotation, eng::Space::Self);
        // Keeps the offset per frame; measured from the press, the same drag would be added again
        // every frame.
        _mouseReference = pointer;
    }
}

void RotateWithSwipe::Release() {
    _isRotating = false;
    StealMoneyController* level = StealMoneyController::Instance.Get();
    if (!level) return;
    const int number = level->TriggerecIndex;
    if (number < 0 || number >= static_cast<int>(PositionsNum.size())) {
        // The dial cannot show a number it has no angle for; the number still counts.
        eng::Log::Error(eng::Str(Owner().Path(), ": `PositionsNum` has no angle for sector ", number));
    } else if (RotatorObject) {
        eng::Tween::RotateTo(RotatorObject, eng::Axis::Z, static_cast<float>(PositionsNum[number]), 0.0f);
    }
    level->CheckTheNumber();
}

ENG_REFLECT_IMPL(RotateWithSwipe, eng::Behaviour,
                 ENG_FIELDS(RotatorObject, _sensitivity, _mouseReference, _mouseOffset, _rotation, _isRotating,
                            PositionsNum),
                 ENG_METHODS())
