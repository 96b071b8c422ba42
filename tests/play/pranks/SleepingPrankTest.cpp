// The sleeping-boss prank played through the real game from a save at its position (2): every path
// is won, with stage 1 two seconds after the tap, stage 2 and the win at their times after each
// answer, and the boxing glove's rise and sink. Times are game time from the tap; a few frames of
// slack are allowed.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/levels/pranks/SleepingPrankController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 2;
constexpr const char* kTapToStart = "SleepingPrank/Canvas/TapToStart";
constexpr const char* kStage1 = "SleepingPrank/Canvas/Stage1";
constexpr const char* kStage2 = "SleepingPrank/Canvas/Stage2";
constexpr const char* kMessage1 = "SleepingPrank/Canvas/Message_1";
constexpr const char* kMessage2 = "SleepingPrank/Canvas/Message_2";
constexpr const char* kHorn = "Stage1/Option1";
constexpr const char* kLeaf = "Stage1/Option2";
constexpr const char* kShock = "Stage2/Option1";
constexpr const char* kPunch = "Stage2/Option2";
constexpr const char* kFastForward = "Canvas/FastForward";

}  // namespace

TEST(SleepingPrank, EveryPathIsWonAtItsTimes) {
    // The two times have separate starting points. Horn then punch takes 5.0 s from the horn to
    // stage 2, then 6.0 s from the punch to the win; the time spent choosing in between is not
    // counted.
    struct Path {
        const char* first;
        const char* second;
        double toStage2;  // seconds from the first answer
        double toWin;     // seconds from the second answer
    };
    // All four combinations are listed. The time to stage 2 depends only on the first answer (horn
    // 5.0, leaf 5.5) and the time to the win only on the second (shock 5.5, punch 6.0).
    const Path paths[] = {
        {kHorn, kShock, 5.0, 5.5},
        {kHorn, kPunch, 5.0, 6.0},
        {kLeaf, kShock, 5.5, 5.5},
        {kLeaf, kPunch, 5.5, 6.0},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(std::string(p.first) + " then " + p.second);
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Begin(game);
        ASSERT_TRUE(SleepingPrankController::Instance) << game.LogText();
        EXPECT_TRUE(GameManager::PrankLevelPlaying);
        GameManager& gm = game.Manager();

        // Read before the tap, so that any time the tap itself takes is part of the 2.0 s.
        const double tappedAt = game.GameTime();
        game.Tap(kTapToStart);
        EXPECT_NEAR(SecondsUntil(game, tappedAt, [&] { return game.IsShown(kStage1) && game.IsShown(kMessage1); }), 2.0,
                    Slack(game));
        if (gm.SkipButton) {
            EXPECT_TRUE(gm.SkipButton->ActiveSelf()) << "the skip button shows from the tap on";
        }

        const double firstAt = Choose(game, p.first);
        EXPECT_NEAR(SecondsUntil(game, firstAt, [&] { return game.IsShown(kStage2) && game.IsShown(kMessage2); }),
                    p.toStage2, Slack(game));
        const SleepingPrankController& level = *SleepingPrankController::Instance;
        // The position is read as soon as stage 2 opens and before the second answer, because the
        // cut-scene after that answer may move the player again.
        EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), level.AllPositions[13]->Position()))
            << "stage 2 opens with the player stepped back to marker 13";
        ASSERT_TRUE(gm.PlayerHoldings);
        // Both props are checked on every path, whichever was used. A prop that is not assigned
        // counts as put away, so only one that exists and is still active fails.
        EXPECT_FALSE(gm.PlayerHoldings->AirHorn && gm.PlayerHoldings->AirHorn->ActiveSelf());
        EXPECT_FALSE(gm.PlayerHoldings->Leaf && gm.PlayerHoldings->Leaf->ActiveSelf());

        const double secondAt = Choose(game, p.second);
        EXPECT_NEAR(SecondsUntil(game, secondAt, LevelEnded), p.toWin, Slack(game));
        // LevelEnded only tells that the level is over; these two flags tell that it was won.
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(GameManager::LevelFailedBool);
        EXPECT_FALSE(level.BookClosed->ActiveSelf());
        EXPECT_TRUE(level.BookOpened->ActiveSelf());
    }
}

