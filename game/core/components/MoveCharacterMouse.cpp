/*
 * Each frame runs the gate, the press, the release, the animation and the movement in that order.
 * `Update` reaches the level through `Gated`, `Rotating` and `Pressed`, so a subclass can serve
 * another level while reusing the steering. `_mouseReference` moves along with the pointer, which
 * makes `_mouseOffset` the drag of one frame and not of the whole press.
 */
#include "game/core/components/MoveCharacterMouse.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/FindDogController.h"
#include "game/levels/office/FindBossController.h"

bool MoveCharacterMouse::Gated() const {
    return (FindBossController::Instance && !FindBossController::Instance->JoystickActivated) ||
           (FindDogController::Instance && !FindDogController::Instance->JoystickActivated);
}

void MoveCharacterMouse::Pressed() {
    if (FindDogController::Instance) LevelScript::Hide(FindDogController::Instance->TutorialImage);
    FindBossController* level = FindBossController::Instance.Get();
    if (!level) return;
    // The image must be tested before the next line hides it: only a press made while the hint
    // shows sets `GameRunning`.
    if (level->TutorialImage && level->TutorialImage->ActiveSelf()) level->GameRunning = true;
    if (level->TutorialImage) level->TutorialImage->SetActive(false);
}

void MoveCharacterMouse::Update() {
    if (Gated()) return;
    bool& rotating = Rotating();
    const glm::vec2 pointer = glm::vec2(eng::Input::MousePosition());
    if (eng::Input::GetMouseButtonDown(0)) {
        rotating = true;
        // Anchoring here makes the first offset zero, so pointer travel between two drags never
        // turns the walker.
        _mouseReference = pointer;
        Pressed();
    }
    if (eng::Input::GetMouseButtonUp(0)) rotating = false;
    const eng::Ref<eng::Animator> zoda = GameManager::Instance ? GameManager::Instance->PlayerAnimReff : nullptr;
    if (!rotating) {
        if (zoda) zoda->SetInteger("Equals", 1);
        return;
    }
    _mouseOffset = pointer - _mouseReference;
    // Both axes add up: 10 pixels right and 5 up at 0.4 give 6 degrees, while 10 right and 10 down
    // cancel out.
    _rotation = {0.0f, (_mouseOffset.x + _mouseOffset.y) * _sensitivity, 0.0f};
    _mouseReference = pointer;
    if (PlayerCharacter) {
        eng::GameObject& walker = *PlayerCharacter;
        // Turning comes before the step, so the walker moves along its new heading in the same
        // frame.
        walker.Rotate(_rotation);
        if (!Controls || !Controls->CharacterHittingWall)
            walker.SetPosition(walker.Position() + walker.Forward() * Speed * eng::Time::DeltaTime());
    }
    if (zoda) zoda->SetInteger("Equals", 2);
}

ENG_REFLECT_IMPL(MoveCharacterMouse, eng::Behaviour, ENG_FIELDS(PlayerCharacter, Controls, _sensitivity, Speed),
                 ENG_METHODS())
