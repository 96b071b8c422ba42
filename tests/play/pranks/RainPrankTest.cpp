// The indoor-rain prank played through the real game from a save at its position (13): the four
// choices and their times, the retry checkpoint across a new creation of the level, the door
// variant, fast-forward and the prank rule for the meters. Times are game time from the tap on the
// choice (fast-forward: frames, since it speeds game time up); a few frames of slack are allowed.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resource.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompletePage.h"
#include "game/core/LevelController.h"
#include "game/levels/pranks/RainPrankController.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 13;
constexpr const char* kTapToStart = "RainPrank/Canvas/TapToStart";
constexpr const char* kStage1 = "RainPrank/Canvas/Stage1";
constexpr const char* kStage2 = "RainPrank/Canvas/Stage2";
// The four choices are written without the level's root, the form `Choose` is given; the panels
// above carry their full path for `IsShown`.
constexpr const char* kSpray = "Stage1/Option1";
constexpr const char* kCandle = "Stage1/Option2";
constexpr const char* kLock = "Stage2/Option1";
constexpr const char* kRod = "Stage2/Option2";
constexpr const char* kFastForward = "Canvas/FastForward";
constexpr const char* kMessage2 = "RainPrank/Canvas/Message_2";

// The same level created again in the same run: the result page's replay reloads the scene.
void Replay(PlayHarness& game) { prankplay::Replay(game, RainPrankController::Instance); }

// EXPECT only records the failure, since gtest's ASSERT macros need a function that returns void.
// The level must therefore have been created before the call.
RainPrankController& Level() {
    EXPECT_TRUE(RainPrankController::Instance) << "no RainPrankController in the scene";
    return *RainPrankController::Instance;
}

}  // namespace

TEST(RainPrank, EachChoiceLeadsOnWhenItShould) {
    struct Path {
        std::vector<const char*> choices;
        double at;      // seconds from the last choice
        bool toStage2;  // ends with stage 2 open instead of a level end
        bool won;
        int32_t checkpoint;
    };
    // For example, candle then lock is a loss 10.0 s after the lock press that leaves the
    // checkpoint at 1, while the spray loses in stage 1 and leaves it at 0. The rod wins and takes
    // the 1 set by the candle back to 0.
    const Path paths[] = {
        {{kSpray}, 8.0, false, false, 0},
        {{kCandle}, 10.06, true, false, 1},
        {{kCandle, kLock}, 10.0, false, false, 1},
        {{kCandle, kRod}, 6.8, false, true, 0},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.choices.back());
        // Each path gets a game of its own, so the expected checkpoint is the work of that path's
        // choices alone.
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Begin(game);
        EXPECT_TRUE(GameManager::PrankLevelPlaying);
        game.Tap(kTapToStart);
        double chosenAt = 0;
        // Overwritten by each press, so the time that remains is that of the last choice, which
        // `at` counts from.
        for (const char* choice : p.choices) chosenAt = Choose(game, choice);
        // Stage 2 counts as open only when both its panel and its message show.
        const double took =
            p.toStage2 ? SecondsUntil(game, chosenAt, [&] { return game.IsShown(kStage2) && game.IsShown(kMessage2); })
                       : SecondsUntil(game, chosenAt, LevelEnded);
        EXPECT_NEAR(took, p.at, Slack(game));
        EXPECT_EQ(RainPrankController::LevelProgressIndex, p.checkpoint);
        if (p.toStage2) {
            EXPECT_FALSE(LevelEnded());
            // Nobody pressed fast-forward here, so reaching stage 2 must leave the speed at
            // normal.
            EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
            continue;
        }
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_EQ(GameManager::LevelFailedBool, !p.won);
    }
}

TEST(RainPrank, AChoicePulsesItsButtonAndTheExitHidesThePanelAfterOneSecond) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    game.Tap(kTapToStart);
    const double at = Choose(game, kCandle);
    EXPECT_FALSE(game.IsShown(kSpray)) << "the option not chosen goes at once";
    // Measured halfway to the exit: the panel with the button is hidden at 1.0 s, and the pulse
    // could not be seen after that.
    game.Seconds(0.5);
    EXPECT_NEAR(game.Find(kCandle)->LocalScale().x, 1.15f, 0.01f);
    const double hiddenAfter = SecondsUntil(game, at, [&] { return !game.IsShown(kStage1); });
    EXPECT_NEAR(hiddenAfter, 1.0, Slack(game));
    EXPECT_FALSE(game.IsShown("RainPrank/Canvas/Message_1"));
    EXPECT_TRUE(game.Manager().FastForwardBtn->ActiveSelf()) << "the exit offers fast-forward";
}