TEST(SleepingPrank, TheGloveRisesWithABounceThenSinksPastTheLevelEnd) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    game.Tap(kTapToStart);
    Choose(game, kHorn);
    const double punchedAt = Choose(game, kPunch);
    const SleepingPrankController& level = *SleepingPrankController::Instance;
    eng::GameObject* glove = level.BoxingGlove.Get();
    ASSERT_NE(glove, nullptr);
    // SecondsUntil gives the seconds since the punch, and adding the time of the punch turns them
    // into a game time: a punch at 20.0 with the glove seen 4.0 s later gives 24.0.
    const double shownAt = SecondsUntil(game, punchedAt, [&] { return glove->ActiveSelf(); }) + punchedAt;
    EXPECT_NEAR(shownAt - punchedAt, 4.0, Slack(game));
    // One frame more than the second of the rise, so that its last step has been applied when the
    // height is read.
    game.Seconds(1.0 + game.FrameTime());
    EXPECT_NEAR(glove->LocalPosition().y, 1.2f, 0.02f) << "risen after 1 s";
    // The glove appears 4 s after the punch and has risen for 1 s, so this is about 5 s in, one
    // second before the win at 6.0 s.
    EXPECT_FALSE(LevelEnded());
    // This brings the clock to about 10 s after the punch, well past the win, so the glove must go
    // on sinking after the level has ended to reach 0.7.
    game.Seconds(5.0);
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_NEAR(glove->LocalPosition().y, 0.7f, 0.02f) << "sunk to its resting height 5 s later";
}

TEST(SleepingPrank, TheShockShowsTheBossPropAndTheLevelWire) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    game.Tap(kTapToStart);
    Choose(game, kLeaf);
    Choose(game, kShock);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 10.0)) << game.LogText();
    GameManager& gm = game.Manager();
    // The wire in the level and the wire in the player's hand are separate objects: at the end the
    // first must be on and the second off.
    EXPECT_TRUE(SleepingPrankController::Instance->Wire->ActiveSelf());
    EXPECT_FALSE(gm.PlayerHoldings->Wire && gm.PlayerHoldings->Wire->ActiveSelf()) << "the held wire is put away";
    if (gm.BossHoldings && gm.BossHoldings->ElectricShock) {
        EXPECT_TRUE(gm.BossHoldings->ElectricShock->ActiveSelf());
    }
}

// Fast-forward is offered in the cut-scenes and never while answers are shown; a tap during the
// horn's cut-scene brings stage 2 sooner in frames (1 s at normal speed, then 4 s at 1.5).
TEST(SleepingPrank, FastForwardIsOfferedOnlyInTheCutScenes) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    GameManager& gm = game.Manager();
    ASSERT_TRUE(gm.FastForwardBtn);
    game.Tap(kTapToStart);
    game.Step();
    EXPECT_TRUE(gm.FastForwardBtn->ActiveSelf()) << "offered in the opening";
    // Stage 1 opens about 2 s after the tap, and the button must be gone in the very frame its
    // answers appear.
    game.WaitUntilShown(kHorn);
    EXPECT_FALSE(gm.FastForwardBtn->ActiveSelf()) << "not while stage 1 is offered";
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
    game.Tap(kHorn);
    // Frames are counted from the horn's tap, not game time, because game time itself runs faster
    // after the speed-up and would hide the gain.
    int frames = 0;
    // The limit of 600 frames ends the loop if the button never comes back; the expectation below
    // then fails on the time.
    while (!gm.FastForwardBtn->ActiveSelf() && frames < 600) {
        game.Step();
        ++frames;
    }
    EXPECT_NEAR(frames * game.FrameTime(), 1.0, Slack(game)) << "offered again 1 s after the answer";
    game.Tap(kFastForward);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    // The count goes on from the first loop, so its limit of 1200 and the total below both cover
    // the whole cut-scene.
    while (!game.IsShown(kStage2) && frames < 1200) {
        game.Step();
        ++frames;
    }
    // That is about 3.67 s, where the same cut-scene takes 5.0 s without the tap.
    EXPECT_NEAR(frames * game.FrameTime(), 1.0 + 4.0 / 1.5, Slack(game));
    EXPECT_FALSE(gm.FastForwardBtn->ActiveSelf()) << "not while stage 2 is offered";
    // No second tap was made: the speed must be back to 1 by the time stage 2 is offered.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
}
