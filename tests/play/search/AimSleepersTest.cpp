// The aim-and-hold level (54, position 104; 92, position 117 with five catches) played with real
// swipes: the tap and the intro, the hold that catches on the first frame after 3 s while the view
// zooms from 90 to 80 degrees, a frame off the sleeper that resets the hold, the counter, the win at
// the last catch, and a new sleeper each time, never the one just caught.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/office/FindEmployeesSleepingController.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
const char* const kStaff[] = {"Anna", "Ben", "Cleo", "Dev", "Ed"};  // every 30 degrees from -60
constexpr glm::vec2 kFinger{540.0f, 900.0f};
constexpr float kSpeed = 190.0f;  // the swipe rotation's degrees per screen height

FindEmployeesSleepingController& Level() { return *FindEmployeesSleepingController::Instance; }

int Sleeper(PlayHarness& game) {
    for (int i = 0; i < 5; ++i)
        if (game.IsShown(std::string("Staff/") + kStaff[i] + "/Zzz")) return i;
    return -1;
}

float Yaw(PlayHarness& game) {
    float y = game.Find("AimSleepers/SearchCamera")->LocalEuler().y;
    return std::fmod(y + 540.0f, 360.0f) - 180.0f;
}

// A real swipe that turns the search camera by `degrees`.
void Turn(PlayHarness& game, float degrees) {
    const float dx = degrees * static_cast<float>(eng::Screen::Height()) / kSpeed;
    eng::Input::InjectPointerDown(kFinger);
    game.Step();
    for (int i = 1; i <= 4; ++i) {
        eng::Input::InjectPointerMove(kFinger + glm::vec2(dx * static_cast<float>(i) / 4.0f, 0.0f));
        game.Step();
    }
    eng::Input::InjectPointerUp(kFinger + glm::vec2(dx, 0.0f));
    game.Step();
}

void AimAt(PlayHarness& game, int employee) { Turn(game, -60.0f + 30.0f * static_cast<float>(employee) - Yaw(game)); }

std::string Counter() { return Level().progressText->Value; }

void ToTheSearch(PlayHarness& game) {
    Begin(game);
    Choose(game, "AimSleepers/Canvas/TapToStart");
    game.WaitUntilShown("AimSleepers/Canvas/UI", 5.0);
    EXPECT_TRUE(game.Logged("OnTimelineFinished"));
}
}  // namespace

TEST(AimSleepers, TheHoldCatchesOnTheFrameAfterThreeSecondsAndAFrameOffResetsIt) {
    PlayHarness game = PlayHarness::FromSave(PlayHarness::SaveAt(104));
    ToTheSearch(game);
    EXPECT_EQ(Counter(), "0/4");
    const int first = Sleeper(game);
    ASSERT_GE(first, 0);
    AimAt(game, first);
    EXPECT_EQ(Level().CurrentState(), LevelState::Found);
    const eng::CameraComponent& camera = *game.Find("AimSleepers/SearchCamera")->GetComponent<eng::CameraComponent>();
    EXPECT_LT(camera.FieldOfView, 90.0f);

    // One frame off the sleeper (a small swipe away and back) starts the hold again.
    game.Seconds(1.0);
    Turn(game, 20.0f);
    EXPECT_EQ(Level().CurrentState(), LevelState::ReadyToFind);
    EXPECT_EQ(Level().totalTime, 0.0f);
    AimAt(game, first);
    const float held = Level().totalTime;
    ASSERT_TRUE(game.RunUntil([&] { return Level().totalTime >= FindEmployeesSleepingController::maxTime; }, 4.0));
    EXPECT_NEAR(Level().totalTime - held, 3.0f, 0.05f);
    EXPECT_NEAR(camera.FieldOfView, 80.0f, 0.2f) << "fully zoomed at a full hold";
    EXPECT_EQ(Level().totalFound, 0) << "not on the frame that reaches 3 s";
    game.Step();
    EXPECT_EQ(Level().totalFound, 1) << "but on the next";
    EXPECT_EQ(Level().CurrentState(), LevelState::Caught);
    EXPECT_EQ(Counter(), "1/4");
    EXPECT_FALSE(game.IsShown(std::string("Staff/") + kStaff[first] + "/Zzz"));
}

TEST(AimSleepers, EachCatchCountsUntilTheLastWinsAndNoSleeperSleepsTwiceRunning) {
    struct Row {
        int position;
        int catches;
    };
    for (const Row r : {Row{104, 4}, Row{117, 5}}) {
        SCOPED_TRACE(r.position);
        const GameData save = PlayHarness::SaveAt(r.position);
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheSearch(game);
        int previous = -1;
        for (int n = 1; n <= r.catches; ++n) {
            const int sleeper = Sleeper(game);
            ASSERT_GE(sleeper, 0);
            EXPECT_NE(sleeper, previous) << "catch " << n;
            previous = sleeper;
            AimAt(game, sleeper);
            ASSERT_TRUE(game.RunUntil([&] { return Level().totalFound == n; }, 4.0));
            EXPECT_EQ(Counter(), std::to_string(n) + "/" + std::to_string(r.catches));
            EXPECT_EQ(LevelEnded(), n == r.catches);
            if (n < r.catches) game.Seconds(2.1);
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(game.IsShown("AimSleepers/Canvas/UI"));
        ExpectResultSave(game, save, true);
    }
}