TEST(RainPrank, ALossInStageTwoResumesAtStageTwoAndAWinClearsIt) {
    GameData save = PlayHarness::SaveAt(kPosition);
    save.OfficeWall_Selected = 2;  // a resumed start still shows the plain door
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    game.Tap(kTapToStart);
    Choose(game, kCandle);
    Choose(game, kLock);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    ASSERT_EQ(RainPrankController::LevelProgressIndex, 1);

    Replay(game);
    GameManager& gm = game.Manager();
    // `Replay` returns once the new level has started, so this is the zero point for the 1.0 s to
    // stage 2. The checks up to the next step look at the scene as the start itself left it,
    // before another frame runs.
    const double startedAt = game.GameTime();
    // Still the number of the level at position 13: the replay has not moved on to the next
    // position.
    EXPECT_EQ(gm.LoadedLevelNumber(), 96);
    EXPECT_FALSE(game.IsShown(kTapToStart));
    EXPECT_FALSE(gm.UpgradeButtons->ActiveSelf());
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
    EXPECT_TRUE(LevelController::Instance && LevelController::Instance->PlayBegan()) << "the start is reported at once";
    RainPrankController& level = Level();
    // A resumed start skips the tap and the candle, so it has to place the boss, camera and player
    // itself, at markers 8, 10 and 11.
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[8]->Position()));
    EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[10]->Position()));
    EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), level.AllPositions[11]->Position()));
    // Two frames give the animator time to move into the state asked of it before its name is
    // read.
    game.Step(2);
    EXPECT_EQ(gm.BossAnimReff->CurrentStateName(), "root|RunningCoverHead");
    EXPECT_FALSE(level.CandleObject->ActiveSelf());
    EXPECT_FALSE(level.WaterRain->ActiveSelf());
    EXPECT_FALSE(gm.BossHoldings->Phone->ActiveSelf());
    // The save has wall 2, for which a tap would pick child 1; the resumed start never goes
    // through the tap and keeps child 0.
    EXPECT_TRUE(level.DoorObject->Child(0)->ActiveSelf());
    const double stage2After =
        SecondsUntil(game, startedAt, [&] { return game.IsShown(kStage2) && game.IsShown(kMessage2); });
    EXPECT_NEAR(stage2After, 1.0, Slack(game));

    // The rod needs the same 6.8 s as in a run played from the opening.
    const double rodAt = Choose(game, kRod);
    EXPECT_NEAR(SecondsUntil(game, rodAt, LevelEnded), 6.8, Slack(game));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_EQ(RainPrankController::LevelProgressIndex, 0);

    Replay(game);
    EXPECT_TRUE(game.IsShown(kTapToStart)) << "a win sends the next creation back to the opening";
}

// Wall 0 keeps child 0 of the door, and a wall other than 0 calls for child 1, with 2 standing for
// that case. Both children are checked, so two doors showing at once would fail.
TEST(RainPrank, TheTapPicksTheDoorThatMatchesTheOfficeWall) {
    for (const int wall : {0, 2}) {
        SCOPED_TRACE(wall);
        GameData save = PlayHarness::SaveAt(kPosition);
        save.OfficeWall_Selected = wall;
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        eng::GameObject& door = *Level().DoorObject;
        EXPECT_TRUE(door.Child(0)->ActiveSelf()) << "the plain door until the tap";
        game.Tap(kTapToStart).Step();
        EXPECT_EQ(door.Child(0)->ActiveSelf(), wall == 0);
        EXPECT_EQ(door.Child(1)->ActiveSelf(), wall != 0);
    }
}

TEST(RainPrank, FastForwardAsSoonAsItShowsBringsStageTwoSooner) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    game.Tap(kTapToStart);
    game.WaitUntilShown(kCandle);
    game.Tap(kCandle);
    GameManager& gm = game.Manager();
    // Counts frames from the tap on the candle. Game time would not do for the whole measurement,
    // because it runs 1.5 times as fast once the button is pressed.
    const double shownAfter = FrameSecondsUntil(game, [&] { return gm.FastForwardBtn->ActiveSelf(); });
    EXPECT_NEAR(shownAfter, 1.0, Slack(game));
    // The scene keeps the button inside the HUD page, which the start of play hides, so it cannot be
    // tapped yet; its handler is called instead.
    ASSERT_TRUE(game.IsShown(kFastForward));
    game.Tap(kFastForward);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    const double took = shownAfter + FrameSecondsUntil(game, [&] { return game.IsShown(kStage2); });
    // The candle needs 10.06 s to stage 2. The first 1.0 s passes at normal speed and the other
    // 9.06 s at 1.5, which takes 6.04 s, so 7.04 s in all.
    EXPECT_NEAR(took, 7.04, Slack(game));
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f) << "stage 2 returns to normal speed";
}

