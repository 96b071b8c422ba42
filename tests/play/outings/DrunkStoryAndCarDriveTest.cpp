// The drunk night's timeline level (119) and the car drive (124), played through the real game:
// the timeline's own pause, both answers; the car drive's counters, its result on the counts, the
// steering by pans and the car rolling on after the road's end.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/path/PathFollower.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/laptop_phone_outings/CarLevelController.h"
#include "game/levels/laptop_phone_outings/CarLevelProgress.h"
#include "game/levels/laptop_phone_outings/DrunkLevelController.h"
#include "tests/play/outings/OutingsPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

TEST(DrunkStory, TheTimelinePausesItselfAndEachAnswerEndsWhenItShould) {
    struct Path {
        const char* answer;
        double at;
        bool won;
    };
    const Path paths[] = {{"Destination/Option1", 4.0, true}, {"Destination/Option2", 2.5, false}};
    for (const Path& p : paths) {
        SCOPED_TRACE(p.answer);
        const GameData save = outings::SaveAt(119);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        Choose(game, "DrunkStory/Canvas/TapToStart");
        game.WaitUntilShown("Destination/Option1", 5.0).Seconds(1.0);
        const eng::TimelinePlayer& story = *DrunkLevelController::Instance->PlayableDir_1;
        EXPECT_EQ(story.State(), eng::PlayState::Paused) << "the pause signal pauses the timeline";
        EXPECT_FALSE(game.IsShown("DrunkStory/Canvas/TapToStart")) << "and shows nothing";
        const double chosen = Choose(game, p.answer);
        EXPECT_NEAR(SecondsUntil(game, chosen, LevelEnded), p.at, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        ExpectResultSave(game, save, p.won);
    }
}

namespace {
constexpr int kCarDrive = 124;

// The intro stopped, tapped and played through; returns the time of the drive's tap.
double ToTheDrive(PlayHarness& game) {
    Begin(game);
    EXPECT_NEAR(SecondsUntilShown(game, "CarDrive/Canvas/TapToStart"), 0.7, Slack(game))
        << "the intro stops at 0.7 s for the tap";
    game.Tap("CarDrive/Canvas/TapToStart");
    return Choose(game, "Canvas/StartCar");
}

// The counters, also once the end has hidden them.
CarLevelProgress& Hud(PlayHarness& game) {
    return *game.Find("CarDrive")->GetComponent<CarLevelController>()->carLevelProgress;
}
}  // namespace

TEST(CarDrive, MoreAngelsThanSavagesWin) {
    struct Path {
        int hiddenAngels;  // roadside angels taken away before they are passed
        int hiddenSavages;
        bool won;
    };
    const Path paths[] = {{0, 0, true}, {1, 0, false}, {4, 3, false}};
    for (const Path& p : paths) {
        SCOPED_TRACE(p.hiddenAngels);
        const GameData save = outings::SaveAt(kCarDrive);
        PlayHarness game = PlayHarness::FromSave(save);
        const double drive = ToTheDrive(game);
        game.Step();
        EXPECT_EQ(Hud(game).anglePAText->Value, "0/7");
        EXPECT_EQ(Hud(game).savagePAText->Value, "0/7");
        for (int i = 0; i < p.hiddenAngels; ++i)
            game.Find("Props/Roadside" + std::to_string(1 + 2 * i))->SetActive(false);
        for (int i = 0; i < p.hiddenSavages; ++i)
            game.Find("Props/Roadside" + std::to_string(2 + 2 * i))->SetActive(false);
        EXPECT_NEAR(SecondsUntil(game, drive, LevelEnded, 25.0), 20.0, Slack(game));
        EXPECT_EQ(Hud(game).anglePAFillValue, 4 - p.hiddenAngels);
        EXPECT_EQ(Hud(game).savagePAFillValue, 3 - p.hiddenSavages);
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        // The last position of the order: the result page's save (its salary is the core's own
        // matter past the order's end).
        ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Canvas/ResultPage"); }, 5.0));
        const std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->CurrentLevel, kCarDrive + 1);
        EXPECT_EQ(saved->AnglePAFillValue, save.AnglePAFillValue + (p.won ? 10 : 0));
        EXPECT_EQ(saved->SavagePAFillValue, save.SavagePAFillValue + (p.won ? 0 : 10));
    }
}

TEST(CarDrive, APanOfAFullScreenHeightSteersOneUnitAndTheNextStartsThere) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(kCarDrive));
    ToTheDrive(game);
    eng::GameObject& body = *game.Find("Follower/Body");
    const float height = static_cast<float>(eng::Screen::Height());
    // The drag reports from where it began, past the interface's 10-pixel threshold.
    game.Press("Canvas/Hud/Steer").MoveHeld({12.0f, 0.0f}, game.FrameTime()).MoveHeld({height, 0.0f}, 0.6).Release();
    game.Seconds(3.0);
    EXPECT_NEAR(body.LocalPosition().x, 1.0f, 0.02f) << "a full height at speed 1: one unit";
    game.Press("Canvas/Hud/Steer").MoveHeld({-12.0f, 0.0f}, game.FrameTime()).MoveHeld({-height * 0.25f, 0.0f}, 0.3);
    game.Release().Seconds(3.0);
    EXPECT_NEAR(body.LocalPosition().x, 0.75f, 0.02f) << "the second pan starts where the first left the car";
}

TEST(CarDrive, TheCarRollsOnForFiveSecondsAfterTheEnd) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(kCarDrive));
    ToTheDrive(game);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 25.0));
    const eng::PathFollower& follower = *game.Find("CarDrive/Follower")->GetComponent<eng::PathFollower>();
    const double end = game.GameTime();
    EXPECT_TRUE(follower.autoStart);
    EXPECT_FALSE(game.IsShown("Canvas/Hud")) << "the counters go at the end";
    EXPECT_NEAR(SecondsUntil(game, end, [&] { return !follower.Enabled(); }), 5.0, Slack(game));
    const float stopped = follower.distanceTravelled;
    game.Seconds(0.5);
    EXPECT_FLOAT_EQ(follower.distanceTravelled, stopped) << "then the car stops";
}
