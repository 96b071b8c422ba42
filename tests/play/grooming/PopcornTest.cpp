// The popcorn level from a save at its position (22, the jewelry walk done): the two excuses 6 s
// after the tap, research lost and the lunch break won 7 s after the answer, the boss's reply gone
// 1.5 s after the end, and the save the result page writes.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

TEST(Popcorn, ResearchLosesAndTheLunchBreakWinsSevenSecondsAfterTheAnswer) {
    struct Path {
        const char* answer;
        const char* reply;
        bool won;
    };
    for (const Path& p : {Path{"Canvas/Excuses/Option1", "Canvas/BossText1", false},
                          Path{"Canvas/Excuses/Option2", "Canvas/BossText2", true}}) {
        SCOPED_TRACE(p.answer);
        const GameData save = choreplay::Walked(22);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        const double tapped = Choose(game, "Popcorn/Canvas/TapToStart");
        EXPECT_NEAR(SecondsUntilShown(game, p.answer), 6.0, Slack(game));
        const double answered = Choose(game, p.answer);
        EXPECT_NEAR(SecondsUntil(game, answered, LevelEnded), 7.0, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_TRUE(game.IsShown(p.reply));
        game.Seconds(1.6);
        EXPECT_FALSE(game.IsShown(p.reply)) << "the reply goes 1.5 s after the end";
        EXPECT_GT(answered, tapped);
        ExpectResultSave(game, save, p.won);
    }
}
