/*
 * Turns scene paths into pointer input for the outing tests. ScreenPoint projects an object
 * through the main camera, and DragHeld takes the difference of two such points as its movement.
 * Type steps a frame after each tap, so the keyboard handles one letter before the next.
 */
#include "tests/play/outings/OutingsPlay.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "tests/support/LevelPlay.h"

namespace outings {

GameData SaveAt(int position) { return PlayHarness::SaveWalkedAt(position); }

void AnswerTheCall(PlayHarness& game, const std::string& callPath) {
    levelplay::Begin(game);
    game.WaitUntilShown(callPath, 5.0).Tap(callPath);
}

glm::vec2 ScreenPoint(PlayHarness& game, const std::string& path) {
    const eng::GameObject* object = game.Find(path);
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!object || !camera) {
        // This marks the test as failed without stopping it; the caller carries on with a zero
        // point.
        ADD_FAILURE() << "no " << path << " or no main camera";
        return {};
    }
    return glm::vec2(camera->WorldToScreenPoint(object->Position()));
}

void DragHeld(PlayHarness& game, const std::string& from, const std::string& to, double seconds, double hold) {
    const glm::vec2 delta = ScreenPoint(game, to) - ScreenPoint(game, from);
    game.Press(from).MoveHeld(delta, seconds).Seconds(hold).Release();
}

void Type(PlayHarness& game, const std::string& keys, const std::string& letters) {
    for (char c : letters) game.Tap(keys + "/" + std::string(1, c)).Step();
}

}  // namespace outings
