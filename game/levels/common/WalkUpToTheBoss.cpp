/*
 * Plays the approach as one awaitable sequence of about six seconds (2 + 1 + 3), which a level can
 * await before its own next step.
 */
#include "game/levels/common/WalkUpToTheBoss.h"

#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/levels/common/LevelScript.h"

eng::Task WalkUpToTheBoss(LevelScript& level, eng::Ref<eng::GameObject> WhatsUpText) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The moves and turns are started together and not awaited; the 2 s wait below matches their
    // length, so change both together.
    level.MoveToMarker(gm->PlayerParentReff, 1, 2.0f);
    LevelScript::TurnTo(gm->PlayerParentReff, eng::Axis::Y, level.MarkerAngle(1, 1), 2.0f);
    level.MoveToMarker(gm->CameraReff, 3, 2.0f);
    if (gm->CameraReff) {
        // Pitch and yaw come from marker 3, while the camera keeps its current roll.
        const glm::vec3 turn{level.MarkerAngle(3, 0), level.MarkerAngle(3, 1), gm->CameraReff->Euler().z};
        eng::Tween::RotateTo(gm->CameraReff, turn, 2.0f).SetEase(eng::Ease::Linear);
    }
    co_await eng::Wait(2.0);
    LevelScript::SetEquals(gm->PlayerAnimReff, 1);
    co_await eng::Wait(1.0);
    LevelScript::SetEquals(gm->BossAnimReff, 1);
    level.SetPosRotation(gm->CameraReff, 4);
    LevelScript::Show(WhatsUpText);
    co_await eng::Wait(3.0);
    level.SetPosRotation(gm->CameraReff, 5);
    LevelScript::Hide(WhatsUpText);
}
