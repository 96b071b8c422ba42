// The declined calls, played through the game from a save at its position (69) with the walk behind
// it: three calls, each declined or lifted.
#include <string>

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

// Plays the level four times, lifting the first, second or third call and, in the last run, none.
// A lifted call ends the run as lost; a declined one starts the wait for the next. Whichever
// answer is the last, the level ends 2 s after it.
TEST(DeclinedCalls, EachCallRingsOnTimeAndOnlyTheThirdDeclineWins) {
    const double panelAfter[] = {7.75, 7.75, 8.75};  // from the start of each call
    for (int liftAt = 1; liftAt <= 4; ++liftAt) {    // 4: every call declined
        SCOPED_TRACE(liftAt);
        const GameData save = bosslife::SaveAt(69);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        ASSERT_TRUE(game.IsShown("DeclinedCalls/Canvas/TapToStart")) << "the tap shows at once";
        double callStart = Choose(game, "DeclinedCalls/Canvas/TapToStart");
        double answered = 0;
        for (int call = 1; call <= 3; ++call) {
            const std::string panel = "Canvas/Answer" + std::to_string(call);
            EXPECT_NEAR(SecondsUntil(game, callStart, [&] { return game.IsShown(panel); }), panelAfter[call - 1],
                        Slack(game));
            EXPECT_TRUE(game.IsShown("Canvas/DeclinePatch"));
            EXPECT_EQ(game.IsShown("DeclinedCalls/BossLover"), call == 3) << "the lover from the second decline on";
            EXPECT_FALSE(game.IsShown("Canvas/FastForward")) << "no fast-forward in this level";
            // Option2 lifts and Option1 declines. With liftAt 2, the first call is declined, the
            // second lifted and the third never rings; 4 matches no call.
            answered = Choose(game, panel + (call == liftAt ? "/Option2" : "/Option1"));
            game.Step();
            EXPECT_FALSE(game.IsShown("Canvas/Call" + std::to_string(call))) << "the call screen goes at once";
            EXPECT_FALSE(game.IsShown("Canvas/DeclinePatch"));
            if (call == liftAt) break;
            // Each wait runs from the previous answer, so with every call declined the panels come
            // about 7.75, 15.5 and 24.25 s after the tap, and the level ends near 26.25 s.
            callStart = answered;
        }
        EXPECT_NEAR(SecondsUntil(game, answered, LevelEnded), 2.0, Slack(game));
        EXPECT_FALSE(game.Logged("no kiss marks")) << "the boss's face carries the kiss marks";
        EXPECT_EQ(GameManager::LevelCompletedBool, liftAt == 4);
        ExpectResultSave(game, save, liftAt == 4);
    }
}
