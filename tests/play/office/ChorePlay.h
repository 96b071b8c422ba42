// The chore levels' shared play steps: a save whose walk was walked, the pointer at the screen point
// of a world point, a scrub that holds the tool and sweeps the pointer in rows over a rectangle of
// world points until a condition holds, a rub in rows over a floor rectangle, and the save the
// result page leaves once Next is tapped.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "tests/support/PlayHarness.h"

namespace choreplay {

// A save at `position` whose walk was already walked.
inline GameData Walked(int position) { return PlayHarness::SaveWalkedAt(position); }

inline glm::vec2 ScreenOf(const glm::vec3& world) {
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return {0, 0};
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The screen point whose ray, `distance` from the main camera, reaches world x and z: where a piece
// dragged on a horizontal plane at that distance goes.
inline glm::vec2 ScreenReaching(float x, float z, float distance) {
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return {0, 0};
    const glm::vec3 c = camera->Owner().Position();
    const float flat = (x - c.x) * (x - c.x) + (z - c.z) * (z - c.z);
    const float drop = distance * distance > flat ? std::sqrt(distance * distance - flat) : 0.0f;
    return ScreenOf({x, c.y - drop, z});
}

// Presses the piece at `path` (its handle `Piece` keeps the press's `distance`), holds the pointer
// where the piece reaches world x and z for `seconds`, and releases.
template <typename Piece>
void DragTo(PlayHarness& game, const std::string& path, float x, float z, double seconds = 1.0) {
    eng::GameObject* object = game.Find(path);
    ASSERT_TRUE(object) << path;
    Piece* piece = object->GetComponent<Piece>();
    game.Press(path);
    eng::Input::InjectPointerMove(ScreenReaching(x, z, piece->distance));
    game.Seconds(seconds);
    game.Release();
}

// Presses `tool`, then sweeps the pointer through rows of the world rectangle from `low` to `high`
// (a row every `rowStep` up, 1.6 s a row, there and back) until `done` holds or `timeout` game
// seconds pass; releases only when `release` is set. True when `done` held.
inline bool Scrub(PlayHarness& game, const std::string& tool, glm::vec3 low, glm::vec3 high, float rowStep,
                  const std::function<bool()>& done, double timeout, bool release = true) {
    game.Press(tool);
    const double until = game.GameTime() + timeout;
    const int frames = static_cast<int>(1.6 / game.FrameTime());
    bool right = true;
    while (!done() && game.GameTime() < until) {
        for (float y = low.y; y <= high.y + 1e-4f && !done(); y += rowStep) {
            for (int i = 0; i <= frames && !done(); ++i) {
                const float f = static_cast<float>(i) / static_cast<float>(frames);
                const float g = right ? f : 1.0f - f;
                const float x = low.x + (high.x - low.x) * g;
                const float z = low.z + (high.z - low.z) * g;
                eng::Input::InjectPointerMove(ScreenOf({x, y, z}));
                game.Step();
            }
            right = !right;
        }
    }
    if (release) game.Release();
    return done();
}

// Holds `tool` and sweeps the pointer at height `y` along x from `xs.x` to `xs.y` and back, a row
// every `rowStep` in z from `zs.x` to `zs.y` and `frames` frames a row, for up to 20 passes or
// until `done` holds; then releases. A floor-plane tool follows a little short of each point (the
// ray is cut at the press's distance), so the rectangle may reach past the tool's bounds.
inline bool RubRows(PlayHarness& game, const std::string& tool, glm::vec2 xs, glm::vec2 zs, float y, float rowStep,
                    int frames, const std::function<bool()>& done) {
    game.Press(tool);
    bool back = false;
    for (int pass = 0; pass < 20 && !done(); ++pass) {
        for (float z = zs.x; z <= zs.y + 0.01f && !done(); z += rowStep) {
            for (int i = 0; i <= frames && !done(); ++i) {
                const float f = static_cast<float>(back ? frames - i : i) / static_cast<float>(frames);
                eng::Input::InjectPointerMove(ScreenOf({xs.x + (xs.y - xs.x) * f, y, z}));
                game.Step();
            }
            back = !back;
        }
    }
    game.Release();
    return done();
}

// After a level end: the result page, its Next, and the save it leaves: the next position, the
// salary paid, and the meter of the outcome raised (the angel meter on a win, the savage one on a
// loss).
inline void ExpectResultSave(PlayHarness& game, int position, bool won) {
    GameManager& gm = *GameManager::Instance;
    const int coins = gm.GameCoins, angel = gm.AnglePAFillValue, savage = gm.SavagePAFillValue;
    const int salary = 250 + 50 * gm.SalaryRange;
    game.WaitUntilShown("ResultPage/Panel/Screen/NextButton", 10.0);
    game.Seconds(0.5).Tap("ResultPage/Panel/Screen/NextButton").Seconds(0.5);
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved) << game.LogText();
    EXPECT_EQ(saved->CurrentLevel, position + 1);
    EXPECT_EQ(saved->GameCoins, coins + salary);
    EXPECT_EQ(saved->AnglePAFillValue > angel, won);
    EXPECT_EQ(saved->SavagePAFillValue > savage, !won);
}

}  // namespace choreplay