TEST(RainPrank, AWinFillsTheSavageMeterAndALossTheAngelMeter) {
    struct Case {
        std::vector<const char*> choices;
        bool goodMeter;
    };
    // One win and two losses, one in each stage; where the loss happens must make no difference to
    // the meter.
    const Case cases[] = {{{kCandle, kRod}, false}, {{kSpray}, true}, {{kCandle, kLock}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices.back());
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Begin(game);
        GameManager& gm = game.Manager();
        // Read before play begins, because the checks at the end ask only whether a meter has
        // grown.
        const int angel = gm.AnglePAFillValue, savage = gm.SavagePAFillValue;
        game.Tap(kTapToStart);
        for (const char* choice : c.choices) Choose(game, choice);
        ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
        EXPECT_EQ(LevelCompletePage::Completed_GoodPA, c.goodMeter);
        // The meters are compared a second after the end, so the filling has time to happen; Next
        // is not pressed for it.
        game.Seconds(1.0);
        // Each check works both ways: after a loss the angel meter must have grown and the savage
        // meter must not, and after a win the reverse.
        EXPECT_EQ(gm.AnglePAFillValue > angel, c.goodMeter);
        EXPECT_EQ(gm.SavagePAFillValue > savage, !c.goodMeter);
    }
}

TEST(RainPrank, EveryBossValueShowsAClipWithACaptionAndFiveIsTheRunForCover) {
    PlayHarness::Options options;
    // Only the controllers are examined, so no game is loaded and the harness just serves the
    // resources.
    options.loadGame = false;
    PlayHarness game(options);
    const auto boss = eng::Resources::Load<eng::AnimatorController>("Controllers/Boss_Rain");
    ASSERT_TRUE(boss) << game.LogText();
    for (int equals = 1; equals <= 7; ++equals) {
        const eng::AnimatorState* state = StateFor(*boss, equals);
        ASSERT_TRUE(state) << "no state for Equals " << equals;
        EXPECT_TRUE(state->clip) << state->name;
        EXPECT_FALSE(state->caption.empty()) << state->name;
    }
    EXPECT_EQ(StateFor(*boss, 5)->name, "root|RunningCoverHead") << "the resumed start cross-fades to it";
    for (const char* prop : {"Controllers/Prop_RainLock", "Controllers/Prop_RainRod"}) {
        const auto controller = eng::Resources::Load<eng::AnimatorController>(prop);
        ASSERT_TRUE(controller) << prop;
        // For the props a transition on 1 is enough; unlike the boss's states, they are not asked
        // for a clip or a caption.
        EXPECT_TRUE(std::any_of(controller->transitions.begin(), controller->transitions.end(),
                                [](const eng::AnimatorTransition& t) { return t.equals == 1; }))
            << prop << " has no state for Equals 1";
    }
}

// The level's sequences hold the manager by reference that tests false once it is gone: a manager
// destroyed during a wait ends the outcome at its next step with one line, and nothing else runs.
TEST(RainPrank, AManagerDestroyedDuringTheOutcomeEndsItWithOneLogLine) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    game.Tap(kTapToStart);
    Choose(game, kCandle);
    game.Seconds(2.0);  // the candle is out; the camera's tilt is 2 s away
    // Counted beforehand, so that errors logged during the opening do not spoil the comparison
    // with exactly one more.
    const size_t errorsBefore = game.LogLines(eng::LogLevel::Error).size();
    // Destroys the game object that carries the manager while the level itself lives on, so the
    // level's outcome wakes from its wait to find the reference false.
    eng::Destroy(&game.Manager().Owner());
    // Together with the 2 s before, this makes 12 s from the candle, past the 10.06 s at which
    // stage 2 would have opened. Its absence below therefore means that the outcome stopped, not
    // that it is still on its way.
    game.Seconds(10.0);
    const std::vector<std::string> errors = game.LogLines(eng::LogLevel::Error);
    ASSERT_EQ(errors.size(), errorsBefore + 1) << game.LogText();
    EXPECT_NE(errors.back().find("destroyed GameManager"), std::string::npos) << errors.back();
    // The single line has to name the level as well, so the log tells whose sequence was cut
    // short.
    EXPECT_EQ(game.CountLogged("RainPrankController"), 1) << game.LogText();
    EXPECT_FALSE(Level().WaterRain->ActiveSelf()) << "the steps after the wait did not run";
    EXPECT_FALSE(game.IsShown(kStage2));
    EXPECT_FALSE(LevelEnded());
}
